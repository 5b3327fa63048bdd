/*
 * Plays the home and first-move tutorials by letting time pass and tapping fixed points, then
 * counts which buttons answered. The fixture registers the piggy bank tutorial with a controller,
 * and other tests add their own to the same one. Scan starts a search for something to play and
 * hands over a continuation, whose count tells when the start sequence went on. The last test
 * checks the spotlight's geometry by itself.
 */
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/first_move/first_move_tutorial.hpp"
#include "game/home/tutorials/daily_reward_tutorial.hpp"
#include "game/home/tutorials/piggy_bank_tutorial.hpp"
#include "game/home/tutorials/vuru_davura_tutorial.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/tutorial/spotlight.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"
#include "services/store/key_value_store.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

class TutorialsTest : public UiTest {
protected:
    static constexpr Vec2 Opener{-400, 500}, Info{300, 600}, Elsewhere{0, 300}, Skip{-410, -870};

    /// A hidden button that opens a panel, which has an info button.
    TutorialsTest() {
        View scene = View("Scene").Stretch();
        controller = Qor_UITutorialController::In(scene.GetNode());
        auto& piggy = controller->AddTutorial<Qor_UITutorial_ChefsSavingsUnlock>();
        // Keeps what the tutorial wants run when the panel closes, so that a test can choose the
        // moment by calling onClose.
        piggy.setCloseAction = [this](Action action) { onClose = std::move(action); };
        Show(scene.Children(Counter(opens).At(Opener).Hidden().Into(piggy.piggyBankOpenBtn),
            View("Panel").Into(piggy.piggyBankPanelBG).Children(Counter(infos).At(Info).Into(piggy.infoBtn))));
        // At this level the piggy bank tutorial can play; tests that set the level to 0 keep it
        // out of their way.
        SPrefs::SetInt(Qor_DBKeys::Level, piggy.Level);
    }

    void Scan() {
        controller->OnPlayAnimation([this] { ++continuations; });
    }

    void TapAfter(float seconds, Vec2 at) {
        RunSeconds(seconds);
        Tap(at);
    }

    KeyValueStore store;
    Ref<Qor_UITutorialController> controller;
    Action onClose;
    int opens = 0, infos = 0, continuations = 0;
};

TEST_F(TutorialsTest, OnlyTheLiftedControlAnswersAndTheStartSequenceGoesOnAfterwards) {
    Scan();
    // The info button is not lifted yet, so this tap must count for nothing; the later check that
    // infos is 0 covers it too.
    TapAfter(1, Info);
    Tap(Opener);
    Tap(Opener);
    EXPECT_EQ(opens, 1);

    // The lifted panel only shows: a tap on it continues, and a second one does not continue again.
    TapAfter(1.5f, Info);
    Tap(Elsewhere);
    EXPECT_EQ(infos, 0);
    TapAfter(1, Info);
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(controller->isTutorialRunning);
    EXPECT_TRUE(Qor_UITutorialsStatus::Load().isShowedPiggyBankUnlockHint);
    TapAfter(0.5f, Opener);
    EXPECT_EQ(opens, 2);

    // The end of the tutorial is not enough: the sequence waits until the panel is closed.
    EXPECT_EQ(continuations, 0);
    onClose();
    EXPECT_EQ(continuations, 1);
}

TEST_F(TutorialsTest, ASkipCancelsThePendingStepAndPlaysNoMore) {
    Scan();
    TapAfter(1, Opener);
    Tap(Skip);
    EXPECT_EQ(continuations, 1);
    // Two seconds would have brought the next step. The info button answers at its first tap, so
    // nothing was lifted over it or left blocking it.
    TapAfter(2, Info);
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(controller->stage->DialogPanel->IsActiveSelf());
    Scan();
    EXPECT_EQ(continuations, 2);
}

TEST_F(TutorialsTest, AScanWithNothingToPlayFreesTheScreenAndCallsTheWaitingContinuationOnce) {
    SPrefs::SetInt(Qor_DBKeys::Level, 0);
    controller->isTutorialRunning = true;
    Scan();
    EXPECT_FALSE(controller->isTutorialRunning);
    controller->CheckForAnyUITutorial();
    // Counted after both searches, so 1 means that the second found no continuation left to call.
    EXPECT_EQ(continuations, 1);
}

