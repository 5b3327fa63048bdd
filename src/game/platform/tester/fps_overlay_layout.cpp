#include "game/platform/layouts.hpp"
#include "game/platform/tester/fps_overlay.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View FpsOverlayLayout() {
    View layer = kit::Layer("FPS", {SortingLayer::System, 0});
    auto& fps = layer.Add<Qor_HUDFPS>();
    // In the strip along the top edge, above the bars' pills and titles, where it covers nothing to tap or read.
    return layer.Children(kit::Label("", kit::type::Small(), Place::Top)
            .Named("FPS Text")
            .Size(180, 36)
            .Pin(Place::Top, {0, 0})
            .Into(fps.FPStext));
}

}  // namespace dm
