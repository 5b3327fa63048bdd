/*
 * Plays the game's music and its named sound effects. `PlaySound` passes a name to the one
 * controller, which picks a clip and starts it on the shared effect source or on an idle pooled
 * one. Music has its own source, whose volume is moved by a single fade at a time. The stored
 * volumes are the basis for the two static switches, which decide whether effects and songs play
 * at all.
 */
#include "game/core/audio_controller.hpp"

#include "base/random.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

constexpr int PoolSize = 12;
constexpr float SongFade = 0.4f, PauseFade = 0.2f;

// Stored values are saved as given and limited to 0 to 1 here, so a stored 1.4 reads as 1.
float StoredVolume(const char* key) {
    return Clamp01(Qor_MyDB::GetFloatData(key));
}

void StartOn(AudioSource& source, const AudioClip& clip) {
    source.clip = clip;
    source.loop = false;
    source.Play();
}

}  // namespace

void PlaySound(Qor_AudioName name, MyAudioPlayType mode) {
    if (Qor_AudioController::instance) Qor_AudioController::instance->Play(name, mode);
}

void PlaySound(Qor_PlayAreaAudioName name, MyAudioPlayType mode) {
    if (Qor_AudioController::instance) Qor_AudioController::instance->Play(name, mode);
}

void Qor_AudioController::Awake() {
    // A second controller destroys its node before it adds any sources, so the first one stays in
    // charge.
    if (instance) return GetNode().Destroy();
    instance = this;
    CurrentMusicSource = GetNode().Add<AudioSource>();
    CurrentMusicSource->loop = true;
    // The `<=` is needed: it makes 13 sources, the shared one at index 0 and the 12 of the pool.
    for (int i = 0; i <= PoolSize; ++i) effectSources_.emplace_back(GetNode().Add<AudioSource>());
    SetEffectVolumes(StoredVolume(Qor_DBKeys::SoundVolume));
}

// A sound's alternatives are the files "Name.2", "Name.3" and so on.
Qor_AudioController::Effect& Qor_AudioController::EffectNamed(const std::string& name) {
    Effect& effect = effects_[name];
    // The files are looked up on the first use of a name and kept from then on. The search ends at
    // the first gap, so with takes 2 and 4 but no 3, only the plain file and take 2 are used.
    if (!effect.clips.empty()) return effect;
    effect.clips.emplace_back(name);
    for (int take = 2; Assets::Exists(Format("sounds/{0}.{1}.wav", name, take)); ++take)
        effect.clips.emplace_back(Format("{0}.{1}", name, take));
    return effect;
}

void Qor_AudioController::PlayEffect(const std::string& name, MyAudioPlayType mode) {
    if (!IsFxEnabled || !IsActiveAndEnabled()) return;
    Effect& effect = EffectNamed(name);
    const AudioClip clip = effect.clips.size() == 1 ? effect.clips[0] : Random().Pick(effect.clips);

    // A folded sound restarts the shared source. Take a 2-second clip played as `Single` at 10.0
    // s: a repeat at 11.5 s folds, while one at 12.0 s gets a pooled voice. Folding leaves the
    // noted time and frame alone, so the span counts from the last play that did not fold.
    const bool folds = !clip || (mode == MyAudioPlayType::Frame && effect.frame == Time::FrameCount()) ||
                       (mode == MyAudioPlayType::Single && Time::Now() - effect.time < clip.Length());
    if (folds) return StartOn(*effectSources_.front(), clip);

    effect.time = Time::Now();
    effect.frame = Time::FrameCount();
    // The search skips the shared source. With all 12 pooled voices busy, the sound is dropped
    // rather than cutting off another.
    const auto idle = std::find_if(
        effectSources_.begin() + 1, effectSources_.end(), [](const auto& source) { return !source->IsPlaying(); });
    if (idle != effectSources_.end()) StartOn(**idle, clip);
}

void Qor_AudioController::StopEffect(const std::string& name) {
    for (const Ref<AudioSource>& source : effectSources_) {
        // Compares against every alternative of the name, since any of them may have been picked.
        if (std::ranges::count(EffectNamed(name).clips, source->clip) > 0) source->Stop();
    }
}

void Qor_AudioController::StopAllSound() {
    for (const Ref<AudioSource>& source : effectSources_) source->Stop();
}

