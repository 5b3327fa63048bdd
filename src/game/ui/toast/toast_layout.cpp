#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// Above every popup and its shade, the notices that come at any time and the loading screens.
constexpr Sorting ToastSorting{SortingLayer::Overlay, 1000};

}  // namespace

View ToastLayout() {
    View root = kit::Layer("Toast", ToastSorting);
    auto& controller = root.Add<Qor_ToastMessageController>();
    View box = kit::Plate(kit::look::Notice()).Named("Box").Hidden();
    auto& toast = box.Add<Qor_ToastMessage>();
    return root.Children(box.With<CanvasGroup>()
            .Into(toast.canvasgroup)
            .Into(controller.toastMessage)
            .Children(kit::Label("", kit::type::Light(46)).Into(toast.message)));
}

}  // namespace dm
