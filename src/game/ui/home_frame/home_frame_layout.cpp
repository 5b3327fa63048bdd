/*
 * Builds the node tree of the home screen: a pager with one page per tab, a tab bar and a top bar
 * over it, a layer for panels and a full-screen input blocker. `HomeFrameLayout` puts three
 * controller components on the root and hands them down as `Owners`; the builders below it store
 * references to the nodes they make in those components' fields, mostly through `Into`. Pages and
 * tab buttons are added in index order, because the lists they go into are read by position, as
 * `HomeFrame::Page` does.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/fitting/followers.hpp"
#include "game/ui/home_frame/side_column_fit.hpp"
#include "game/ui/home_frame/street_layout.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/scrolling/scroll_helpers.hpp"

namespace dm {
namespace {

using kit::Tone;

// The two bar heights are also the insets of each page's body, so a change to either one changes
// the room that features get.
constexpr float TopBarHeight = 170, TabBarHeight = 180, PlayButtonHeight = 230;
// Within the UI layer a panel at 20 covers the pages but not the top bar at 50, and the blocker at
// 5000 covers them all.
constexpr Sorting Main{SortingLayer::UI, 0}, GamePanels{SortingLayer::UI, 20}, TopBarSorting{SortingLayer::UI, 50},
    Blocker{SortingLayer::UI, 5000};

struct Tab {
    const char *term, *icon;
    Tone tone;
    /// From the place that the bar gives the tab, to its middle.
    float middle;
};

// The rows stand in the order of `HomeTab`, whose values index the lists filled from here.
// `Qor_TabsHandler::HomeIndex` has to match the Home row, and there must be at least
// `Qor_TabsHandler::TabCount` rows.
constexpr Tab Tabs[] = {
    {"Area", "noto/world-map", Tone::Green, 39},
    {"Leaderboard", "noto/trophy", Tone::Blue, -32},
    {"Home", "noto/house-with-garden", Tone::Gold, 0},
    {"Community", "noto/busts-in-silhouette", Tone::Teal, 54},
    {"Events", "noto/spiral-calendar", Tone::Orange, 19},
};

/// The components that the parts of the frame are wired to.
struct Owners {
    HomeFrame& frame;
    Qor_UICanvasController& canvas;
    Qor_TabsHandler& tabs;
};

// Adds a slide to the part and enters it in the canvas controller's list. Callers pass a distance
// larger than the part itself, such as 196 + 40 = 236 for a side column.
View Sliding(Owners& owners, View&& view, SlideDirection direction, float distance) {
    owners.canvas.slideAnimations.emplace_back(view.Add<Qor_SlideAnimation>(direction, distance));
    return std::move(view);
}

void AddSideColumn(Owners& owners, View& body, SideColumnFit& fit, Ref<Node>& layout, bool left) {
    constexpr float Width = 196;
    View scroller = kit::Scroller(
        kit::Column({.gap = kit::Gap::Small, .padding = Insets::Symmetric(0, SideColumnFit::Padding)}).Into(layout))
                        .Width(Width)
                        .Pin(left ? Place::TopLeft : Place::TopRight);

    auto& enabler = scroller.Add<Qor_ButtonScrollEnabler>();
    // `Into(layout)` has filled this reference while the scroller was built, so the assignment has
    // to stay after it.
    enabler.ButtonsParent = layout;
    // One more than can show at once: with at most 10 shown, the eleventh button calls for
    // scrolling. `SideColumnFit::LateUpdate` overwrites this with the number that fits the screen.
    enabler.ButtonsRequiredForScollEnable = SideColumnFit::MostButtonsShown + 1;
    Ref<Node> bottom;
    // A point without size on the scroller's lower edge. It moves as the column changes height,
    // and gives the hint below something to follow.
    scroller.Into(enabler.Scroller).Append(View("Bottom").Size(0).Anchor(Place::Bottom).Into(bottom));
    // The hint that more buttons lie below hangs under the column, out of its clip, and goes where the column goes.
    View hint = View("MoreBelow")
                    .Size(44)
                    .Pivot(Place::Top)
                    .Hidden()
                    .Into(enabler.ScrollLines)
                    .Children(kit::Icon("kit/arrow", 44).Rotated(-90));
    hint.Add<Qor_ContentFollower>().targetRectTransform = bottom;
    body.Append(Sliding(owners, scroller.Named(left ? "LeftColumn" : "RightColumn").Into(fit.columns),
        left ? SlideDirection::left : SlideDirection::right, Width + 40));
    body.Append(std::move(hint));
}

void FillHomePage(Owners& owners, View& body) {
    auto& columns = body.Add<Qor_HomeUIButtonsSetter>();
    owners.frame.sideColumns = columns;
    auto& fit = body.Add<SideColumnFit>();
    // `SideColumnFit` subtracts this from the body's height, which keeps the columns from reaching
    // down to the body's lower edge.
    fit.bottomMargin = PlayButtonHeight;
    AddSideColumn(owners, body, fit, columns.leftLayout, true);
    AddSideColumn(owners, body, fit, columns.rightLayout, false);
    View slot = View("PlayButtonSlot")
                    .Size(600, PlayButtonHeight)
                    .Pin(Place::Bottom, {0, 80})
                    .Into(owners.frame.playButtonSlot);
    // The burst has a canvas of its own at the panels' order, so its sparkles draw over the rest
    // of the main layer.
    slot.Append(kit::SparkleBurst(320).With<Canvas>(GamePanels).Into(owners.canvas.PlayButtonPS));
    body.Append(Sliding(owners, std::move(slot), SlideDirection::down, 600));
}

// The negative inset makes the cloth reach 200 past each edge of the page, whose `ClipMask` cuts
// off the surplus.
View Tablecloth(Tone tone) {
    return kit::Plate(kit::ShadesOf(tone).pale)
        .Stretch()
        .Children(kit::Unhurried(View("Cloth")
                .Stretch(-200)
                .With<Image>("kit/gingham", Image::Fit::Tile, kit::ShadesOf(tone).base.WithAlpha(0.2f))
                .With<Qor_RawImageAnimation>(Vec2(0.06f, 0.06f))));
}

// A page takes its share of a content that is as many pagers wide as there are tabs. With five
// tabs, `Share` is 0.2 and page 2 runs from 0.4 to 0.6, which is one whole pager width.
View Page(Owners& owners, int index) {
    constexpr float Share = 1.f / Qor_TabsHandler::TabCount;
    const bool isHome = index == Qor_TabsHandler::HomeIndex;
    View page = View(std::string(Tabs[index].term) + "Page").With<ClipMask>();
    page.GetNode().SetAnchors({static_cast<float>(index) * Share, 0}, {static_cast<float>(index + 1) * Share, 1});
    Canvas& canvas = page.Add<Canvas>();
    canvas.overrideSorting = false;
    // Only the home page's canvas starts visible; the others draw nothing until theirs is switched
    // on.
    canvas.visible = isHome;
    page.Add<Qor_IsObjectVisible>().tabCanvas = canvas;

    View body = View("Body").Stretch({.top = TopBarHeight, .bottom = TabBarHeight}).Into(owners.frame.pages);
    if (isHome) FillHomePage(owners, body);
    // Only the body sits inside the safe area. The street or cloth is its sibling and fills the
    // page up to the screen's edges.
    return page.Into(owners.tabs.allCanvasVisibleScripts)
        .Children(isHome ? StreetLayout() : Tablecloth(Tabs[index].tone), View("Safe").With<SafeArea>().Children(body));
}

View Pages(Owners& owners) {
    View pager = View("Pages").Stretch().With<HitArea>().With<Pager>().Into(owners.tabs.uiScrollSnap);
    // This dereferences `uiScrollSnap`, which the line above has just filled, so the pager must be
    // built before its content.
    View content = View("Content").Pivot(Place::Left).Into(owners.tabs.uiScrollSnap->content);
    content.GetNode().SetAnchors({0, 0}, {Qor_TabsHandler::TabCount, 1});
    pager.Add<ScrollSnapItemUpdater>().scrollSnap = owners.tabs.uiScrollSnap;
    return pager.Children(
        content.Children(Repeat(Qor_TabsHandler::TabCount, [&](int index) { return Page(owners, index); })));
}

View TabButton(Owners& owners, int index) {
    const Tab& tab = Tabs[index];
    Qor_TabsHandler& tabs = owners.tabs;
    // The outer view is what `barElements` lists. The inner one is moved by `tab.middle`, so the
    // offset shifts the picture and its touch area without changing the place that the bar gives
    // the tab.
    return View(tab.term)
        .Into(tabs.barElements)
        .Children(kit::Tappable(
            View(tab.term)
                .Size(170, TabBarHeight)
                .At(tab.middle, 0)
                .Children(kit::Icon(tab.icon, 116).At(0, -4).Into(tabs.mainIcons).Into(owners.frame.tabIcons),
                    kit::Label(tab.term, kit::type::Strong(Tone::Gold))
                        .Size(300, 70)
                        .At(0, -50)
                        .Hidden()
                        .Into(tabs.iconText)),
            Call(tabs, &Qor_TabsHandler::OpenTab, index)));
}

View TabBar(Owners& owners) {
    // It runs on below the safe area, to the edge of the screen.
    constexpr float Skirt = 200;
    // The highlight is 180 + 40 + 200 = 420 high with its middle at -80, so it stands 40 above the
    // bar and ends level with the skirt, 200 below it.
    View bar = View("TabBar")
                   .DockBottom(TabBarHeight)
                   .With<HitArea>()
                   .Children(kit::Plate(kit::ShadesOf(Tone::Brown).base).Stretch({.bottom = -Skirt}),
                       kit::Plate(kit::color::Wood).DockTop(10),
                       kit::Plate(kit::look::Card(Tone::Gold))
                           .Size(330, TabBarHeight + 40 + Skirt)
                           .At(0, 20 - Skirt / 2)
                           .Into(owners.tabs.Highlight));
    // The separators lie behind the highlight, which covers those at its edges.
    for (int index = 0; index < Qor_TabsHandler::TabCount; ++index) {
        // `barElements` alternates buttons and separators, so tab `i` is found at `2 * i`, Home
        // for instance at 4. Sibling index 2 comes right after the two plates and pushes the
        // highlight and the buttons up by one.
        if (index > 0)
            bar.GetNode()
                .Add(kit::Plate(kit::color::Cocoa).Size(4, 110).At(0, -4).Into(owners.tabs.barElements))
                .SetSiblingIndex(2);
        bar.Append(TabButton(owners, index));
    }
    return Sliding(owners, std::move(bar), SlideDirection::down, TabBarHeight + 120);
}

// The icon has to be the pill's first child, as `image` is taken from there. The tap handler keeps
// a reference to `wanted`, so the event must outlive the button.
View Counter(const char* name, Sprite icon, Ref<Node>& image, Event<>& wanted) {
    View pill = kit::Pill(std::move(icon), 300).Named(name).With<Canvas>(TopBarSorting);
    image = pill.GetNode().Child(0);
    return kit::Tappable(pill.Children(kit::Plate(kit::look::Disc(Tone::Green))
                                 .Named("Plus")
                                 .Size(52)
                                 .Anchor(Place::Left, {58, -30})
                                 .Children(kit::Icon("kit/plus", 32))),
        [&wanted] { wanted(); });
}

View TopBar(Owners& owners) {
    View bar = View("TopBar").DockTop(TopBarHeight).With<Canvas>(TopBarSorting);
    auto& top = bar.Add<Qor_TopBarController>();
    Qor_UICanvasController& canvas = owners.canvas;

    View avatar = kit::Avatar("noto/woman-cook", kit::look::Ring(Tone::Gold), 136).Named("Profile");
    // The names have to match those that `kit::Avatar` gives its children, for the results are
    // dereferenced at once.
    top.AvtarImg = avatar.GetNode().Find("Picture")->Get<Image>();
    top.FrameImg = avatar.GetNode().Find("Frame")->Get<Image>();
    View coins =
        Counter("Coins", "noto/coin", canvas.CoinImg, ui_hooks::shopWanted).At(-160, 0).Into(canvas.TopCoinCanvas);
    coins.Add<Qor_TopUICoinTextComponent>().TopUICoinText = coins.GetNode().GetInChildren<Text>();

    // Measured from the right edge, and negated for the avatar on the left. The menu and close
    // buttons share this corner, and the close button starts hidden.
    constexpr Vec2 Corner{-98, 0};
    // The menu button reads `Qor_MenuPanel::instance` only when tapped, so the menu need not exist
    // while the bar is built. The shield's order is 51, one above the bar's own, so that it covers
    // these buttons when shown.
    return bar.Children(
        kit::Tappable(avatar.Anchor(Place::Left, -Corner), Call(top, &Qor_TopBarController::OpenUserProfile)), coins,
        Counter("Lives", "noto/red-heart", canvas.HeartImg, ui_hooks::livesWanted)
            .At(190, 0)
            .Into(canvas.TopHeartCanvas)
            .Into(owners.frame.heartText),
        kit::IconButton("Menu", "noto/gear", [] { Qor_MenuPanel::instance->MenuButtonOpen(); })
            .Anchor(Place::Right, Corner)
            .Into(top.settingBtn),
        kit::CloseButton(Call(top, &Qor_TopBarController::OnCloseBtnClick))
            .Anchor(Place::Right, Corner)
            .Hidden()
            .Into(top.closeBtn),
        kit::Shield()
            .With<Canvas>(Sorting{TopBarSorting.layer, TopBarSorting.order + 1})
            .Hidden()
            .Into(top.topInputBlocker));
}

}  // namespace

View HomeFrameLayout() {
    View root = kit::Layer("HomeFrame", Main);
    // `owners` lives only as long as this call. A callback that runs later must capture the
    // component it needs, as `TabButton` does with `tabs`, and not `owners`.
    Owners owners{root.Add<HomeFrame>(), root.Add<Qor_UICanvasController>(), root.Add<Qor_TabsHandler>()};
    Qor_UICanvasController& canvas = owners.canvas;
    // C++ does not fix the order in which these arguments are evaluated, so the pages and the bars
    // must not read what another of them fills.
    return root.Children(
        kit::Layer("Main", Main)
            .Into(canvas.MainCanvas)
            .Children(Pages(owners), View("Bars").With<SafeArea>().Children(TabBar(owners), TopBar(owners))),
        kit::Layer("Panels", GamePanels).Into(canvas.GamePanelCanvas).Into(canvas.PanelHolder),
        kit::Shield().Named("InputBlocker").With<Canvas>(Blocker).Hidden().Into(canvas.InputBlocker));
}

}  // namespace dm
