/*
 * Plays short levels in several modes and checks their rules: what wins, loses or saves a level,
 * and how finds, misses, boosters, pauses and extra time act on counts, clock and boards. A test
 * adjusts `level` first, starts it with Play, or with Load to catch the intro, and then calls the
 * game's handlers. Outcomes arrive after delays, so many waits end just before or after an
 * expected moment and depend on the durations in the game.
 */
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/hud/booster_bar.hpp"
#include "game/gameplay/hud/header_target_item.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/level_test.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/click_wrong_particle.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/gameplay/play_area/mode_effect_on_start.hpp"
#include "game/gameplay/play_area/torch.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/gameplay/results/level_failed_screen.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/kit/effects.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Continue = Qor_OutOfMovePopUp;

TEST_F(LevelTest, ALevelWithFewerUsableGroupsThanItAsksForCanBeWon) {
    level.normalModeSpotCount = 10;
    // Three of the six groups drop out: one has a negative index, one has no pictures and one
    // shares index 3 with another group. The ten asked for therefore shrink to three.
    level.areaPrefab->spotGroups[0].index = -1;
    level.areaPrefab->spotGroups[1].left.clear();
    level.areaPrefab->spotGroups[2].index = 3;
    Play();
    EXPECT_EQ(hud->TargetCount(), 3);
    FindSpots(3);
    // The level counts as completed only some time after its last find.
    RunSeconds(2.1f);
    EXPECT_TRUE(play->IsLevelCompleted);
}

TEST_F(LevelTest, ALevelWithoutAnAreaSaysSoAndCanStillBeLeft) {
    level.areaPrefab.reset();
    Play();
    ExpectError("Missing area prefab level asset for level 1.");
    EXPECT_FALSE(The<BoosterBar>().TryUseBooster(PlayareaBoosterType::Hint));
}

// The first tap finds the spot, the second costs one of three lives, and the third follows with no
// time between and is ignored. Without the block two lives would be gone.
TEST_F(LevelTest, AFoundDifferenceCostsALifeAndAMissBlocksTheNextTapBriefly) {
    Play();
    const int spot = play->ActiveTargets()[0];
    for (int tap = 0; tap < 3; ++tap) play->HandleSpotClick(spot);
    EXPECT_EQ(hud->TotalObjectFind, 1);
    EXPECT_EQ(hud->TotalLife, 2);
}

TEST_F(LevelTest, APopupOpenedDuringTheIntroHoldsTheClockUntilItCloses) {
    for (const PlayareaMode mode : {NormalMode, LightMode}) {
        Load(mode);
        Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
        // Pauses are counted: after two of them, one release still holds the clock at 60, and the
        // second sets it going.
        Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
        RunSeconds(5);
        Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(false);
        RunSeconds(5);
        EXPECT_EQ(hud->TotalSeconds, 60);
        Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(false);
        // Leaves room for the rest of the intro and still expects two seconds to be gone.
        RunSeconds(3.5f);
        EXPECT_LE(hud->TotalSeconds, 58);
        EXPECT_TRUE(play->IsPlayOpen());
    }
}

TEST_F(LevelTest, MarksCanBeSetWithNoFlight) {
    Play(ComputerMode);
    Qor_HeaderTargetList& marks = *hud->_headerTargetList;
    const auto& items = marks.computerHeader.items;
    // Each find takes the next item, and the flag picks the mark: true the red one, false the
    // found one.
    marks.RegisterComputerModeFind(true);
    marks.RegisterComputerModeFind(false);
    marks.SetPendingStateForLastCompleted(1, 1);
    EXPECT_TRUE(items[0]->redRightMark->IsActiveSelf());
    EXPECT_TRUE(items[1]->foundRightMark->IsActiveSelf());

    using enum Qor_HeaderTargetList::TimerHeaderState;
    // Starts the header over in another mode. With the first item completed the search for an open
    // one gives 1, and a state that no item has gives -1.
    marks.Initialize(TimerMode, 2, 5);
    marks.CompleteCurrentTimerWithSuccess();
    EXPECT_EQ(marks.FindFirstTimerItemIndexByState(Question), 1);
    EXPECT_EQ(marks.FindFirstTimerItemIndexByState(Fail), -1);
    EXPECT_TRUE(marks.timerHeader.items[0]->foundRightMark->IsActiveSelf());
}

