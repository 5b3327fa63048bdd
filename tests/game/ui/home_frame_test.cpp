/*
 * Exercises the pieces of the home screen: side columns and bars, sliding panels, the carousel,
 * the street, tab rows, ranking rows, the confirmation popup and theme changes, with a last test
 * for weighted draws. Most tests build a layout, act on it through taps or direct calls, run
 * simulated time and then read node state, so the expected numbers are tied to the durations run
 * before them. Input is given in canvas coordinates, which is why world positions go through
 * canvas.ToLocal first. Components that keep references into the tree have them filled in by Into
 * while the view is being built.
 */
#include "game/ui/home_frame/home_frame.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "game/core/weights.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/home_frame/side_bar.hpp"
#include "game/ui/home_frame/side_column_fit.hpp"
#include "game/ui/home_frame/street.hpp"
#include "game/ui/home_frame/street_layout.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/scrolling/carousel.hpp"
#include "game/ui/scrolling/scroll_helpers.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using HomePartsTest = UiTest;
/// With a store, for what shows a balance.
using HomeBarsTest = ServicesTest;

// Buttons are 180 high with gaps of 16, so n of them need n * 196 - 16 + 24 units. Five need 988
// and fit into 1150 at full size. Six need 1184 and shrink to 1150 / 1184, about 0.97. Seven would
// need 1380 and a scale of 0.83, so the column keeps the scale at which six fit and scrolls
// instead.
TEST_F(HomePartsTest, ALongSideColumnScrollsToItsLastButtonsRatherThanShrinkingPastReadable) {
    constexpr float Room = 1150;
    struct Case {
        int buttons;
        float scale;
        bool scrolls;
    };
    for (const Case& row : {Case{3, 1, false}, Case{5, 1, false}, Case{6, Room / (6 * 196 - 16 + 24), false},
             Case{7, Room / (6 * 196 - 16 + 24), true}}) {
        SCOPED_TRACE(row.buttons);
        // The body is taller than Room by exactly the bottom margin, which leaves the column 1150
        // units.
        View body = View().Size(500, Room + 100);
        auto& fit = body.Add<SideColumnFit>();
        fit.bottomMargin = 100;
        Ref<Node> buttons;
        View column = kit::Scroller(kit::Column({.gap = 16, .padding = Insets::Symmetric(0, 24)})
                                        .Into(buttons)
                                        .Children(Repeat(row.buttons, [](int) { return View().Size(156, 180); })))
                          .Width(196)
                          .Pin(Place::TopLeft)
                          .Into(fit.columns);
        auto& strip = column.Add<Qor_ButtonScrollEnabler>();
        strip.ButtonsParent = buttons;
        // The references are taken before the column is moved into the body; its node stays the
        // same one.
        strip.Scroller = column.GetNode().Get<ScrollView>();
        body.Append(std::move(column));
        Show(std::move(body));
        RunSeconds(1.5f);
        EXPECT_NEAR(fit.columns[0]->GetNode().Scale().y, row.scale, 0.01f);
        EXPECT_GE(fit.columns[0]->GetNode().Scale().y, SideColumnFit::SmallestScale);
        EXPECT_EQ(strip.Scroller->interactable, row.scrolls);
    }
}

// Showing children start at one on the right and five on the left, three of the five adjustable.
// Two cross over, which makes three on each side. The hidden adjustable button is first in the
// list and stays where it was, as does the last one, because the columns are even by then.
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

// The right column is empty and the left shows two, so the late button belongs on the right once
// it shows. While hidden it stays on the left through a whole second.
TEST_F(HomePartsTest, AHeldButtonThatComesIsBalancedAtOnceAndNotAtTheNextPass) {
    View view;
    auto& columns = view.Add<Qor_HomeUIButtonsSetter>();
    Ref<Node> late;
    Show(view.Children(View().Into(columns.rightLayout),
        View().Into(columns.leftLayout).Children(View(), View(), View().Hidden().Into(late))));
    columns.adjustableButtons.push_back(late);
    columns.Hold(*late);
    RunSeconds(1);
    EXPECT_EQ(late->Parent(), columns.leftLayout);
    late->SetActive(true);
    // No frame runs between the activation and this check, so the move has to happen within
    // SetActive itself.
    EXPECT_EQ(late->Parent(), columns.rightLayout);
}

