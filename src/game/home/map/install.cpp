/*
 * Puts the map feature into the home scene: the controller, its exit popup and gift panel, and two
 * steps of the start sequence. The controller is added first, because both layouts bind their
 * buttons to it and are handed its references.
 */
#include "game/home/map/install.hpp"

#include "engine/assets/data.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/home/hearts/hearts_layout.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/home/map/map_layout.hpp"
#include "game/home/map/start_steps.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallMap(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Map");
    auto& controller = feature.Add<Qor_LevelSceneController>(LoadData<WelcomeBack>("home/welcome_back"));
    feature.Add(ExitPopup(controller));
    feature.Add(LivesGift("Welcome Back!", controller.blackBG, controller.welcomePanelParent, controller.amountText,
        Call(controller, &Qor_LevelSceneController::WelcomeRewardCollcet)));
    home.AddStartStep(feature.Add<Qor_UpdateRewardAnimation>(), StartOrder::UpdateReward);
    home.AddStartStep(feature.Add<Qor_FirstTimeLoginRewardAnimation>(), StartOrder::UpdateReward);
    // Tied to the feature node. The current level is looked up when the event is raised, not when
    // the handler is added.
    Qor_ShowPlayPopup::onShowPlayPopUp.Add(
        feature, [] { LevelEnterButton::StartLevel(LevelEnterButton::GetCurrentLevel()); });
}

}  // namespace dm
