#include "game/ui/home_frame/home_frame.hpp"
#include "game/core/weights.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/scrolling/carousel.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using HomePartsTest = UiTest;

TEST_F(HomePartsTest, OnlyAdjustableButtonsThatShowCrossToTheEmptierColumn) {
    View view;
    auto& columns = view.Add<Qor_HomeUIButtonsSetter>();
    auto& adjustable = columns.adjustableButtons;
    Show(view.Children(View().Into(columns.rightLayout).Children(View()),
        View().Into(columns.leftLayout).Children(View(), View(), View().Hidden().Into(adjustable), Repeat(3, [&](int) {
            return View().Into(adjustable);
        }))));
    RunSeconds(2);
    EXPECT_EQ(columns.GetActiveChildCount(*columns.rightLayout), 3);
    EXPECT_EQ(columns.leftLayout, adjustable.front()->Parent());
    EXPECT_EQ(columns.leftLayout, adjustable.back()->Parent());
}

TEST_F(HomePartsTest, ASlideEndsAtHomeInWhateverOrderItIsAsked) {
    Node& bar = Show(View().At(5, 7).With<Qor_SlideAnimation>(SlideDirection::down, 300));
    for (const bool out : {false, true, true, false, true}) {
        bar.Get<Qor_SlideAnimation>()->PlaySlideAnimation(out);
        RunSeconds(0.15f);
    }
    RunSeconds(0.2f);
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(5, -283));
    bar.Get<Qor_SlideAnimation>()->PlaySlideAnimation(false);
    RunSeconds(0.4f);
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(5, 7));
}

TEST_F(HomePartsTest, ACarouselMovesOnWrapsAndSettlesAfterADrag) {
    Node& node = Show(Carousel(Repeat(3, [](int) { return View(); })).Size(600, 300));
    const auto carousel = node.Get<Qor_AutoScrollManger>();
    RunSeconds(1);
    for (const int expected : {1, 2, 0}) {
        RunSeconds(4);
        EXPECT_EQ(carousel->GetCurrentIndex(), expected);
    }
    Drag({200, 0}, {-200, 0});
    RunSeconds(1);
    EXPECT_NEAR(carousel->scrollRect->Offset(), 600, 0.1f);
    EXPECT_EQ(carousel->dotManger->dots[1]->color, carousel->dotManger->highlightedColor);
}

TEST_F(HomePartsTest, AConfirmationAnswersADoubleTapOnce) {
    auto& popup = *Show(ConfirmationLayout()).Get<Qor_ConfimationPopupController>();
    int yes = 0, no = 0;
    popup.ShowConfimationPopUp("Sure?", "Really?", [&] { ++yes; }, [&] { ++no; });
    RunSeconds(1);
    const Vec2 button = canvas.ToLocal(canvas.Find("Yes")->Position());
    Tap(button);
    Tap(button);
    EXPECT_EQ(std::pair(yes, no), std::pair(1, 0));
}

TEST_F(HomePartsTest, AThemeOutOfRangeChangesNothingThatShows) {
    auto& changer = Spawn<Qor_ThemeChanger>();
    const Sprite card = kit::look::Card();
    Show(kit::Plate(card).Into(changer.ImageComponent));
    changer.theameDataList = {{.sprite = kit::look::Well()}};
    for (const int index : {-1, 1}) {
        changer.SetTheme(index);
        changer.OnlyBGChange(index);
    }
    EXPECT_EQ(changer.ImageComponent->sprite, card);
    changer.OnlyBGChange(0);
    EXPECT_NE(changer.ImageComponent->sprite, card);
}

TEST(Weights, NothingWeightlessIsDrawn) {
    std::vector weights{5, 0, 5};
    Qor_Current_States::ConvertToWeightedArray(weights);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(Qor_Current_States::GetRandomWeightedIndex(weights));
    EXPECT_EQ(drawn, (std::set{0, 2}));
    EXPECT_EQ(Qor_Current_States::GetRandomWeightedIndex(std::vector{0, 0}), -1);
}

}  // namespace
}  // namespace dm
