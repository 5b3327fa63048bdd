/*
 * Builds the screen of areas: a scrolling column of tabs, a band of tasks docked below it, and two
 * arrows over the list. Each tab is a card with its own controller, and the parts that change are
 * handed to the fields of that controller or of the handler while they are built. This code sets
 * up the parts and their taps, while the controllers decide later which of them show.
 */
#include "game/home/areas/areas_layout.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/home/areas/build_task.hpp"
#include "game/social/friends_map/friends_map_layout.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {
namespace {

using kit::Tone;

View AreaTab(Qor_AreaTabHandler& handler, const Qor_AreaInfo& area) {
    View card =
        kit::Tappable(kit::Card(), Call(handler, &Qor_AreaTabHandler::Choose, area)).Named(area.AreaName).Height(270);
    // Added before the children are built, because their taps and fields are bound to it.
    auto& tab = card.Add<Qor_AreaTabController>(area);
    // The tabs join in the order of `areas`, and the handler relies on it: it takes the last
    // reached tab as the current area.
    return card.Into(handler.tabs)
        .Children(kit::Plate(kit::look::Bubble())
                      .Size(210)
                      .Children(kit::Icon(area.AreaSprite, 160).Into(tab.AreaImageComponent)),
            kit::Column({.gap = kit::Gap::Tiny},
                kit::Label("", kit::type::Caption(), Place::Left).Set<Text>([&](Text& text) {
                    // The number goes in as an argument, so a single term with a placeholder
                    // serves each area.
                    text.SetTerm("Area {0}", {area.AreaID});
                }),
                kit::Label(area.AreaName, kit::type::Heading(), Place::Left), kit::ProgressBar().Into(tab.AreaProgress))
                .Flex(),
            FriendsOnArea(area.AreaID - 1),
            kit::IconButton("Download", "noto/inbox-tray", Call(tab, &Qor_AreaTabController::DownloadArea), Tone::Green)
                .Into(tab.DownloaderObj),
            kit::IconButton("Redownload", "noto/counterclockwise-arrows-button",
                Call(tab, &Qor_AreaTabController::Redownload), Tone::Gold)
                .Into(tab.redownloadAreaBtn)
                .Children(kit::Badge().Into(tab.canUpdateAreaInfo)),
            View("Locked").Size(110).Into(tab.LockedObj).Children(kit::Icon("noto/locked", 110).Into(tab.lockIcon)),
            kit::Plate(kit::look::Disc(Tone::Green))
                .Size(100)
                .Into(tab.CompletedObj)
                .Children(kit::Icon("kit/tick", 58)));
}

// Sets three things at once: the height of the task band, the space that the list leaves free
// below it, and the lower arrow, which sits 190 + 100 = 290 above the bottom.
constexpr float TaskHeight = 190;

// Given to `AreaTaskBoard` as a function and not as a finished view, so this screen makes no card
// itself. The picture, title and count start empty, and the tick starts hidden.
View TaskCard() {
    View card = kit::Card().Named("Task").Stretch().Set<Image>(
        [](Image& plate) { plate.sprite = kit::look::Card(Tone::Gold); });
    auto& task = card.Add<Qor_BuildAreaTask>();
    // Reads `taskID` at the moment of the tap, since the card is built before its task is filled
    // in. Copying the number here would fix the button to the value it had then.
    const Action play = Guard(task, [&task] { LevelEnterButton::StartLevel(task.taskID); });
    return card.Children(kit::Icon({}, 120).Into(task.TaskImage),
        kit::Label("", kit::type::Heading(), Place::Left).Flex().Into(task.TaskTitle),
        kit::Pill("noto/star", 170).Into(task.BuildCount),
        kit::Button("Do it", {.size = {250, 120}, .onClick = play}).Into(task.ButtonDoIt),
        kit::Icon("noto/check-mark-button", 120).Hidden().Into(task.CheckMark));
}

}  // namespace

// Fills the handler's `tabs`, `scrollRect`, `topButton`, `bottomButton` and `mainTab`. The handler
// uses the scroll view in `Awake` and the others when the list opens or scrolls, so they must be
// in place before those run.
View AreaListScreen(Qor_AreaTabHandler& handler, const std::vector<Qor_AreaInfo>& areas) {
    return kit::FullScreen("Areas",
        {.onClose = Call(handler, &Qor_AreaTabHandler::OpenCloseAreaTab, false),
            .tone = Tone::Teal,
            .picture = "noto/world-map"},
        View("List").Children(
            kit::Scroller(kit::Column({.gap = kit::Gap::Medium},
                              Each(areas, [&](const Qor_AreaInfo& area) { return AreaTab(handler, area); })))
                .Stretch({0, 0, 0, TaskHeight + kit::Gap::Medium})
                .Into(handler.scrollRect),
            View("Tasks").DockBottom(TaskHeight).With<AreaTaskBoard>(areas, TaskCard),
            kit::ArrowButton("ScrollUp", 90, Call(handler, &Qor_AreaTabHandler::TopButtonClicked))
                .Anchor(Place::Top, {0, -70})
                .Into(handler.topButton),
            kit::ArrowButton("ScrollDown", -90, Call(handler, &Qor_AreaTabHandler::BottomButtonClicked))
                .Anchor(Place::Bottom, {0, TaskHeight + 100})
                .Into(handler.bottomButton)))
        .Into(handler.mainTab);
}

}  // namespace dm
