/*
 * Plays sounds through OpenAL, with libsndfile decoding them. The device keeps one buffer for each
 * clip name, and a source creates a voice on that buffer for each play. Beside the voice, the
 * source counts its own position in real frame time, and that count decides when a clip is over,
 * so game logic runs alike with or without a voice.
 */
#include "engine/audio/audio.hpp"

#include <cstdlib>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <sndfile.hh>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

// A sound draws nothing.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(AudioSource));

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

SndfileHandle OpenSound(const std::string& name) {
    return {Assets::PathOf("sounds/" + name + ".wav").string()};
}

}  // namespace

AudioClip::AudioClip(const std::string& name) : name_(name) {
    const SndfileHandle file = OpenSound(name);
    // A file that did not open reports 0 frames; the length then stays 0, which makes the clip
    // test as none.
    if (file.frames() > 0)
        length_ = static_cast<float>(file.frames()) / static_cast<float>(file.samplerate());
    else
        LogError("There is no sound '{}'", name);
}

AudioDevice::AudioDevice() {
    // The last 0 keeps a value that the environment already has.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) context_ = alcCreateContext(device, nullptr);
    if (context_) alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
}

AudioDevice::~AudioDevice() {
    if (!IsOpen()) return;
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    // Fetched first, because the device is found through the current context, which the next line
    // lets go. The device can close only after its context is destroyed.
    ALCdevice* device = CurrentDevice();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(device);
}

void AudioDevice::SetPaused(bool paused) {
    // The exchange makes a repeated call with the same value do nothing.
    if (IsOpen() && std::exchange(paused_, paused) != paused)
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(CurrentDevice());
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // A new name gets the entry 0, which OpenAL uses for no buffer, so 0 means not yet decoded.
    // The reference stays valid because map entries do not move.
    unsigned& buffer = buffers_[clip.Name()];
    if (buffer) return buffer;
    SndfileHandle file = OpenSound(clip.Name());
    // A frame holds one sample for each channel: a second of stereo at 44100 Hz is 88200 samples.
    std::vector<short> samples(file.frames() * file.channels());
    file.read(samples.data(), std::ssize(samples));
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
        static_cast<ALsizei>(samples.size() * sizeof(short)), file.samplerate());
    return buffer;
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    // Frees the previous voice and resets position and pause, so playing again restarts.
    Stop();
    // Set before the device is checked, so a silent source still counts as playing for the clip's
    // length.
    playing_ = static_cast<bool>(clip);
    if (!playing_ || !AudioDevice::Exists() || !AudioDevice::Get().IsOpen()) return;
    alGenSources(1, &voice_);
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(AudioDevice::Get().BufferOf(clip)));
    ApplySettings();
    alSourcePlay(voice_);
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    position_ = 0;
    if (voice_) alDeleteSources(1, &voice_);
    voice_ = 0;
}

void AudioSource::SetPaused(bool paused) {
    // `paused_` changes even without a voice, since it also halts the count in `LateUpdate`.
    // Playing a paused OpenAL source resumes it where it was.
    if (playing_ && std::exchange(paused_, paused) != paused && voice_) (paused ? alSourcePause : alSourcePlay)(voice_);
}

void AudioSource::ApplySettings() const {
    alSourcef(voice_, AL_GAIN, volume);
    alSourcef(voice_, AL_PITCH, pitch);
    alSourcei(voice_, AL_LOOPING, loop);
}

void AudioSource::LateUpdate() {
    if (!IsPlaying()) return;
    // Applied every frame, so changes to volume, pitch or loop are heard while the clip plays.
    if (voice_) ApplySettings();
    // Counted in seconds of the clip: at pitch 2, a clip of 3 seconds is over after 1.5.
    position_ += Time::RealDelta() * pitch;
    // The voice is kept until the next play, so a tail that the device has yet to send is not cut off.
    playing_ = loop || position_ < clip.Length();
}

}  // namespace dm
