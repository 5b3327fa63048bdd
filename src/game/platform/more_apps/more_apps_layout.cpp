/*
 * Builds the views of the list of other games: the popup, the side button that opens it, a titled
 * section and a single game's card. The functions that own a component add it first, then use Into
 * to hand it the nodes it will work on. The popup starts without sections; they are added under
 * _spawnParent once the list has been read, and each section adds its own cards in the same way.
 */
#include "game/platform/layouts.hpp"
#include "game/platform/more_apps/more_apps_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View MoreAppsLayout() {
    View root = View("More Games").Stretch();
    auto& popup = root.Add<Qor_MoreAppsPopup>();
    // The loading column is a sibling of the scroller, not a child of its column, so it can be
    // switched on and off without touching the sections.
    return root.Children(kit::FullScreen("More Games",
        {.onClose = Call(popup, &Qor_MoreAppsPopup::HidePopup),
            .tone = kit::Tone::Purple,
            .picture = "noto/video-game"},
        View("Games").Children(kit::Scroller(kit::Column({.gap = kit::Gap::Large}).Into(popup._spawnParent)).Stretch(),
            kit::Column(
                {}, kit::Spinning(kit::Icon("noto/doughnut", 180), 2), kit::Label("Loading...", kit::type::Heading()))
                .Width(600)
                .Into(popup.Loader)))
            .Into(popup.panelDetetor));
}

View MoreAppsSideButton() {
    View view = kit::SideButton("Games", "noto/video-game", {});
    view.GetNode().Get<Button>()->onClick.Add(
        view.Add<Qor_MoreAppsButton>(), &Qor_MoreAppsButton::OnMoreAppButtonClick);
    return view;
}

View MoreAppsSectionLayout() {
    View view = kit::Column({});
    auto& section = view.Add<Qor_MoreItemSection>();
    // The title stays blank until Qor_MoreItemSection::Init takes it from the first game.
    return view.Children(kit::Label("", kit::type::Heading()).Height(80).Into(section._titleText),
        kit::Grid(3, {}).Into(section._spawnParent));
}

View MoreAppsItemLayout() {
    View view = kit::Plate(kit::look::Card()).Named("Game").Size(310, 380);
    auto& item = view.Add<Qor_MoreItemView>();
    return kit::Tappable(
        view.Children(kit::Plate(kit::look::Well())
                          .Size(250)
                          .Pin(Place::Top, {0, -kit::Gap::Medium})
                          .Children(kit::Icon({}, 226).Into(item._iconImage)),
            kit::Label("", kit::type::Heading(38)).DockBottom(76, 20).StretchX(16, 16).Into(item._nameText)),
        Call(item, &Qor_MoreItemView::OnIconClick));
}

}  // namespace dm
