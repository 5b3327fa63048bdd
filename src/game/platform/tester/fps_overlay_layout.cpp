#include "game/platform/layouts.hpp"
#include "game/platform/tester/fps_overlay.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View FpsOverlayLayout() {
    // Over every page and bar, under every popup, whose title it would otherwise cross.
    View layer = kit::Layer("FPS", {SortingLayer::UI, kit::PopupSorting.order - 1});
    auto& fps = layer.Add<Qor_HUDFPS>();
    // Each scene gives it its place as it comes in.
    return layer.Children(kit::Label("", kit::type::Small()).Named("FPS Text").Size(110, 34).Into(fps.FPStext));
}

}  // namespace dm