TEST_F(LevelTest, AWrongTapBurstPlaysAloneUnlessBothAreAskedFor) {
    Play();
    Node& node = play->GetNode();
    auto& bursts = node.Add<Qor_ClickWrongParticle>();
    node.Add(kit::SparkleBurst().Into(bursts.first));
    node.Add(kit::SparkleBurst().Into(bursts.second));
    // The flag asks for both bursts; with false the second must stay still.
    bursts.PlayWrongParticleOnBlock({1, 2}, false);
    EXPECT_TRUE(bursts.first->IsPlaying());
    EXPECT_FALSE(bursts.second->IsPlaying());
}

TEST_F(LevelTest, ATieWithTheRivalIsAWinEvenWhenTheClockRunsOutBeforeTheCheck) {
    Play(ComputerMode);
    // Two finds each use up all four differences, so this is a tie.
    FindSpots(2);
    play->FindObjectByComputer();
    play->FindObjectByComputer();
    // Lets the clock run out in the gap between the last find and the check of the result, where a
    // timeout could be mistaken for a loss.
    hud->TotalSeconds = 1;
    RunSeconds(1.2f);
    EXPECT_TRUE(play->IsLevelCompleted);
}

TEST_F(LevelTest, TheRingsOfAWinPulseFromLeftToRightAFifthOfASecondApartBeforeTheBanner) {
    Play();
    FindSpots(4);
    RunSeconds(2.1f);
    auto rings = World::Get().Root().GetAllInChildren<Qor_FoundDifferenceIndicator>();
    // Four differences, each with a ring on both boards.
    ASSERT_EQ(rings.size(), 8u);
    // The tree need not list the rings in the order of the row, so they are sorted by place.
    std::ranges::sort(rings, {}, [](const auto& ring) { return ring->GetNode().Position().x; });
    const auto pulsing = [&] {
        return std::ranges::count_if(rings,
            [](const auto& ring) { return ring->m_animator->State() == Qor_FoundDifferenceIndicator::WinPulseState; });
    };
    // Both boards' rings of a difference lie one above the other, so they go one after the other.
    EXPECT_EQ(pulsing(), 1);
    EXPECT_EQ(rings[0]->m_animator->State(), Qor_FoundDifferenceIndicator::WinPulseState);
    RunSeconds(0.2f);
    EXPECT_EQ(pulsing(), 2);
    // The eighth ring starts 7 x 0.2 = 1.4 seconds after the first. This look comes at about 1.35,
    // just before it, and the next at 1.65, when all pulse and the banner is up.
    RunSeconds(1.15f);
    EXPECT_FALSE(play->_modeEffectOnStart->panelRoot->IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_EQ(pulsing(), 8);
    EXPECT_TRUE(play->_modeEffectOnStart->panelRoot->IsActiveSelf());
}

TEST_F(LevelTest, AModeBannerShowsItsIconButAnEndOfLevelNeverDoes) {
    // Load and not Play, because the banner would be over by the time taps are accepted.
    Load(TimerMode);
    Qor_ModeEffectOnStart& banner = *play->_modeEffectOnStart;
    EXPECT_TRUE(banner.panelRoot->IsActiveSelf());
    EXPECT_TRUE(banner.iconImage->IsActiveSelf());

    // The preset gets a picture, so a hidden icon cannot be put down to a missing one.
    banner.overlayPresets.at(Qor_OverlayEffectType::Win).sprite = Sprite("noto/coin");
    banner.PlayOverlayEffect(Qor_OverlayEffectType::Win, {});
    RunFrames();
    EXPECT_TRUE(banner.panelRoot->IsActiveSelf());
    EXPECT_FALSE(banner.iconImage->IsActiveSelf());
}

TEST_F(LevelTest, GivingUpFirstShowsWhatWasFoundAndLeavesOnlyAtTheSecondClose) {
    Play();
    FindSpots(1);
    // Uses up the lives, which opens the popup after a delay.
    Miss(3);
    RunSeconds(3);
    Continue& popup = *Continue::Instance;
    ASSERT_TRUE(popup.Detector->IsActiveSelf());
    popup.TryToCloseClicked();
    EXPECT_TRUE(popup.m_leaveConfirmationScreen->IsActiveSelf());
    EXPECT_EQ(popup.targetProgress->label->GetText(), "1/4");

    // With no level to count, nothing is found of nothing.
    popup.ShowForFailure(PlayareaFailPopupType::Heart);
    // Taken away for one call and put back before the check, so that the rest of the scene keeps
    // its panel.
    const Ref<Qor_TopPanel> running = std::exchange(Qor_TopPanel::ActiveInstance, nullptr);
    popup.TryToCloseClicked();
    Qor_TopPanel::ActiveInstance = running;
    EXPECT_EQ(popup.targetProgress->label->GetText(), "0/0");
}

// The player has one of four, so the rival wins with the other three. Its first find falls within
// 12.5 seconds, and by 40.5 the failed screen is up.
TEST_F(LevelTest, TheRivalFindsAtEvenIntervalsAndWinsWithMore) {
    Play(ComputerMode);
    FindSpots(1);
    RunSeconds(12.5f);
    EXPECT_EQ(hud->TotalObjectFindComputer, 1);
    RunSeconds(28);
    EXPECT_TRUE(Qor_LevelFailedScreen::Instance->detector->IsActiveSelf());
}

TEST_F(LevelTest, ExtraTimeThatArrivesAfterAWinChangesNothing) {
    Play();
    FindSpots(4);
    RunSeconds(2.1f);
    const int seconds = hud->TotalSeconds;
    // The panel is asked for extra time directly, as when an ad ends late; a won level must take
    // neither seconds nor taps from it.
    hud->GiveAdWatchReward();
    RunSeconds(2);
    EXPECT_EQ(hud->TotalSeconds, seconds);
    EXPECT_FALSE(hud->IsTapAllowed());
}

TEST_F(LevelTest, ExtraTimeDuringTheRivalsBannerSavesTheLevelOnlyIfSomethingIsLeftToFind) {
    // After one rival find three differences are left, so the extra time lets play go on. After
    // four nothing is left and the level stays lost.
    for (const int rivalFinds : {1, 4}) {
        Play(ComputerMode);
        for (int i = 0; i < rivalFinds; ++i) play->FindObjectByComputer();
        hud->TotalSeconds = 1;
        RunSeconds(1.2f);
        hud->GiveAdWatchReward();
        RunSeconds(2);
        EXPECT_EQ(play->IsPlayOpen(), rivalFinds == 1);
        EXPECT_EQ(Qor_LevelFailedScreen::Instance->detector->IsActiveSelf(), rivalFinds == 4);
    }
}

TEST_F(LevelTest, ACoinContinueIsPaidAndReportedOnce) {
    std::vector<int> spent;
    Play();
    // Enough for two continues at 250, so the second click is turned down for being a repeat and
    // not for want of coins.
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 500);
    Qor_GameDelegates::onCoinSpend.Add(*play, [&](int coins) { spent.push_back(coins); });
    Miss(3);
    RunSeconds(3);
    Continue::Instance->PlayOnButtonClicked();
    Continue::Instance->PlayOnButtonClicked();
    EXPECT_EQ(spent, std::vector{250});
    EXPECT_EQ(hud->TotalLife, 5);
    EXPECT_TRUE(play->IsPlayOpen());
}

