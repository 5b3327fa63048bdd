#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"

namespace dm {

/// The game's one audio player: a music source, a shared effect source and a fixed pool of effect sources.
class Qor_AudioController : public Component {
public:
    static inline Ref<Qor_AudioController> instance;
    static inline bool IsFxEnabled = false, IsMusicEnabled = false;

    Ref<AudioSource> CurrentMusicSource;

    template <NamedEnum Name>
    void Play(Name tag, MyAudioPlayType mode) {
        if (tag != Name::None) PlayEffect(NameOf(tag), mode);
    }
    template <NamedEnum Name>
    void StopSound(Name name) {
        StopEffect(NameOf(name));
    }
    void StopAllSound();

    /// Chooses the music without starting it.
    void SetMusic(Qor_MusicName audioName);
    /// Fades the music in, or out if it is switched off.
    void PlaySong();
    void StopSong(Action afterStop = {}, bool fastStop = false);
    void ClearSong() { CurrentMusicSource->clip = {}; }
    void SetMusicEnabled(bool enabled);

    void SetMusicVolume(float value);
    void SetSfxVolume(float value);
    /// Reads the two switches from the stored volumes.
    void SoundVolumeChanged();
    /// Ending a pause also brings back a volume that was stored as 0.
    void PauseMusic(bool value);
    void PauseSfx(bool value);

    void Awake() override;
    void Start() override { SoundVolumeChanged(); }

private:
    struct Effect {
        /// One is chosen at random for each play.
        std::vector<AudioClip> clips;
        /// Of the last play on a pooled source.
        double time = 0;
        int frame = 0;
    };

    Effect& EffectNamed(const std::string& name);
    void PlayEffect(const std::string& name, MyAudioPlayType mode);
    void StopEffect(const std::string& name);
    void SetEffectVolumes(float volume);
    Tween FadeMusic(float volume, float seconds);

    /// The shared source, then the pool.
    std::vector<Ref<AudioSource>> effectSources_;
    std::map<std::string, Effect> effects_;
    Tween musicFade_;
};

}  // namespace dm
