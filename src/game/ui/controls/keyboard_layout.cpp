/*
 * Builds the editor's message panel and connects its field, popup and buttons to the keyboard
 * component.
 */
#include "engine/ui/text_field.hpp"
#include "game/ui/controls/keyboard.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"

namespace dm {

View KeyboardLayout() {
    using namespace kit;
    View root = Layer("Keyboard", AlertSorting);
    auto& keyboard = root.Add<Qor_TouchKeyBoardManager>();
    // Shared by the popup's close and the Cancel button: a panel closed without this call would
    // leave the keyboard marked as open, and later requests would be ignored.
    const Action cancel = Call(keyboard, &Qor_TouchKeyBoardManager::CanclePCPressed);
    return root.Children(Popup("Chat", {.onClose = cancel, .tone = Tone::Teal},
        InputField("Type a message", 500).Named("KeyboardField").Size(860, 240).Into(keyboard.inputField),
        Row({.gap = Gap::Medium}, kit::Button("Cancel", {.tone = Tone::Red, .size = {400, 140}, .onClick = cancel}),
            kit::Button(
                "Send", {.size = {400, 140}, .onClick = Call(keyboard, &Qor_TouchKeyBoardManager::EnterPCPressed)})))
            .Into(keyboard.pcKeyBoard));
}

}  // namespace dm
