#pragma once

#include <string>
#include <string_view>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class CanvasGroup;
class Text;

/// The box of the toast. Activating it plays it once, after which it deactivates itself.
class Qor_ToastMessage : public Component {
public:
    Ref<Text> message;
    Ref<CanvasGroup> canvasgroup;

    void SetMessage(std::string value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SizeFitter();
};

/// The one toast of the program.
class Qor_ToastMessageController : public Component {
public:
    static constexpr std::string_view NO_TEAM_TOAST_MESSAGE = "You are not the part any of Team!";
    static inline Ref<Qor_ToastMessageController> THIS;
    /// Optional: another text for a message, or the empty text to leave it to its term.
    static inline std::function<std::string(std::string_view)> lookUp;

    Ref<Qor_ToastMessage> toastMessage;

    /// Shows `message`, translated if it is a term. While a toast shows, this replaces its text but not its schedule.
    static void ShowToastMessage(std::string_view message);

    void Awake() override;
};

namespace Qor_GameUtilities {
/// Whether the player is online and signed in; if not, a toast says which.
bool CanDoOnlineAction();
/// Whether the device is offline, in which case a toast says so.
bool RefusedOffline();
}  // namespace Qor_GameUtilities

namespace ui_hooks {
/// Asks for a screen by `hook`. Where no screen is there to answer it, a toast says that it is coming soon.
void Want(Event<>& hook);
}  // namespace ui_hooks

}  // namespace dm
