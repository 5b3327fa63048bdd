/*
 * Asks the Google or Apple service for an account and reduces the answer to one identity string,
 * which the sign-in flow then binds to a user id. A failure is logged and returned as no identity,
 * so the caller sees no exception. For staff, a configured identity takes the provider's place.
 */
#include "game/backend/account/sign_in.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/settings.hpp"
#include "services/sign_in/sign_in_service.hpp"

namespace dm {

Task<std::optional<std::string>> Qor_GoogleSignManager::SignInWithGoogle() {
    // This path returns before any profile data is stored, and UserID keeps its value.
    if (CheckStaff_STORE::Check_Staff_PC()) co_return Setting("TempUseremailID");
    // No toast is shown here; the sign-in flow reports the missing identity as a failed login.
    if (Qor_InternetConnection::IsInternetOff()) co_return std::nullopt;

    LogInfo("GoogleSign Log: Calling SignIn");
    const std::string& webClientId = Setting(Device::Get().IsIos() ? "webClientId_iOS" : "webClientId_Android");
    const Task<SignInAccount> signIn = SignInService::Get().SignIn(SignInProvider::Google, webClientId);
    // Waits for the end without taking the result, so that a fault can be checked below instead of
    // being thrown from here.
    co_await signIn.Settled();
    if (signIn.IsFaulted()) {
        Qor_DebugFile::DebugMsgWithColor("Task Has Problem : " + signIn.ErrorText());
        co_return std::nullopt;
    }

    const SignInAccount& account = signIn.Result();
    SPrefs::SetInt(Qor_DBKeys::AvtarKey, 0);
    // An account without a picture or a name leaves the stored one as it was.
    if (!account.pictureUrl.empty()) SPrefs::SetString(Qor_DBKeys::GoogleProfileUrl, account.pictureUrl);
    if (!account.displayName.empty()) SPrefs::SetString(Qor_DBKeys::Login_UserName, account.displayName);
    Qor_CurrentUser::User()->EmailId = account.email;
    // An empty address is still returned as an identity; the id binding rejects it with an
    // exception, and the flow then logs the player out.
    co_return UserID = account.email;
}

void Qor_GoogleSignManager::SignOut() {
    // There is no return after the toast: the call below checks the connection again and does
    // nothing offline.
    if (Qor_InternetConnection::IsInternetOff()) Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    SignOutFromGoogle();
}

void Qor_GoogleSignManager::SignOutFromGoogle() {
    if (!Qor_InternetConnection::IsInternetOff() && !CheckStaff_STORE::Check_Staff_PC())
        SignInService::Get().SignOut(SignInProvider::Google);
}

Task<std::optional<std::string>> Qor_MyAppleSignIn::SignInWithApple() {
    if (CheckStaff_STORE::Check_Staff_PC()) co_return Setting("TempUserId");

    const Task<SignInAccount> signIn = SignInService::Get().SignIn(SignInProvider::Apple);
    co_await signIn.Settled();
    // The identity here is the provider's user id, not an e-mail address as with Google.
    if (signIn.Succeeded()) co_return signIn.Result().userId;
    Qor_DebugFile::DebugNormalMsg("Error Login : " + signIn.ErrorText());
    co_return std::nullopt;
}

}  // namespace dm