TEST_F(LevelTest, RapidModeGivesBackTheMissedChancesAndCountsEachFindOnce) {
    int finds = 0;
    Play(TimerMode);
    Qor_InGameEventsHandler::goalReached.Add(*play, [&] { ++finds; });
    const int first = play->ActiveTargets().at(0);
    // Each chance lasts five seconds, so the first has just been missed, and its difference stays
    // the target.
    RunSeconds(5.5f);
    EXPECT_EQ(play->ActiveTargets(), std::vector{first});
    // These take the second and third chances, and the wait then lets the fourth run out: two
    // found, two missed.
    FindSpots(2);
    RunSeconds(8);
    ASSERT_TRUE(Continue::IsShowPopup());
    EXPECT_EQ(Continue::CurrentPopupType, PlayareaFailPopupType::Rapid);

    Continue::Instance->GiveAdWatchReward();
    // Play goes back to the first missed chance, while the two finds made earlier stand and are
    // not reported again.
    EXPECT_EQ(hud->_headerTargetList->CurrentRapidHeaderIndex(), 0);
    EXPECT_EQ(finds, 2);
    FindSpots(2);
    RunSeconds(4);
    EXPECT_TRUE(play->IsLevelCompleted);
    EXPECT_EQ(finds, 4);
}

TEST_F(LevelTest, AFreezeHoldsTheClockForThirtyTicksAndItsButtonStaysOff) {
    Play();
    // More than one in stock, so the button is off because of the freeze and not because none is
    // left.
    Qor_MyDB::SaveRewardData(RewardTypes::TimeFreeze, 2);
    const BoosterBar::Slot& slot = The<BoosterBar>().slots[1];
    ASSERT_TRUE(The<BoosterBar>().TryUseBooster(PlayareaBoosterType::TimeFreeze));
    EXPECT_FALSE(slot.button->IsInteractable());
    // Just past the thirty ticks: the freeze has ended, but the clock has not yet counted its next
    // second.
    RunSeconds(30.7f);
    EXPECT_EQ(hud->TotalSeconds, 60);
    EXPECT_TRUE(slot.button->IsInteractable());
    RunSeconds(1);
    EXPECT_EQ(hud->TotalSeconds, 59);
}

