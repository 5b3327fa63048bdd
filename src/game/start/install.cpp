#include "game/start/install.hpp"

#include "engine/assets/data.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/loading_tips.hpp"
#include "game/start/start_layout.hpp"
#include "game/start/start_scenes.hpp"

namespace dm {

void InstallSceneController(Node& parent) {
    View layer = SceneControllerLayer();
    auto& controller = *layer.GetNode().Get<Qor_SceneController>();
    controller.minloadingTimeForGameplay = 0.6f;
    controller.minloadingTimeForOther = 0.25f;
    parent.Add(std::move(layer));
}

void InstallInitialScene(Node& scene) {
    scene.Add(StartPicture());
    scene.Add(SplashLayer());
}

void InstallLoadingScreen(Node& scene) {
    View layer = LoadingScreenLayer();
    auto& tips = *layer.GetNode().Get<Qor_LoadingTipFillComponent>();
    tips.loadingTipsDataBefore20 = LoadData<Qor_LoadingTipsData>("start/early_tips");
    tips.loadingTipsDataAfter20 = LoadData<Qor_LoadingTipsData>("start/later_tips");
    // Full once the next scene is asked for: the waits around it are the start's own, and the bar need not add one.
    layer.GetNode().Get<Qor_StartSceneController>()->loadingTime = 0;
    scene.Add(std::move(layer));
}

}  // namespace dm