void Qor_AudioController::SetEffectVolumes(float volume) {
    for (const Ref<AudioSource>& source : effectSources_) source->volume = Clamp01(volume);
}

// One fade at a time: a fade-out that outlived the next song's start would stop that song.
Tween Qor_AudioController::FadeMusic(float volume, float seconds) {
    musicFade_.Kill();
    // Starts from the volume of the moment, so a fade that interrupts another does not jump. It is
    // unscaled so that slowing or stopping game time does not hold it up.
    return musicFade_ = tween::Value(*this, CurrentMusicSource->volume, volume, seconds, [this](float now) {
        CurrentMusicSource->volume = now;
    }).Unscaled();
}

void Qor_AudioController::SetMusic(Qor_MusicName audioName) {
    // Finishes a running fade instead of abandoning it, so that a fade-out stops the old song
    // before the clip is changed.
    musicFade_.Kill(true);
    CurrentMusicSource->volume = StoredVolume(Qor_DBKeys::MusicVolume);
    // Any name other than `MainTheme` selects the game music.
    CurrentMusicSource->clip = AudioClip(audioName == Qor_MusicName::MainTheme ? "MainTheme" : "GameMusic");
}

void Qor_AudioController::PlaySong() {
    if (!IsMusicEnabled) return StopSong();
    CurrentMusicSource->Play();
    FadeMusic(StoredVolume(Qor_DBKeys::MusicVolume), SongFade);
}

void Qor_AudioController::StopSong(Action afterStop, bool fastStop) {
    // With nothing playing there is no fade to wait for, so the callback runs at once and callers
    // can rely on it.
    if (!CurrentMusicSource->clip || !CurrentMusicSource->IsPlaying()) return CallIfSet(afterStop);
    // The source stops only if the fade runs to its end. The callback hangs on the kill instead,
    // so it also runs when another fade takes over.
    FadeMusic(0, fastStop ? 0 : SongFade).OnComplete(Call(CurrentMusicSource, &AudioSource::Stop)).OnKill(afterStop);
}

void Qor_AudioController::SetMusicEnabled(bool enabled) {
    IsMusicEnabled = enabled;
    PlaySong();
}

void Qor_AudioController::SetMusicVolume(float value) {
    CurrentMusicSource->volume = Clamp01(value);
    Qor_MyDB::SETDATA(Qor_DBKeys::MusicVolume, value);
    // Must follow the save, because the switches are read back from the stored volumes.
    SoundVolumeChanged();
}

void Qor_AudioController::SetSfxVolume(float value) {
    SetEffectVolumes(value);
    Qor_MyDB::SETDATA(Qor_DBKeys::SoundVolume, value);
    SoundVolumeChanged();
}

void Qor_AudioController::SoundVolumeChanged() {
    IsFxEnabled = StoredVolume(Qor_DBKeys::SoundVolume) > 0;
    IsMusicEnabled = StoredVolume(Qor_DBKeys::MusicVolume) > 0;
}

void Qor_AudioController::PauseMusic(bool value) {
    if (value) {
        // The source is paused only after the fade, so the music does not cut off abruptly.
        FadeMusic(0, PauseFade).OnComplete(Call(CurrentMusicSource, &AudioSource::SetPaused, true));
        return;
    }
    CurrentMusicSource->SetPaused(false);
    // Lifting the pause does not start a source that had been stopped, so it is started here.
    if (!CurrentMusicSource->IsPlaying()) CurrentMusicSource->Play();
    if (StoredVolume(Qor_DBKeys::MusicVolume) == 0) Qor_MyDB::SETDATA(Qor_DBKeys::MusicVolume, 1.f);
    FadeMusic(StoredVolume(Qor_DBKeys::MusicVolume), PauseFade);
}

void Qor_AudioController::PauseSfx(bool value) {
    // Goes through `SetSfxVolume` so that the stored volume and the switch are brought back along
    // with the sources.
    if (!value && StoredVolume(Qor_DBKeys::SoundVolume) == 0) {
        Qor_DebugFile::DebugNormalMsg(Format("Sound : PauseSfx {0}", value));
        SetSfxVolume(1);
    }
    // Pausing only mutes: effects that are playing run on in silence, and the stored volume is
    // untouched.
    SetEffectVolumes(value ? 0 : StoredVolume(Qor_DBKeys::SoundVolume));
}

}  // namespace dm
