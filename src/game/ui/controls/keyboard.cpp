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
    if (result.done && !result.text.empty())
        EnterPressed(onInputEnd, result.text);
    else
        MessageCancled(onInputEnd, result.text);
}

void Qor_TouchKeyBoardManager::EnterPressed(const InputEnd& onInputEnd, const std::string& text) {
    isKeyBoardOpen = false;
    CallIfSet(onInputEnd, true, text);
}

void Qor_TouchKeyBoardManager::MessageCancled(const InputEnd& onInputEnd, const std::string& text) {
    oldString = text;
    isKeyBoardOpen = false;
    CallIfSet(onInputEnd, false, std::string());
}

}  // namespace dm
