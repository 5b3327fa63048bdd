/*
 * Builds the loader's canvas with a hidden dark shield that holds the rays, the dishes and the
 * label. The controller sits on the root, outside `loadingObj`, so hiding the shield leaves the
 * controller's own node active.
 */
#include "game/ui/loader/loader_layout.hpp"

#include "game/ui/fitting/screen_fit.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/loader/loader.hpp"

namespace dm {

View LoaderLayout() {
    View root = View("Loader").Stretch().With<Canvas>().With<Qor_GetCameraForcanvas>();
    auto& loader = root.Add<Qor_LoaderController>();
    return root.Children(kit::Shield(kit::color::Shade.WithAlpha(0.8f))
            .Hidden()
            .Into(loader.loadingObj)
            .Children(kit::Rays(520).At(0, 100),
                kit::Bobbing(kit::Flipbook(kit::Dishes(), 260, 0.4f).At(0, 100), {0, 24}, 1.2f),
                kit::Label("", kit::type::Strong()).Size(900, 140).At(0, -180).Into(loader.loadingString)));
}

}  // namespace dm
