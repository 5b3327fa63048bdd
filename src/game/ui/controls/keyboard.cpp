#include "game/ui/controls/keyboard.hpp"

#include "services/device/system_ui.hpp"

namespace dm {

void Qor_TouchKeyBoardManager::Awake() {
    if (!instance) instance = this;
}

void Qor_TouchKeyBoardManager::OpenTouchKeyBoard(InputEnd onInputEnd) {
    if (!std::exchange(isKeyBoardOpen, true)) StartRoutine(Ask(std::move(onInputEnd)));
}

Routine Qor_TouchKeyBoardManager::Ask(InputEnd onInputEnd) {
    constexpr int CharacterLimit = 500;
    const SystemUi::KeyboardResult result = co_await SystemUi::OpenKeyboard(oldString, CharacterLimit);
    const bool entered = result.done && !result.text.empty();
    isKeyBoardOpen = false;
    if (!entered) oldString = result.text;
    CallIfSet(onInputEnd, entered, entered ? result.text : std::string());
}

}  // namespace dm
