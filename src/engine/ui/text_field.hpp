#pragma once

#include <string>

#include "base/event.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

class Text;
enum class Key;

/// One line that the player types. A tap gives it the focus; Enter, or a press elsewhere, takes it away. Tab hands
/// the focus, and what is typed after it, to the `next` field, or else to the next field shown below it in the form.
class TextField : public Component, public PressHandler {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// A child of the label's node.
    Ref<Node> caret;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    /// Shows a dot for each letter, as a password's line does.
    bool hidden = false;
    Ref<TextField> next;
    Event<std::string> onValueChanged, onSubmit;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void Update() override;
    void OnDisable() override { Blur(); }

private:
    /// What was typed in this frame, up to a tab; the rest goes to the next field.
    void Take(std::string_view typed);
    Ref<TextField> Following() const;
    void Insert(std::string_view text);
    void Edit(Key key);
    void Changed();

    std::u32string text_;
    size_t caretIndex_ = 0;
};

}  // namespace dm
