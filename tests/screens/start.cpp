#include "driver/screens.hpp"
#include "game/core/persistent.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/install.hpp"
#include "game/start/loading_tips.hpp"
#include "game/start/start_layout.hpp"
#include "game/start/start_scenes.hpp"

namespace dm::driver {
namespace {

/// As the first start shows it, over the start's picture, or, `again`, as a start from within the game shows it.
void ShowLoadingScreen(bool again) {
    Node& scene = World::Get().Add(View("Loading"));
    if (!again) scene.Add(StartPicture());
    InstallLoadingScreen(scene);
    Find<Qor_StartSceneController>().DestroyComponent();
    Find<Qor_StartSceneController>().SetEnabled(false);
    Find<Qor_LoadingTipFillComponent>().SetRandomTip(false);
    Find<Qor_LoadingTipFillComponent>().SetLoadingPercentageText(0.7f);
    for (const auto& lasting : scene.GetAllInChildren<Qor_DDOL>()) lasting->SetEnabled(false);
}

const Screen loading("loading", Scene::Home, [] { ShowLoadingScreen(false); });
const Screen loadingAgain("loading_again", Scene::Home, [] { ShowLoadingScreen(true); });

const Screen loadingLogo("loading_logo", Scene::Home, [] { Qor_SceneController::instance->ShowLoadingForAreaLoad(); });

}  // namespace
}  // namespace dm::driver
