#pragma once

#include <map>
#include <string>

#include "base/ambient.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// A sound of assets/sounds, by name. An unknown name logs an error and is none.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(const std::string& name);

    explicit operator bool() const { return length_ > 0; }
    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
    float length_ = 0;
};

/// The loudspeaker. It must outlive the `Engine`. Without one, or without a sound card, sources play in silence.
class AudioDevice : public Ambient<AudioDevice> {
public:
    AudioDevice();
    ~AudioDevice();

    bool IsOpen() const { return context_ != nullptr; }
    /// Holds all sound where it is, as while the game is suspended.
    void SetPaused(bool paused);
    /// Decoded when first asked for.
    unsigned BufferOf(const AudioClip& clip);

private:
    void* context_ = nullptr;
    std::map<std::string, unsigned> buffers_;
    bool paused_ = false;
};

/// Plays one clip at a time. Whether it is playing is reckoned from frame time, so it is the same with no device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;
    float volume = 1, pitch = 1;

    /// From the start.
    void Play();
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const { return playing_ && !paused_; }

    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void ApplySettings() const;

    unsigned voice_ = 0;
    float position_ = 0;
    bool playing_ = false, paused_ = false;
};

}  // namespace dm
