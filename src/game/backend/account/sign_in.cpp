#include "game/backend/account/sign_in.hpp"

#include "base/run_end.hpp"
#include "engine/text/translation.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::Qor_CommonSigninManager {
namespace {

struct Provider {
    const char *platformKey, *loginType;
    Task<std::optional<std::string>> (*signIn)();
    MiscEvents successEvent;
};

constexpr float SettleSeconds = 2;

bool _isLoginInProcess = false;
/// A flow that the run left on the provider's sheet never ends, and holds up none of the next run's.
const bool forgets = RunEnd::Forget([] {
    _isLoginInProcess = false;
    Qor_GoogleSignManager::UserID.clear();
});

void ShowOverlay() {
    Qor_LoaderController::THIS->SetDynamicText(Translate("Signing in..."));
    Qor_LoaderController::THIS->On();
}

/// False when the player backed out or the provider failed; a failed id step throws.
Task<bool> SignIn(Provider provider) {
    ShowOverlay();
    const std::optional<std::string> identity = co_await provider.signIn();
    if (!identity) co_return false;
    // The overlay has timed out if the player took long over the provider's sheet.
    ShowOverlay();

    // These steps are one frame, so no kill leaves the player logged in under a wrong id or with another's progress.
    const Qor_UniqueIDResult result =
        co_await Qor_FirebaseUniqueIDManager::ConfigureLoginWithUniqueID(provider.platformKey, *identity);
    const Ref<Qor_SaveUserDataScript> save = Qor_SaveUserDataScript::THIS;
    if (result.isFoundNewUniqueID) save->SetDefaultValues();
    save->HoldWritesUntilSynced();
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString(WihchLoginType, provider.loginType);

    if (CheckStaff_STORE::Check_Staff_PC())
        SPrefs::SetInt(Qor_DBKeys::AvtarKey, 0);
    else
        co_await RealSeconds(SettleSeconds);
    Report::Misc(provider.successEvent, EventAction::success);
    Attempt("", [] {
        userRecordDue();
        Qor_GameDelegates::RaiseOnLogin();
    });
    co_await save->DataSyncNew(result.newUniqueID, true);
    co_return true;
}

Task<> Run(Provider provider) {
    if (std::exchange(_isLoginInProcess, true)) co_return;
    const Task<bool> flow = SignIn(provider);
    co_await flow.Settled();
    _isLoginInProcess = false;
    Qor_LoaderController::THIS->Off();

    if (flow.IsFaulted()) {
        LogError("FirebaseUniqueIDManager :: errror : {}", flow.ErrorText());
        Qor_GameUtilities::SetLogout();
    }
    if (flow.IsFaulted() || !flow.Result()) Qor_ToastMessageController::ShowToastMessage("Log In Failed!");
    Qor_GameDelegates::RaiseOnUserProfileChange();
}

}  // namespace

void GoogleSignin() {
    Run({"GOOGLE", GoogleLogin, Qor_GoogleSignManager::SignInWithGoogle, MiscEvents::googlelogin});
}

void AppleSignin() {
    Run({"APPLE", AppleLogin, Qor_MyAppleSignIn::SignInWithApple, MiscEvents::none});
}

}  // namespace dm::Qor_CommonSigninManager
