#include "game/platform/layouts.hpp"
#include "game/platform/tester/fps_overlay.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View FpsOverlayLayout() {
    View layer = kit::Layer("FPS", {SortingLayer::System, 0});
    auto& fps = layer.Add<Qor_HUDFPS>();
    return layer.Children(kit::Label("", kit::type::Small(), Place::Left)
            .Named("FPS Text")
            .Size(180, 48)
            .Pin(Place::TopLeft, {16, -4})
            .Into(fps.FPStext));
}

}  // namespace dm