TEST_F(LevelTest, TheWandIsRefusedFromTheMomentAHintStartsUntilItsSpotIsFound) {
    Play();
    BoosterBar& bar = The<BoosterBar>();
    // Zoomed in first, so that the hint has to bring the boards back and the refusal is tested
    // during that time too.
    play->boards->AdjustBoardZoom(1);
    ASSERT_TRUE(bar.TryUseBooster(PlayareaBoosterType::Hint));
    for (int glance = 0; glance < 10; ++glance, RunSeconds(0.1f))
        EXPECT_FALSE(bar.TryUseBooster(PlayareaBoosterType::MagicWand));
    // A zoom of 1 is the boards' resting size, and the refused wand must not have been spent.
    EXPECT_EQ(play->boards->Zoom(), 1);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::MagicWand), 1);
    FindSpots(1);
    EXPECT_TRUE(bar.TryUseBooster(PlayareaBoosterType::MagicWand));
}

TEST_F(LevelTest, TheHintIsRefusedWhileTheWandsMarksAreOnTheirWay) {
    Play();
    BoosterBar& bar = The<BoosterBar>();
    play->boards->AdjustBoardZoom(1);
    ASSERT_TRUE(bar.TryUseBooster(PlayareaBoosterType::MagicWand));
    RunSeconds(0.4f);
    EXPECT_FALSE(bar.TryUseBooster(PlayareaBoosterType::Hint)) << "the boards are back, the marks not yet there";
    // Leaves one difference, so the hint still has something to point at.
    FindSpots(3);
    EXPECT_TRUE(bar.TryUseBooster(PlayareaBoosterType::Hint));
}

/// A booster taken just before the last find, and how long before it: during the boards' way back from a zoom, the
/// hint's flight or the wand's wait.
struct BoosterOrder {
    PlayareaBoosterType booster;
    bool zoomed;
    // Zero puts both in the same frame.
    float seconds;
};

// GoogleTest finds this through the argument's namespace and uses it to describe a failing case,
// so it must stay beside BoosterOrder.
void PrintTo(const BoosterOrder& order, std::ostream* out) {
    *out << (order.booster == PlayareaBoosterType::Hint ? "hint" : "wand") << (order.zoomed ? ", zoomed" : "") << ", "
         << order.seconds << " s before the last find";
}

class BoosterBeforeTheLastFind : public LevelTest, public testing::WithParamInterface<BoosterOrder> {};

// The win's photograph takes the pictures away, so a marker or a pulse left on a found difference would then reach for
// a difference that has gone.
TEST_P(BoosterBeforeTheLastFind, LeavesNothingOnTheWonLevel) {
    const BoosterOrder order = GetParam();
    Play();
    FindSpots(3);
    if (order.zoomed) play->boards->AdjustBoardZoom(1);
    ASSERT_TRUE(The<BoosterBar>().TryUseBooster(order.booster));
    RunSeconds(order.seconds);
    FindSpots(1);
    // Makes sure the tap counted; one held back by the booster would leave the level unfinished
    // and the rest without meaning.
    ASSERT_EQ(hud->TotalObjectFind, 4);
    RunSeconds(8);
    ASSERT_TRUE(Qor_PopupWin::Instance->Detector->IsActiveSelf());
    EXPECT_FALSE(play->boards->sides[0].picture) << "the photograph stands in for the pictures";
    // No check follows. The extra time is for a leftover marker or pulse to reach for its
    // difference and so break the run.
    RunSeconds(2);
}

