/*
 * Collects one typed message at a time and hands it to the caller's callback. Opening sets a flag,
 * stores the callback and goes to the device's keyboard or the editor's panel. Either path ends in
 * one of two methods that clear the flag and use the callback up.
 */
#include "game/ui/controls/keyboard.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/text_field.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/device/device.hpp"
#include "services/device/system_ui.hpp"

namespace dm {

void Qor_TouchKeyBoardManager::Awake() {
    if (!instance) instance = this;
}

void Qor_TouchKeyBoardManager::OpenTouchKeyBoard(InputEnd callback) {
    // Sets the flag and tests its old value at once. A second caller's callback is dropped without
    // being called.
    if (std::exchange(isKeyBoardOpen, true)) return;
    onInputEnd = std::move(callback);
    if (!Device::Get().IsEditor() || !pcKeyBoard) return void(StartRoutine(Ask()));
    inputField->SetText(oldString);
    pcKeyBoard->SetActive(true);
    inputField->Focus();
}

Routine Qor_TouchKeyBoardManager::Ask() {
    constexpr int CharacterLimit = 500;
    const SystemUi::KeyboardResult result = co_await SystemUi::OpenKeyboard(oldString, CharacterLimit);
    // An empty text counts as a cancel even when the player confirmed it.
    if (result.done && !result.text.empty())
        EnterPressed(result.text);
    else
        MessageCancled(result.text);
}

void Qor_TouchKeyBoardManager::EnterPCPressed() {
    // A press after the keyboard has closed must not end it twice.
    if (!isKeyBoardOpen) return;
    pcKeyBoard->SetActive(false);
    EnterPressed(inputField->GetText());
}

void Qor_TouchKeyBoardManager::CanclePCPressed() {
    if (!isKeyBoardOpen) return;
    pcKeyBoard->SetActive(false);
    MessageCancled(inputField->GetText());
}

void Qor_TouchKeyBoardManager::EnterPressed(const std::string& text) {
    isKeyBoardOpen = false;
    // The callback may open the keyboard again.
    CallIfSet(std::exchange(onInputEnd, {}), true, text);
}

void Qor_TouchKeyBoardManager::MessageCancled(const std::string& text) {
    oldString = text;
    isKeyBoardOpen = false;
    CallIfSet(std::exchange(onInputEnd, {}), false, std::string());
}

}  // namespace dm