// Requests come every 0.15 seconds, before a slide has had time to finish, and some repeat the one
// before. The last asks for out, and must end at 7 - 290 = -283; the way back must end at the
// original (5, 7). Taking a halfway position for home would shift both.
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

// Each away position is the coming-back position moved 300 in the slide's direction: up gives -10
// + 300 = 290, and left gives -10 - 300 = -310. Left and right share the same -10, so their away
// distances differ.
TEST_F(HomePartsTest, EachSlideWindsUpLeavesAndComesBackByItsOwnSide) {
    struct Case {
        SlideDirection direction;
        Vec2 away, comingBack;
    };
    for (const Case& row :
        {Case{SlideDirection::up, {0, 290}, {0, -10}}, Case{SlideDirection::down, {0, -290}, {0, 10}},
            Case{SlideDirection::left, {-310, 0}, {-10, 0}}, Case{SlideDirection::right, {290, 0}, {-10, 0}}}) {
        SCOPED_TRACE(static_cast<int>(row.direction));
        Node& bar = Show(View().With<Qor_SlideAnimation>(row.direction, 300));
        auto& slide = *bar.Get<Qor_SlideAnimation>();
        slide.PlaySlideAnimation(true);
        RunSeconds(0.35f);
        EXPECT_EQ(bar.AnchoredPosition(), row.away);
        slide.PlaySlideAnimation(false);
        // After 0.2 seconds the bar has gone past its home by about ten units, and it needs the
        // remaining 0.15 to settle on it exactly.
        RunSeconds(0.2f);
        EXPECT_NEAR(glm::distance(bar.AnchoredPosition(), row.comingBack), 0, 1);
        RunSeconds(0.15f);
        EXPECT_EQ(bar.AnchoredPosition(), Vec2(0));
        bar.Destroy();
    }
}

TEST_F(HomeBarsTest, TheSideBarSlidesEvenlyAndPulsesAsTheCoinLandsBeforeItsCallback) {
    Show(SideBarLayout());
    // The instance is read only after the layout has been shown.
    SideBarTabHandler& bar = *SideBarTabHandler::instance;
    const Vec2 hidden = bar.barHolder->AnchoredPosition();
    bar.MoveIn(25);
    RunSeconds(0.2f);
    // Half the distance at 0.2 seconds means an even slide of 0.4 seconds in all, so the bar has
    // arrived at the next check, 0.5 seconds after the start.
    EXPECT_NEAR(bar.barHolder->AnchoredPosition().x - hidden.x, bar.xMoveFromLeft / 2, 5);
    RunSeconds(0.3f);
    EXPECT_EQ(bar.currentBarStatus, BarStatus::visible);

    int done = 0;
    // The checks fix the order of events: at 1.35 seconds the bar is already pulsing, at 1.55 the
    // callback has still not run, and by 1.75 it has run once and the scale is back at exactly 1.
    bar.StartCoinMoveAnimation(5, bar.barHolder->Position() + Vec2(0, -3), 1, [&] { ++done; });
    RunSeconds(1.35f);
    EXPECT_LT(bar.barHolder->Scale().x, 0.99f) << "the bar pulses as the coin lands";
    RunSeconds(0.2f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bar.barHolder->Scale(), Vec2(1));
}

TEST_F(HomePartsTest, ACarouselMovesOnWrapsAndSettlesAfterADrag) {
    Node& node = Show(Carousel(Repeat(3, [](int) { return View(); })).Size(600, 300));
    const auto carousel = node.Get<Qor_AutoScrollManger>();
    // Moves come four seconds apart. This extra second puts the checks at 5, 9 and 13 seconds,
    // well clear of the moves themselves, and the third move wraps from item 2 to item 0.
    RunSeconds(1);
    for (const int expected : {1, 2, 0}) {
        RunSeconds(4);
        EXPECT_EQ(carousel->GetCurrentIndex(), expected);
    }
    // Dragging left from item 0 leads to item 1, whose offset is one page of 600. The second that
    // follows ends before the next automatic move is due.
    Drag({200, 0}, {-200, 0});
    RunSeconds(1);
    EXPECT_NEAR(carousel->scrollRect->Offset(), 600, 0.1f);
    EXPECT_EQ(carousel->dotManger->dots[1]->color, carousel->dotManger->highlightedColor);
}

