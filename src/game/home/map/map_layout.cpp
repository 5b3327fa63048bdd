/*
 * Builds the popup that asks before quitting and stores it in the controller's ExitPanel, which
 * OpenCloseExitPanel shows and hides. Closing the popup and pressing Stay share one action, while
 * Exit goes to ExitGame, which may show an ad first.
 */
#include "game/home/map/map_layout.hpp"

#include "game/home/map/level_scene_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {

View ExitPopup(Qor_LevelSceneController& controller) {
    const Action stay = Call(controller, &Qor_LevelSceneController::OpenCloseExitPanel, false);
    return kit::Popup("Leaving?", {.onClose = stay, .picture = "noto/crying-cat"},
        kit::Label("Do you want to exit the game?"),
        kit::Row({.gap = kit::Gap::Medium},
            kit::Button("Exit", {.tone = kit::Tone::Red,
                                    .size = {360, 140},
                                    .onClick = Call(controller, &Qor_LevelSceneController::ExitGame)}),
            kit::Button("Stay", {.size = {360, 140}, .onClick = stay})))
        .Into(controller.ExitPanel);
}

}  // namespace dm
