/*
 * Runs a level to its celebrations and checks their timing: the particles and balloons of a win,
 * the jelly of a praised find, the racing clock and the labels mirrored in the settings. Tests
 * call Play, cause finds or open a panel directly, then let time pass with RunFrames or RunSeconds
 * before looking at nodes. The win popup opens some while after the last find, so the win tests
 * first wait in a bounded loop for its Detector.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/gameplay/appreciation/appreciation.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/level_test.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

// Asks for both an active node and a playing state, so a burst hidden through one of its parents
// does not count even if it still reports that it plays.
std::vector<Ref<Particles>> Playing(const std::vector<Ref<Particles>>& bursts) {
    std::vector<Ref<Particles>> playing;
    for (const auto& burst : bursts)
        if (burst->GetNode().IsActiveInHierarchy() && burst->IsPlaying()) playing.push_back(burst);
    return playing;
}

TEST_F(LevelTest, AWinCelebratesOnceItOpensAndAgainWhenTheAdTriplesTheCoins) {
    Play();
    FindSpots(4);
    auto& win = *Qor_PopupWin::Instance;
    // The limit of 600 frames ends the test instead of hanging it if the popup does not open.
    for (int frame = 0; frame < 600 && !win.Detector->IsActiveInHierarchy(); ++frame) RunFrames();
    RunFrames();
    const std::vector<Ref<Particles>>& bursts = win.celebration->particleSystems;
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_EQ(Playing(bursts).size(), 3u);

    // Switched off once the last streamer has come down, and not before.
    RunSeconds(3);
    for (const auto& burst : bursts) EXPECT_TRUE(burst->GetNode().IsActiveInHierarchy());
    // With the three seconds above this makes 3.5, so the switch-off has to fall in the last half
    // second.
    RunSeconds(0.5f);
    for (const auto& burst : bursts) EXPECT_FALSE(burst->GetNode().IsActiveInHierarchy());

    // The bursts are inactive by now, so the reward has to switch them on again as well as restart
    // them.
    win.GiveAdWatchReward();
    RunFrames();
    EXPECT_EQ(Playing(bursts).size(), 3u);
    RunSeconds(3.5f);
    EXPECT_TRUE(Playing(bursts).empty());

    // Each balloon keeps its highlight in front of it, however it is turned.
    const auto balloons = win.GetNode().GetAllInChildren<Qor_RandomColorBallEnable>();
    ASSERT_FALSE(balloons.empty());
    for (const auto& balloon : balloons)
        EXPECT_EQ(balloon->TopImage->sorting->order, balloon->SuperRenderer->sorting->order + 2);
}

// Seeks the animation to chosen points instead of waiting for it, which makes the samples
// independent of where a balloon happens to be.
TEST_F(LevelTest, TheWinsBalloonsRiseFromBelowTheScreenToAboveItAndKeepGoingWhileTheyShowWhateverItsShape) {
    Play();
    FindSpots(4);
    auto& win = *Qor_PopupWin::Instance;
    for (int frame = 0; frame < 600 && !win.Detector->IsActiveInHierarchy(); ++frame) RunFrames();
    RunSeconds(1);
    const auto balloons = win.GetNode().GetAllInChildren<Qor_RandomColorBallEnable>();
    ASSERT_FALSE(balloons.empty());
    // A round in steps of a tenth of a second.
    constexpr int Steps = 140;
    // Width to height is 9:16, 9:21 and 3:4, so a path fitted to one shape alone fails on another.
    for (const Vec2& window : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SCOPED_TRACE(window.y);
        Screen::SetWindowSize(window);
        Canvas::FitAll();
        RunFrames();
        for (const auto& balloon : balloons) {
            Animator& rise = *balloon->GetNode().Get<Animator>();
            const std::string state(rise.State());
            // Read after the canvases are refitted, since the rectangle changes with the window.
            const Rect screen = balloon->GetNode().Parent()->WorldRect();
            const auto at = [&](int step) {
                // Step 70 of 140 is halfway through the round. The frame that follows lets the
                // pose reach the node before its bounds are measured.
                rise.Play(state, static_cast<float>(step) / Steps);
                RunFrames();
                return balloon->SuperRenderer->WorldBounds();
            };
            EXPECT_LT(at(0).max.y, screen.min.y) << "waits below";
            EXPECT_GT(at(Steps - 1).min.y, screen.max.y) << "leaves at the top";
            // Where it shows, it would cross the screen in seven seconds or less.
            for (int step = 0; step + 1 < Steps; ++step) {
                const Rect from = at(step), to = at(step + 1);
                // Either end of the step may touch the screen, so the steps in which a balloon
                // enters and leaves are held to the speed too.
                if (from.Overlaps(screen) || to.Overlaps(screen))
                    ASSERT_GE(to.min.y - from.min.y, screen.Height() / 70) << "step " << step;
            }
        }
    }
    // The size is set through a static call and outlives this test, so it is put back for the next
    // one.
    Screen::SetWindowSize({1080, 1920});
}

// The reward comes one second into the first celebration. Three seconds later, four after the
// opening, the first one's switch-off would be past, so bursts that are still active prove that
// the count began anew.
TEST_F(LevelTest, AnAdWatchedWhileTheWinCelebratesGetsAWholeCelebrationOfItsOwn) {
    Play();
    FindSpots(4);
    auto& win = *Qor_PopupWin::Instance;
    for (int frame = 0; frame < 600 && !win.Detector->IsActiveInHierarchy(); ++frame) RunFrames();
    RunSeconds(1);
    win.GiveAdWatchReward();
    const std::vector<Ref<Particles>>& bursts = win.celebration->particleSystems;
    RunSeconds(3);
    for (const auto& burst : bursts) EXPECT_TRUE(burst->GetNode().IsActiveInHierarchy());
    RunSeconds(0.5f);
    for (const auto& burst : bursts) EXPECT_FALSE(burst->GetNode().IsActiveInHierarchy());
}

TEST_F(LevelTest, APraisedFindBringsAJellyThatDancesOnceAndIsGoneBeforeTheWords) {
    Play();
    auto& spawner = The<Qor_AppreciationPopupSpawner>();
    // Certain praise and a single entry leave nothing to chance.
    spawner.config.showProbability = 1;
    spawner.config.entries = {{.sprite = "noto/ok-hand", .sound = Qor_AudioName::Nice, .jelly = "JellyWiggle"}};
    FindSpots(1);
    const Ref<Qor_jellySpineController> jelly = spawner.GetNode().GetInChildren<Qor_jellySpineController>();
    ASSERT_TRUE(jelly);
    EXPECT_EQ(jelly->jellyspine->State(), "JellyWiggle");
    RunSeconds(0.5f);
    EXPECT_TRUE(jelly->GetNode().IsActiveInHierarchy());
    RunSeconds(0.6f);
    EXPECT_FALSE(jelly->GetNode().IsActiveInHierarchy());
    // The parent outlives the jelly, so it is the jelly itself that was switched off and not the
    // whole popup.
    EXPECT_TRUE(jelly->GetNode().Parent()->IsActiveInHierarchy());
}

TEST_F(LevelTest, AFindIsSurePraiseAfterThreeUnluckyOnesButAPraiseWithNoPictureIsNone) {
    // Raised from four, so that a fifth and a sixth find are possible. It has to happen before
    // Play, which copies the level.
    level.normalModeSpotCount = 6;
    Play();
    auto& spawner = The<Qor_AppreciationPopupSpawner>();
    // With no chance of lucky praise, a jelly can come only from the run of unpraised finds.
    spawner.config.showProbability = 0;
    spawner.config.entries = {{.sprite = ""}};
    const auto praised = [&] { return static_cast<bool>(spawner.GetNode().GetInChildren<Qor_jellySpineController>()); };
    FindSpots(4);
    EXPECT_FALSE(praised());
    // Four finds have gone by without praise, and the run has not been used up, so the next find
    // is praised at once.
    spawner.config.entries = {{.sprite = "noto/ok-hand"}};
    FindSpots(1);
    EXPECT_TRUE(praised());
    // Gives the first jelly time to go, so that the last check sees only what the sixth find
    // brings. It brings none because the praise started the run afresh.
    RunSeconds(2);
    FindSpots(1);
    EXPECT_FALSE(praised());
}

TEST_F(LevelTest, TheHandsRaceRoundTheClockWhileTimeIsUp) {
    Play();
    Qor_OutOfMovePopUp::Instance->ShowForFailure(PlayareaFailPopupType::Time);
    RunFrames();
    const Ref<Qor_FramesScript> clock =
        Qor_OutOfMovePopUp::Instance->screens.at(PlayareaFailPopupType::Time)->GetInChildren<Qor_FramesScript>();
    ASSERT_TRUE(clock);
    std::set<std::string> shown;
    // Collects distinct names, so repeats do not matter, but a frame skipped in all 120 looks
    // leaves the set too small. The name is read before each step, which includes the picture
    // shown at the start.
    for (int frame = 0; frame < 120; ++frame, RunFrames()) shown.emplace(clock->MyImageUI->sprite.Name());
    EXPECT_EQ(shown.size(), clock->Framesss.size());
}

TEST_F(LevelTest, TheSettingsShowTheLivesAndTheClockThatTheyCover) {
    Play();
    Qor_GamePlaySettingsPanel::Instance->Open();
    RunFrames();
    std::vector<Ref<Qor_TextFollower>> mirrors =
        Qor_GamePlaySettingsPanel::Instance->GetNode().GetAllInChildren<Qor_TextFollower>();
    ASSERT_EQ(mirrors.size(), 2u);
    // Changed after the panel has opened, so mirrors that copied the text just once, on opening,
    // would fail.
    hud->_labelTimer->SetText("00:42");
    hud->_labelLifeCounter->SetText("2");
    RunSeconds(0.25f);
    EXPECT_EQ(mirrors[0]->txtComp->GetText(), "2");
    EXPECT_EQ(mirrors[1]->txtComp->GetText(), "00:42");
}

}  // namespace
}  // namespace dm