TEST_F(TutorialsTest, ADailyRewardWithNoClaimButtonIsSkipped) {
    SPrefs::SetInt(Qor_DBKeys::Level, 0);
    auto& daily = controller->AddTutorial<Qor_UITutorial_DailyReward>();
    daily.dailyBonusRewardPanel = canvas;
    daily.canCollectReward = [] { return true; };
    daily.currentActiveClaimBtn = [] { return nullptr; };
    Scan();
    TapAfter(1, Elsewhere);
    EXPECT_FALSE(controller->stage->DialogPanel->IsActiveSelf()) << "the greeting makes way at once";
    RunSeconds(2.1f);
    ExpectError("cant find claim btn");
    EXPECT_EQ(continuations, 1);
    // The reward can still be collected, yet the tutorial must not come up again after it was
    // given up.
    EXPECT_FALSE(daily.CanPlayTutorial());
}

TEST_F(TutorialsTest, AFirstMoveTutorialThatTheSceneLeftUnwiredSaysSoAndNeverPlays) {
    auto& firstMove = controller->AddTutorial<Qor_UITutorial_PlayAreaFirstMove>();
    // Only the two rings are set, so a tutorial that is wired in part is refused as well.
    firstMove.pointers[0].ring = firstMove.pointers[1].ring = canvas;
    EXPECT_FALSE(firstMove.CanPlayTutorial());
    ExpectError("UITutorial_PlayAreaFirstMove is missing required inspector references.");
}

// The event's button lies on the Events page, the fifth tab.
TEST_F(TutorialsTest, VuruDavuraOpensTheEventsPageAndWaitsForItsButtonThere) {
    SPrefs::SetInt(Qor_DBKeys::Level, 0);
    Qor_GameUtilities::SetLogin();
    Node& home = Show(HomeFrameLayout());
    int joins = 0;
    auto& vuru = controller->AddTutorial<Qor_UITutorial_ZivevozorEdoru>();
    vuru.awaitsFirstMatch = [] { return true; };
    vuru.Detector = Show(View("EntryPanel").Hidden());
    vuru.uiButton = HomeFrame::In(home).Page(HomeTab::Events).Add(Counter(joins).At(Elsewhere)).Get<Button>();
    Scan();
    TapAfter(1, Elsewhere);
    RunSeconds(2);
    EXPECT_EQ(Qor_TabsHandler::instance->CurrentTabIndex, static_cast<int>(HomeTab::Events));
    TapAfter(0.5f, Elsewhere);
    // The first tap fell on the same point before the Events page was open, so 1 means that only
    // the later tap reached the button.
    EXPECT_EQ(joins, 1);
}

TEST_F(TutorialsTest, TheSpotlightCoversEverythingButItsHolesOnce) {
    auto& overlay = Show(View().Size(400, 400)).Add<Qor_SpotlightOverlay>();
    // In turn: holes apart, holes that overlap, holes cut by the overlay's edge at 200, and holes
    // wholly outside it, which leave it all covered.
    const std::pair<Vec2, Vec2> cases[] = {
        {{-90, 90}, {90, -90}}, {{30, 0}, {-30, 10}}, {{220, 0}, {0, -230}}, {{400, 0}, {-400, 0}}};
    constexpr float Radius = 60, Tolerance = 2;
    for (const auto& [first, second] : cases) {
        overlay.SetDualHole(first, Radius, second, Radius);
        const auto cover = overlay.Cover();
        // The samples run past the edges at -200 and 200, to check that nothing is covered outside
        // the overlay.
        for (float x = -209.5f; x < 210; x += 13) {
            for (float y = -209.5f; y < 210; y += 13) {
                const float distance = std::min(glm::distance({x, y}, first), glm::distance({x, y}, second));
                // The cover is made of rectangles, which only approximate a circle, so points
                // within 2 of the rim are not judged.
                if (std::abs(distance - Radius) < Tolerance) continue;
                const auto layers = std::ranges::count_if(cover, [&](const Rect& r) { return r.Contains({x, y}); });
                ASSERT_EQ(layers, distance > Radius && overlay.Contains({x, y})) << x << ", " << y;
            }
        }
    }
    // The second hole has no radius and must add no bands, which leaves the 98 rectangles of a
    // single hole.
    overlay.SetDualHole({0, 0}, Radius, {0, 0}, 0);
    EXPECT_EQ(overlay.Cover().size(), 2 + 2 * 48) << "a band above and below, and one each side of 48 bands";
}

}  // namespace
}  // namespace dm
