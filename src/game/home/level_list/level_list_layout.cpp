/*
 * Lays out the page of levels and binds its controls to the screen component that runs them.
 * LevelListPage creates that component first, because the grid, the header and the arrows take a
 * reference to it or store themselves in its fields. The grid is given a template that builds a
 * cell from Entry when asked, and the screen sets it up once the layout has been measured. Each
 * cell fills the references of its own entry component, through which its parts are reached later.
 */
#include "game/home/level_list/level_list_layout.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/home/level_list/level_entry.hpp"
#include "game/home/level_list/level_screen.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/scrolling/scroll_grid.hpp"

namespace dm {
namespace {

using kit::Tone;
using LevelScreen = Qor_AreaSelectionLevelScreen;

// Builds both faces of a cell at once, the playable level and the coming-soon card, since a reused
// cell may have to show either. The two handlers get the entry by reference and not a level
// number, so they read its level at the moment of the tap.
View Entry(LevelScreen& screen) {
    // The 96 keeps a strip free for the level label, which is docked at the bottom.
    constexpr Insets AroundPicture{18, 18, 18, 96};
    View view;
    auto& entry = view.Add<Qor_AreaSelectionLevelEntry>();
    return view.Children(
        kit::Tappable(kit::Plate(kit::look::Bubble()), Call(screen, &LevelScreen::HandleLevelPressed, std::ref(entry)))
            .Named("Play")
            .Stretch()
            .Into(entry.levelButton)
            .Children(kit::Plate(kit::look::Button(Tone::Green)).Stretch(-4).Into(entry.selectedMarker),
                kit::Label("").DockBottom(84, 12).Into(entry.levelText),
                View("Window")
                    .Stretch(AroundPicture)
                    .With<ClipMask>(24)
                    .Children(kit::Scenery({}).Into(entry.thumbIcon),
                        kit::Plate(kit::color::Shade.WithAlpha(0.6f))
                            .Stretch()
                            .Into(entry.lockPart)
                            .Children(kit::Icon("noto/locked", 120).At(0, 30)),
                        kit::Icon("noto/unlocked", 120).At(0, 30).Into(entry.lockAnimation)),
                kit::Plate(kit::look::Disc(Tone::Green))
                    .Size(72)
                    .Anchor(Place::TopRight, {-44, -44})
                    .Into(entry.doneMark)
                    .Children(kit::Icon("kit/tick", 42)),
                kit::Button("Unlock", {.tone = Tone::Gold,
                                          .size = {300, 104},
                                          .icon = "kit/ad",
                                          .onClick = Call(screen, &LevelScreen::HandleWatchAdPressed, std::ref(entry))})
                    .At(0, -54)
                    .Into(entry.watchAdButtonRoot),
                kit::SparkleBurst(240).Into(entry.clickPlayParticle)),
        kit::Column({}, kit::Icon("noto/construction", 190), kit::Label("Coming Soon", kit::type::Heading()))
            .Stretch()
            .With<Image>(kit::look::Card())
            .Into(entry.comingSoon));
}

/// Two levels a line, or three on a wide screen, each a little wider than high.
View LevelGrid(LevelScreen& screen) {
    using Grid = InfiniteScrollGrid;
    View view = Grid::Scroller(Grid::ScrollDirection::Vertical).Into(screen._scrollRect);
    Grid& grid = view.Add<Grid>();
    grid.itemTemplate = [&screen] { return Entry(screen); };
    // Only a starting value: FitColumns sets the count from the view's width before the first cell
    // is made.
    grid.columnsOrRows = 2;
    grid.gridAlignment = Grid::GridAlignment::Left;
    grid.spacing = Vec2(kit::Gap::Medium);
    grid.padding = Vec2(kit::Gap::Large);
    auto& helper = view.Add<InfiniteScrollGridHelper>();
    helper.maintainSquareCells = false;
    helper.cellAspectRatio = 0.82f;
    // The screen sizes the cells before it lists the levels.
    helper.autoSetupOnStart = false;
    screen.grid = grid;
    screen.gridHelper = helper;
    return view;
}

}  // namespace

View LevelListPage() {
    constexpr float HeaderHeight = 150;
    View page = View("Levels").Stretch();
    auto& screen = page.Add<LevelScreen>();
    // The grid begins where the header ends, and both take HeaderHeight, so a change to it moves
    // them together. The upper arrow hangs 80 below the header, at 150 + 80 = 230 from the top.
    // Both arrows share one handler, as the scroll finds its own direction.
    return page.Children(LevelGrid(screen).Stretch({.top = HeaderHeight}),
        kit::Row({.padding = Insets::Symmetric(kit::Gap::Large, 0)},
            kit::Label("", kit::type::Title().Sized(68), Place::Left).Flex().Into(screen._modeLabel),
            kit::Button("Areas", {.tone = Tone::Blue,
                                     .size = {320, 116},
                                     .icon = "noto/world-map",
                                     .onClick = [] { Qor_AreaTabHandler::instance->OpenCloseAreaTab(true); }}))
            .DockTop(HeaderHeight),
        kit::ArrowButton("ScrollUp", 90, Call(screen, &LevelScreen::CenterCurrentLevel))
            .Anchor(Place::Top, {0, -HeaderHeight - 80})
            .Into(screen._topButton),
        kit::ArrowButton("ScrollDown", -90, Call(screen, &LevelScreen::CenterCurrentLevel))
            .Anchor(Place::Bottom, {0, 170})
            .Into(screen._bottomButton));
}

}  // namespace dm