// The wand holds taps back for a moment, so its last find comes once its boards are back.
INSTANTIATE_TEST_SUITE_P(Orders, BoosterBeforeTheLastFind,
    testing::Values(BoosterOrder{PlayareaBoosterType::Hint, true, 0},
        BoosterOrder{PlayareaBoosterType::Hint, true, 0.15f}, BoosterOrder{PlayareaBoosterType::Hint, false, 0.2f},
        BoosterOrder{PlayareaBoosterType::MagicWand, true, 0.35f},
        BoosterOrder{PlayareaBoosterType::MagicWand, false, 0.31f}));

TEST_F(LevelTest, TheTorchStartsInACornerInsideTheWindowAndStandsStillWhilePaused) {
    Play(LightMode);
    EXPECT_NEAR(play->torch->Center().x, -4.045f, 0.02f);
    EXPECT_NEAR(play->torch->Center().y, 2.458f, 0.001f);
    RunSeconds(1);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
    RunSeconds(1);
    // The torch moved 0.8 in the first second and nothing in the paused one; had it gone on, it
    // would be near -2.445.
    EXPECT_NEAR(play->torch->Center().x, -3.245f, 0.03f);
    play->boards->AdjustBoardZoom(1);
    EXPECT_EQ(play->boards->Zoom(), 1);
}

TEST_F(LevelTest, TheDarknessFallsAgainFromNothingWhenTheTorchSetsOff) {
    Play(LightMode);
    // Divided by the full alpha of 0.85, so 1 means fully fallen.
    const auto darkness = [this] { return play->torch->_lightModeShadowMeshes[0]->color.a / 0.85f; };
    EXPECT_LT(darkness(), 0.1f) << "half fallen at the start effect's end, it starts over";
    RunSeconds(0.5f);
    // The fall takes about 0.75 seconds: 0.5 / 0.75 is 0.67, and at 0.8 seconds it is complete.
    EXPECT_NEAR(darkness(), 0.67f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(darkness(), 1);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(darkness(), 1) << "a pause leaves a fallen darkness as it is";
}

TEST_F(LevelTest, AFindFliesToTheHeaderFromWhereTheFingerWas) {
    Play();
    const int spot = play->ActiveTargets()[0];
    // About 0.36 from the spot's middle, far more than the 0.05 allowed below, so a flight that
    // starts at the middle fails.
    const Vec2 tap = play->GetSpotRoot(0, spot)->Position() + Vec2(0.3f, -0.2f);
    // Goes through real input, unlike FindSpots, because the position of the finger is what
    // matters here.
    Input::Get().Press(0, Camera::WorldToScreen(tap));
    RunFrames();
    Input::Get().Release(0, Camera::WorldToScreen(tap));
    RunFrames();
    ASSERT_EQ(hud->TotalObjectFind, 1);
    const Node& effects = play->effects->GetNode();
    ASSERT_GT(effects.ChildCount(), 0);
    EXPECT_LT(glm::distance(effects.Child(effects.ChildCount() - 1).Position(), tap), 0.05f);
}

TEST_F(LevelTest, ZoomKeepsTheFocusedPointStillAlsoOnTheMirroredBoard) {
    Play(FlipMode);
    const Ref<Node> spot = play->GetSpotRoot(1, 0);
    const Vec2 before = spot->Position();
    // Asks for far more than the limit, so the zoom stops at 2.2, and the focused point must hold
    // still even when the step is cut short.
    play->boards->AdjustBoardZoom(5, Camera::WorldToScreen(before));
    EXPECT_FLOAT_EQ(play->boards->Zoom(), 2.2f);
    EXPECT_LT(glm::distance(spot->Position(), before), 0.001f);
    // The same difference on the other board lies at the opposite x, so it has to mirror the point
    // that was kept still.
    EXPECT_NEAR(play->GetSpotRoot(0, 0)->Position().x, -before.x, 0.001f);
}

}  // namespace
}  // namespace dm