TEST_F(HomePartsTest, ACarouselWithoutItemsOrAViewSaysSoAtEachAdvanceAndStaysPut) {
    Node& empty = Show(Carousel({}).Size(600, 300));
    RunSeconds(4.5f);
    ExpectError("Item count can not be zero");
    EXPECT_EQ(empty.Get<Qor_AutoScrollManger>()->scrollRect->Offset(), 0);

    // This one has a count but no scroll view. The empty carousel is still on the canvas and comes
    // to its next advance in the same stretch of time, which is why both errors are expected.
    auto& bare = Spawn<Qor_AutoScrollManger>();
    bare.itemCount = 3;
    RunSeconds(4.5f);
    ExpectError("Scroll Rect can not be null");
    ExpectError("Item count can not be zero");
}

// The row starts off, with the line showing. Setting the toggle without notifying must still bring
// the line back, but must not reach the callback, so the count of changes stays at the one made by
// the tap.
TEST_F(HomePartsTest, ASwitchRowStrikesItsPictureThroughWhileOff) {
    Ref<Toggle> toggle;
    int changes = 0;
    Node& row = Show(kit::SwitchRow("Sound", "noto/speaker-high-volume", toggle, [&] { ++changes; }).Width(900));
    const Ref<Node> line = row.GetInChildren<Qor_SoundButtonComponent>()->lineObject;
    EXPECT_TRUE(line->IsActiveSelf());
    Tap(canvas.ToLocal(toggle->GetNode().Position()));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(line->IsActiveSelf());
    toggle->SetOnWithoutNotify(false);
    EXPECT_TRUE(line->IsActiveSelf());
    EXPECT_EQ(changes, 1);
}

TEST_F(HomePartsTest, TheCatAnswersOnlyItsFirstStrokeAndTheCookGreetsWhileHeld) {
    Node& street = Show(StreetLayout().Size(1080, 1920));
    RunSeconds(2);
    // Looks the node up by name and gives the centre of its box in the coordinates that taps use.
    const auto middleOf = [&](const char* name) { return canvas.ToLocal(street.Find(name)->WorldRect().Center()); };
    const auto saying = [&](const char* name) { return street.Find(name)->Find("Saying"); };

    Tap(middleOf("Cat"));
    EXPECT_TRUE(saying("Cat")->IsActiveSelf());
    // Three seconds is long enough for the cat's words to go away by themselves, so a second tap
    // that did show them would be noticed.
    RunSeconds(3);
    EXPECT_FALSE(saying("Cat")->IsActiveSelf());
    Tap(middleOf("Cat"));
    EXPECT_FALSE(saying("Cat")->IsActiveSelf());

    const Node& chef = *street.Find("Chef");
    // The cook is pressed and held rather than tapped: the greeting and the tilt are checked while
    // the finger is down, and both must be undone within a quarter of a second of its release.
    Press(middleOf("Chef"));
    RunSeconds(0.25f);
    EXPECT_TRUE(saying("Chef")->IsActiveSelf());
    // The greeting wraps rather than running across the street.
    EXPECT_NEAR(saying("Chef")->Size().x, 480 + 2 * kit::Gap::Medium, 1);
    EXPECT_LT(chef.Rotation(), -3);
    Release(middleOf("Chef"));
    RunSeconds(0.25f);
    EXPECT_FALSE(saying("Chef")->IsActiveSelf());
    EXPECT_EQ(chef.Rotation(), 0);
}

