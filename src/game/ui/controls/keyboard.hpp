#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.hpp"

namespace dm {

/// Asks for a message on the device's keyboard. What was typed before a cancel comes back at the next opening.
class Qor_TouchKeyBoardManager : public Component {
public:
    /// Whether a text was entered, and that text.
    using InputEnd = std::function<void(bool, const std::string&)>;

    static inline Ref<Qor_TouchKeyBoardManager> instance;

    /// Ignored while the keyboard is open.
    void OpenTouchKeyBoard(InputEnd onInputEnd);

    void Awake() override;

private:
    Routine Ask(InputEnd onInputEnd);
    void EnterPressed(const InputEnd& onInputEnd, const std::string& text);
    /// What was typed comes back at the next opening.
    void MessageCancled(const InputEnd& onInputEnd, const std::string& text);

    bool isKeyBoardOpen = false;
    std::string oldString;
};

}  // namespace dm
