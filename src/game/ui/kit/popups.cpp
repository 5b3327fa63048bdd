/*
 * Builds the trees that popups share: a layer with a hidden panel, its dark cover, and the
 * component that opens and closes them. `Overlay` is the base, and `FullScreen` hands it a page.
 * `RoutedPopup` goes another way: it completes a root that brings its own `Qor_PopupView`.
 */
#include "game/ui/kit/popups.hpp"

#include "engine/ui/button.hpp"
#include "game/ui/popups/back_key.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm::kit {
namespace {

constexpr float BackdropAlpha = 0.78f;

}  // namespace

View Overlay(std::string name, const OverlayStyle& style, View&& panel) {
    View body("Panel");
    auto& pop = body.Add<Qor_IN_OUT_Pop>();
    pop.popUpAnimationType = style.animation;
    pop.BGEndAplhaValue = BackdropAlpha;

    View detector("Detector");
    auto& helper = detector.Add<Qor_PopOnOffHelper>();
    helper.instance = pop;
    helper.OnTryClose = style.onBack;

    // The cover starts at alpha 0, and `pop` holds 0.78 as its end value, the alpha that
    // `Backdrop` has from the start.
    return Layer(std::move(name), style.sorting)
        .Children(detector.Hidden(), Shield(color::Shade.WithAlpha(0)).Hidden().Into(pop.BlackBG),
            body.Stretch().Hidden().Children(panel));
}

View Backdrop() {
    return Shield(color::Shade.WithAlpha(BackdropAlpha));
}

View FullScreen(const std::string& title, const FrameStyle& style, View&& content) {
    return Overlay(title, {style.onClose, PopUpAnimationType::SLIDE_ANIMATION}, Page(title, style, std::move(content)));
}

View RoutedPopup(SelectPopup id, View&& root, View&& panel) {
    // Taken before `root` is built up, as the backdrop's tap and the back key both end in this
    // component's `CloseClick`.
    Qor_PopupView& popup = *root.GetNode().Get<Qor_PopupView>();
    View backdrop = Backdrop().With<CanvasGroup>().Into(popup.Background);
    backdrop.Add<dm::Button>().onClick.Add(popup, &Qor_PopupView::CloseClick);
    return root.Stretch()
        .Hidden()
        .With<Canvas>(PopupSorting)
        .With<Routed>(id)
        .With<Qor_BackButtonClosablePopUp>(Call(popup, &Qor_PopupView::CloseClick))
        .Children(backdrop, View("Popup").Stretch().Into(popup.Popup).Children(panel));
}

}  // namespace dm::kit