// The icons start with a third picture, so an icon that is passed over shows up as a mismatch.
// Choosing -1 matches no tab, and all the icons must then get the unselected picture.
TEST_F(HomePartsTest, TheSelectPictureGoesToTheGivenTabsIconAndTheOtherToEveryOtherIcon) {
    View view;
    auto& tabs = view.Add<Qor_TabsHandler>();
    tabs.selectImage = "noto/star";
    tabs.unSelectImage = "noto/coin";
    view.Children(Repeat(
        Qor_TabsHandler::TabCount, [&](int) { return kit::Icon("noto/house-with-garden", 40).Into(tabs.mainIcons); }));
    for (const int chosen : {3, 0, -1}) {
        SCOPED_TRACE(chosen);
        tabs.TurnOnSelectImage(chosen);
        for (int tab = 0; tab < Qor_TabsHandler::TabCount; ++tab)
            EXPECT_EQ(tabs.mainIcons[tab]->Get<Image>()->sprite, tab == chosen ? tabs.selectImage : tabs.unSelectImage);
    }
}

TEST_F(HomePartsTest, TheStreetsCoinComesOutOfTheShadeTurningEachTimeTheStreetIsShown) {
    Node& street = Show(StreetLayout().Size(1080, 1920));
    const Qor_CollectCoin& coin = *street.GetInChildren<Qor_CollectCoin>();
    // The second round begins with the street switched off and on again at the end of the first.
    // The coin must start dark and nearly transparent once more, although it had reached full
    // white.
    for (int showing = 0; showing < 2; ++showing) {
        const Color start = coin.CoinSpriteRenderer->color;
        EXPECT_LT(start.a, 0.1f);
        EXPECT_LT(start.r, 0.5f);
        EXPECT_EQ(coin.CoinAnimator->State(), Qor_CollectCoin::Turning);
        EXPECT_TRUE(coin.CoinAnimator->IsPlaying());
        RunSeconds(0.55f);
        EXPECT_EQ(coin.CoinSpriteRenderer->color, Color::White());
        street.SetActive(false);
        street.SetActive(true);
    }
}

// A selection is made by handing over a node: the tab that owns it is lit and the others are not.
// A node that belongs to no tab, such as the canvas, leaves them all unlit.
TEST_F(HomePartsTest, ATabRowShowsOnlyTheChosenTabsSelectedLook) {
    View view("Row");
    auto& row = view.Add<Qor_ButtonTab>();
    for (int tab = 0; tab < 3; ++tab) {
        Qor_ButtonTab::ButtonSelectionHolder& holder = row.AllSelectionButtons.emplace_back();
        view.Append(View("Selected").Into(holder.ButtonSelected));
        view.Append(View("Unselected").Into(holder.ButtonUnSelected));
    }
    Show(std::move(view));
    int raised = 0;
    row.OnSelectButton.Add(canvas, [&raised] { ++raised; });
    // Returns which tabs show their selected look, and checks on the way that each tab shows
    // exactly one of its two looks.
    const auto selected = [&row] {
        std::vector<bool> looks;
        for (const auto& [on, off] : row.AllSelectionButtons) {
            EXPECT_NE(on->IsActiveSelf(), off->IsActiveSelf());
            looks.push_back(on->IsActiveSelf());
        }
        return looks;
    };

    row.OnSelection(row.AllSelectionButtons[1].ButtonUnSelected);
    EXPECT_EQ(selected(), (std::vector{false, true, false}));
    EXPECT_EQ(raised, 1);
    // TestSelectedButton is not set yet, so this call must raise no event.
    row.TestWithThisButton();
    EXPECT_EQ(raised, 1);
    row.TestSelectedButton = row.AllSelectionButtons[2].ButtonUnSelected;
    row.TestWithThisButton();
    EXPECT_EQ(selected(), (std::vector{false, false, true}));
    row.OnSelection(canvas);
    EXPECT_EQ(selected(), (std::vector{false, false, false}));
}

