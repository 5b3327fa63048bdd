/*
 * Runs the account popups: the sign-in popup, the confirmation after it, the notice of a second
 * session, and the panel that invites a player to sign in. The invitation only opens the sign-in
 * popup, whose buttons start the provider flows. Login and logout events then close the popup and
 * refresh its labels, and a login also slides the invitation away.
 */
#include "game/backend/account/account_panels.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using namespace Qor_CommonSigninManager;
using Qor_GameUtilities::IsInternetOff;
using Qor_GameUtilities::IsLoggedIn;

constexpr float SlideSeconds = 0.4f;

// Offline, the player gets a toast whether signed in or not. Online and signed in, a press does
// nothing, so the button that shows the id is harmless to press.
void StartIfSignedOut(void (*signIn)()) {
    if (IsInternetOff())
        Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    else if (!IsLoggedIn())
        signIn();
}

}  // namespace

void Qor_CommonLoginPopup::Awake() {
    if (!instance) instance = this;
    // OnDisable leaves this subscription in place, unlike those for login and logout.
    ui_hooks::signInWanted.Add(*this, &Qor_CommonLoginPopup::ShowPanel);
}

void Qor_CommonLoginPopup::OnEnable() {
    Qor_GameDelegates::onLogin.Add(*this, &Qor_CommonLoginPopup::OnLoginStatusChange);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_CommonLoginPopup::OnLoginStatusChange);
}

void Qor_CommonLoginPopup::OnDisable() {
    Qor_GameDelegates::onLogin.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
}

void Qor_CommonLoginPopup::ShowPanel() {
    SetView();
    detector->SetActive(true);
}

void Qor_CommonLoginPopup::OnLoginStatusChange() {
    HidePanel();
    SetView();
}

void Qor_CommonLoginPopup::SetView() {
    if (IsLoggedIn()) {
        // Any stored type other than AppleLogin counts as Google. Only that provider's button
        // stays, and its label carries the id.
        const bool apple = SPrefs::GetString(WihchLoginType) == AppleLogin;
        googleloginBtn->SetActive(!apple);
        iosloginBtn->SetActive(apple);
        (apple ? iosLoginText : googleLoginText)->SetPlain("ID:" + Qor_FirebaseUniqueIDManager::LocalUniqueID());
        message->SetTerm("You are signed in. Your progress follows you to any device.");
        return;
    }
    googleloginBtn->SetActive(true);
    iosloginBtn->SetActive(!Device::Get().IsAndroid());
    googleLoginText->SetTerm("Sign in with Google");
    iosLoginText->SetTerm("Sign In with Apple ID");
    message->SetTerm("Keep your progress safe, join a team and play on any device!");
}

void Qor_CommonLoginPopup::GoogleLoginBtnClick() {
    StartIfSignedOut(GoogleSignin);
}

void Qor_CommonLoginPopup::SignInWithAppleButtonPressed() {
    StartIfSignedOut([] {
        LogInfo("ApppleLoginBtnClick :: ");
        AppleSignin();
    });
}

void Qor_SignInSuccessPopup::OnClick() {
    // The action is taken out before it runs, so a second click cannot repeat it. HideMenu
    // follows, so a popup that the action reopens is hidden again.
    CallIfSet(std::exchange(CloseOkAction, {}));
    HideMenu();
}

void Qor_MultipleSessionPopupUI::Awake() {
    if (!Instance) Instance = this;
}

void Qor_MultipleSessionPopupUI::OnOpenPopup(Action onOk, bool logoutAllowed) {
    actionToCallOnOk = std::move(onOk);
    isLogoutAllowed = logoutAllowed;
    // Marks a notice as pending. If logout is not allowed it stays so until OnCheckForOpenPopup is
    // called; a further call before then replaces the action and the mode.
    isMultipleSessions = true;
    if (logoutAllowed) OnCheckForOpenPopup();
}

void Qor_MultipleSessionPopupUI::OnCheckForOpenPopup() {
    // Clearing the flag here shows each notice once, however often the check is made.
    if (!std::exchange(isMultipleSessions, false)) return;
    logoutNotAllowedText->SetActive(!isLogoutAllowed);
    logoutAllowedText->SetActive(isLogoutAllowed);
    // Without a logout there is no close button, and OK is the way out.
    closeButton->SetActive(isLogoutAllowed);
    detector->SetActive(true);
}

void Qor_MultipleSessionPopupUI::OnButtonClick_OK() {
    if (isLogoutAllowed) CallIfSet(actionToCallOnOk);
    Close();
}

void Qor_SignInWithGoogleLevelPanel::Awake() {
    if (!instance) instance = this;
    Qor_GameDelegates::onLogin.Add(*this, &Qor_SignInWithGoogleLevelPanel::ClosePanel);
}

bool Qor_SignInWithGoogleLevelPanel::CanOpenPopUp() const {
    return !isPanelOn && !IsInternetOff() && !IsLoggedIn();
}

void Qor_SignInWithGoogleLevelPanel::OpenPanel() {
    if (!CanOpenPopUp()) return;
    isPanelOn = true;
    Panel->SetActive(true);
    // The panel starts its own height below its resting place: one 600 high moves from -600 to 0.
    Slide(-Panel->Size().y, 0);
}

void Qor_SignInWithGoogleLevelPanel::ClosePanel() {
    // The flag drops at once, so a second call does nothing, but the node stays active until the
    // slide has ended. A login with the panel closed also stops here.
    if (std::exchange(isPanelOn, false)) Slide(0, -Panel->Size().y).OnComplete([this] { Panel->SetActive(false); });
}

Tween Qor_SignInWithGoogleLevelPanel::Slide(float from, float to) {
    // The running slide is ended first, or two tweens would move the same panel.
    tweener.Kill();
    Panel->SetAnchoredPosition({0, from});
    return tweener = tween::MoveAnchored(Panel, {0, to}, SlideSeconds).OwnedBy(*this);
}

void Qor_SignInWithGoogleLevelPanel::OnSignInButtonClick() {
    // Needs the sign-in popup to have run its Awake, which sets the instance.
    Qor_CommonLoginPopup::instance->ShowPanel();
}

}  // namespace dm
