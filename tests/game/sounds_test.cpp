/*
 * Checks that named sounds have clips, and that a source stops by itself once its clip has run.
 */
#include "engine/audio/audio.hpp"
#include "game/core/audio_names.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

using Sounds = EngineTest;

template <class Name>
void ExpectAClipForEach() {
    for (const Name name : AllValues<Name>())
        EXPECT_TRUE(name == Name::None || AudioClip(NameOf(name))) << NameOf(name);
}

TEST_F(Sounds, EveryNamedEffectHasItsClip) {
    ExpectAClipForEach<Qor_AudioName>();
    ExpectAClipForEach<Qor_PlayAreaAudioName>();
}

TEST_F(Sounds, ASourceEndsWithItsClipByItsPitchAndNotWhilePaused) {
    auto& source = Spawn<AudioSource>();
    source.clip = AudioClip("AreaComplete");
    source.pitch = 2;
    source.Play();
    // At pitch 2 this plays 0.8 of the clip; the pause adds nothing, and the last 0.2 brings it to
    // 1.2, past the end.
    RunSeconds(source.clip.Length() * 0.4f);
    source.SetPaused(true);
    RunSeconds(source.clip.Length());
    source.SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(source.clip.Length() * 0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace dm