// The second tap on the same tab adds no pick, because the lit tab's button stops being
// interactable. Tapping the other tab must work afterwards, so losing the light has to make a
// button interactable again.
TEST_F(HomePartsTest, OnlyTheTappedTabIsLitAndItCannotBeTappedAgain) {
    Node& tabs = Show(kit::Tabs({"Wall", "Shelf"}).Width(800));
    const auto strip = tabs.Get<kit::TabStrip>();
    std::vector<int> picks;
    strip->onSelected.Add(canvas, [&](int index) { picks.push_back(index); });
    const auto tapTab = [&](int index) { Tap(canvas.ToLocal(strip->tabs[index]->GetNode().Position())); };
    tapTab(1);
    tapTab(1);
    EXPECT_EQ(picks, std::vector{1});
    const auto& looks = strip->looks->AllSelectionButtons;
    for (const int index : {0, 1}) {
        const bool lit = index == 1;
        EXPECT_EQ(looks[index].ButtonSelected->IsActiveSelf(), lit);
        EXPECT_EQ(looks[index].ButtonUnSelected->IsActiveSelf(), !lit);
        EXPECT_EQ(strip->tabs[index]->ButtonSelectedRay->IsActiveSelf(), lit);
        EXPECT_EQ(strip->tabs[index]->c_button->IsInteractable(), !lit);
    }
    tapTab(0);
    EXPECT_EQ(picks, (std::vector{1, 0}));
    EXPECT_TRUE(looks[0].ButtonSelected->IsActiveSelf());
}

TEST_F(HomePartsTest, ASideButtonSquashesItsMedallionOnEachClick) {
    int clicks = 0;
    Node& button = Show(kit::SideButton("Daily", "noto/wrapped-gift", [&] { ++clicks; }));
    // The part that squashes is the medallion, a node of its own, so its scale is read rather than
    // the button's. It has changed 0.1 seconds after the tap and is exactly 1 again by 0.6.
    const Ref<Node> medallion = button.Get<Qor_NewButtonClickEffectScript>()->AnimatableObject;
    Tap(canvas.ToLocal(button.Position()));
    RunSeconds(0.1f);
    EXPECT_NE(medallion->Scale(), Vec2(1));
    RunSeconds(0.5f);
    EXPECT_EQ(medallion->Scale(), Vec2(1));
    EXPECT_EQ(clicks, 1);
}

// The same row is filled twice, as when it is reused for another player. Theme entry 1 is the
// player's own look and entry 0 the ordinary one, so Show has to set both the plate and the name's
// colour each time, not just when lighting up.
TEST_F(HomePartsTest, ARankingLightsThePlayersOwnRowAndUnlightsItWhenReused) {
    Node& node = Show(kit::LeaderboardRow("noto/star").Width(900));
    kit::RankRow& row = *node.Get<kit::RankRow>();
    const auto& looks = row.theme->theameDataList;
    row.Show(4, "Ann", 10, true);
    EXPECT_EQ(row.plate->sprite, looks[1].sprite);
    EXPECT_EQ(row.name->Style().color, kit::ShadesOf(kit::Tone::Green).ink);
    row.Show(5, "Bo", 3, false);
    EXPECT_EQ(row.plate->sprite, looks[0].sprite);
    EXPECT_EQ(row.name->Style().color, kit::type::Body().color);
}

TEST_F(HomePartsTest, AConfirmationAnswersADoubleTapOnce) {
    auto& popup = *Show(ConfirmationLayout()).Get<Qor_ConfimationPopupController>();
    int yes = 0, no = 0;
    popup.ShowConfimationPopUp("Sure?", "Really?", [&] { ++yes; }, [&] { ++no; });
    RunSeconds(1);
    // The position is worked out once, before the first tap, so that both taps land on the same
    // spot whatever the popup does after the first.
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
    // The list has a single entry, so -1 and 1 are the nearest indexes out of range on either
    // side.
    for (const int index : {-1, 1}) {
        changer.SetTheme(index);
        changer.OnlyBGChange(index);
    }
    EXPECT_EQ(changer.ImageComponent->sprite, card);
    // A valid index must change the picture. Without this, a changer that did nothing at all would
    // pass the checks above.
    changer.OnlyBGChange(0);
    EXPECT_NE(changer.ImageComponent->sprite, card);
}

// Indexes 0 and 2 have equal weights, so the chance of missing either in 200 draws is negligible,
// while index 1 with weight 0 must not come up at all. When the weights are all zero there is
// nothing to draw and the result is -1.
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
