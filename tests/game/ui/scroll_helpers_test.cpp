#include "game/ui/scrolling/scroll_helpers.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_delegates.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

class ScrollSnapItemUpdaterTest : public UiTest {};

TEST_F(ScrollSnapItemUpdaterTest, APageIsSetBackInPlaceASecondAfterTheLastBannerChange) {
    View view = Scrolling<Pager>(View().Size(1800, 600).Pin(Place::Left));
    Pager& pager = *view.GetNode().Get<Pager>();
    view.Add<ScrollSnapItemUpdater>().scrollSnap = pager;
    Show(std::move(view));
    pager.GoToPage(1, false);
    RunSeconds(0.2f);

    pager.JumpTo(900);
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
    RunSeconds(0.6f);
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
    RunSeconds(0.6f);
    EXPECT_EQ(pager.Offset(), 900) << "the second banner put the refresh off";
    RunSeconds(0.5f);
    EXPECT_EQ(pager.Offset(), 600);
}

/// A view that a drag lowers, and a tab bar on some tab.
class ScrollUpAndDownTest : public UiTest {
protected:
    ScrollUpAndDownTest() {
        // Never woken: only its selected tab is read.
        tabs = Spawn(View("Tabs").Hidden()).Add<Qor_TabsHandler>();
        Qor_TabsHandler::instance = tabs;
        view = Show(View("Street").Size(1080, 1920)).Add<Qor_ScrollUpAndDown>();
        RunFrames();
    }
    ~ScrollUpAndDownTest() override { Qor_TabsHandler::instance = {}; }

    /// A finger that moves `pixels` down the screen, in ten steps, one a frame.
    void DragDown(float pixels) {
        const Vec2 from(270, 800);
        Input::Get().Press(0, from);
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            Input::Get().Move(0, from - Vec2(0, pixels * static_cast<float>(step) / 10));
            RunFrames();
        }
        Input::Get().Release(0, from - Vec2(0, pixels));
        RunFrames();
    }

    Ref<Qor_TabsHandler> tabs;
    Ref<Qor_ScrollUpAndDown> view;
};

TEST_F(ScrollUpAndDownTest, MovesAboutASixtiethOfTheFingerWithinItsEnds) {
    DragDown(600);
    // The finger's movement is taken as a speed, so the view goes only its movement times the frame's time.
    EXPECT_NEAR(view->Height(), 600.f / 60, 0.01f);
    DragDown(-1200);
    EXPECT_EQ(view->Height(), 0);
    EXPECT_EQ(view->GetNode().AnchoredPosition(), Vec2(0, 0));

    view->GetNode().SetAnchoredPosition({0, -4995});
    DragDown(600);
    EXPECT_EQ(view->Height(), 5000);
}

TEST_F(ScrollUpAndDownTest, HeedsOnlyTheHomeTabOnceItsFirstSecondHasPassed) {
    tabs->CurrentTabIndex = static_cast<int>(HomeTab::Area);
    DragDown(600);
    EXPECT_GT(view->Height(), 0);

    view->GetNode().SetAnchoredPosition({});
    RunSeconds(1);
    DragDown(600);
    EXPECT_EQ(view->Height(), 0);
    tabs->CurrentTabIndex = Qor_TabsHandler::HomeIndex;
    DragDown(600);
    EXPECT_GT(view->Height(), 0);
}

}  // namespace
}  // namespace dm
