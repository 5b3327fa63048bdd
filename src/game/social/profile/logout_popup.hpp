#pragma once

#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Text;

/// Asks before the player signs out. The stored user id and the rest of the device's state stay.
class Qor_ExitPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_ExitPopup> THIS;

    void LogOutClick();
    void NoClick() { CloseClick(); }

    void Awake() override { THIS = this; }
};

/// Shows the player's country, fitted to its box, each time it is shown.
class Qor_SetCurrentCountry : public Component {
public:
    /// Either may be none.
    Ref<Text> richText, plainText;

    void SetCountry();

    void OnEnable() override { SetCountry(); }
};

}  // namespace dm
