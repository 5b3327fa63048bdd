#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class TextField;

/// Asks for a message on the device's keyboard, or in the editor on a panel of the game's own. What was typed before
/// a cancel comes back at the next opening.
class Qor_TouchKeyBoardManager : public Component {
public:
    /// Whether a text was entered, and that text.
    using InputEnd = std::function<void(bool, const std::string&)>;

    static inline Ref<Qor_TouchKeyBoardManager> instance;

    /// The editor's stand-in for the device's keyboard, and its field.
    Ref<Qor_PopOnOffHelper> pcKeyBoard;
    Ref<TextField> inputField;

    /// Ignored while the keyboard is open.
    void OpenTouchKeyBoard(InputEnd callback);
    // The buttons of the editor's panel.
    void EnterPCPressed();
    void CanclePCPressed();

    void Awake() override;

private:
    Routine Ask();
    void EnterPressed(const std::string& text);
    /// What was typed comes back at the next opening.
    void MessageCancled(const std::string& text);

    bool isKeyBoardOpen = false;
    std::string oldString;
    InputEnd onInputEnd;
};

}  // namespace dm
