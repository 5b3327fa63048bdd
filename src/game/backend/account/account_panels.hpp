#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Text;

/// The one sign-in popup, which every feature that needs an account opens. Signed in, it shows the player's id.
class Qor_CommonLoginPopup : public Component {
public:
    static inline Ref<Qor_CommonLoginPopup> instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> googleloginBtn, iosloginBtn;
    Ref<Text> googleLoginText, iosLoginText, message;

    void ShowPanel();
    void HidePanel() { detector->SetActive(false); }
    void GoogleLoginBtnClick();
    void SignInWithAppleButtonPressed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Any sign-in or sign-out closes the popup, and its labels follow.
    void OnLoginStatusChange();
    void SetView();
};

/// Confirms a sign-in whose sync has succeeded.
class Qor_SignInSuccessPopup : public Component {
public:
    static inline Ref<Qor_SignInSuccessPopup> Instance;

    Ref<Qor_PopOnOffHelper> detector;

    /// Runs once, when the player confirms.
    void SetCloseOkAction(Action action) { CloseOkAction = std::move(action); }
    void ShowMenu() { detector->SetActive(true); }
    void HideMenu() { detector->SetActive(false); }
    void OnClick();

    void Awake() override { Instance = this; }

private:
    Action CloseOkAction;
};

/// Tells the player that the account is in use elsewhere.
class Qor_MultipleSessionPopupUI : public Component {
public:
    static inline Ref<Qor_MultipleSessionPopupUI> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> logoutNotAllowedText, logoutAllowedText, closeButton;

    /// Where a logout is not allowed, the popup waits for `OnCheckForOpenPopup` and its OK only closes it.
    void OnOpenPopup(Action onOk, bool logoutAllowed);
    void OnCheckForOpenPopup();
    void OnButtonClick_OK();
    void Close() { detector->SetActive(false); }

    void Awake() override;

private:
    bool isMultipleSessions = false, isLogoutAllowed = false;
    Action actionToCallOnOk;
};

/// Slides in from below to invite a signed-out player to sign in.
class Qor_SignInWithGoogleLevelPanel : public Component {
public:
    static inline Ref<Qor_SignInWithGoogleLevelPanel> instance;

    Ref<Node> Panel;

    bool CanOpenPopUp() const;
    void OpenPanel();
    void ClosePanel();
    void OnSignInButtonClick();

    void Awake() override;

private:
    Tween Slide(float from, float to);

    bool isPanelOn = false;
    Tween tweener;
};

}  // namespace dm
