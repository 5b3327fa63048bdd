/*
 * Builds the trees of two routed popups, the low-memory panel and the loading cover. The three
 * with a dialog follow one path: the component goes on the root, one close action is made from it,
 * and that action serves both the dialog's close button and OK.
 */
#include "game/core/online_texts.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/panels/notices.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

// The button is passed after the content, so it is the dialog's last child. The content is moved
// from even when the caller passes a named view.
template <class... Views>
View Notice(const char* title, Sprite picture, const Action& close, Views&&... content) {
    return kit::Dialog(title, {.onClose = close, .picture = std::move(picture)}, std::move(content)...,
        kit::Button("OK", {.onClick = close}));
}

View Point(Sprite icon, const char* term) {
    return kit::Card(kit::Icon(std::move(icon), 110), kit::Label(term, kit::type::Body(), Place::Left).Flex());
}

}  // namespace

View TeamInfoLayout() {
    View root("TeamInfo");
    // The component has to be on `root` before `root` is moved on, since `RoutedPopup` looks it up
    // there as a `Qor_PopupView`.
    const Action close = Call(root.Add<Qor_InfoPopup>(), &Qor_PopupView::CloseClick);
    return kit::RoutedPopup(SelectPopup::Qor_InfoPopup, std::move(root),
        Notice("Teams", {}, close, Point("noto/speech-balloon", "Chat with your teammates."),
            Point("noto/red-heart", "Ask for lives, and send some back."),
            Point("noto/trophy", "Win levels to lift your team in the rankings and in team events.")));
}

View InternetConnectionLayout() {
    View root("InternetConnection");
    const Action close = Call(root.Add<Qor_InternetConnetionPopup>(), &Qor_PopupView::CloseClick);
    return kit::RoutedPopup(SelectPopup::Qor_InternetConnetionPopup, std::move(root),
        Notice("No Internet", "noto/satellite-antenna", close, kit::Label(std::string(online_texts::Offline))));
}

View Qor_LowRamPanel::Layout() {
    View root = kit::Layer("LowRamPanel", kit::AlertSorting);
    auto& panel = root.Add<Qor_LowRamPanel>();
    const Action close = Call(panel, &Qor_LowRamPanel::ClosePanel);
    // The popup has a sorting of its own, apart from the root's: 10 in `Overlay`, where the info
    // message has 0.
    return root.Children(kit::Overlay("Popup", {.onBack = close, .sorting = {SortingLayer::Overlay, 10}},
        Notice("Low Memory", "noto/mobile-phone", close,
            kit::Label("Your device is short of memory. Close some other apps to keep the game smooth.")))
            .Into(panel.detetor));
}

View LoadingScreenLayout() {
    // `THIS` is set here, while the node is still hidden, and not by the component itself. The
    // `CanvasGroup` is required: `OnEnable` and `Hide` fade the cover through it.
    return kit::Shield(kit::color::Shade.WithAlpha(0.85f))
        .Named("LoadingScreen")
        .Hidden()
        .With<Canvas>(Sorting{SortingLayer::superLayer, 100})
        .With<CanvasGroup>()
        .With<Qor_LoadingScreen>()
        .Into(Qor_LoadingScreen::THIS)
        .Children(kit::Bobbing(kit::Flipbook(kit::Dishes(), 280, 0.4f).At(0, 90), {0, 30}, 1),
            kit::Label("Loading...", kit::type::Title()).At(0, -140));
}

}  // namespace dm
