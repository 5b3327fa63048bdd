/*
 * Answers a tap on the profile button: it either shows the sign-in message or starts a routine
 * that waits for the friends data and then opens the current user's profile. The routine's handle
 * is kept in the component, so one load runs at a time.
 */
#include "game/social/profile/profile_button.hpp"

#include "engine/text/translation.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr float LookAgain = 0.1f;

}  // namespace

void Qor_ProfileBtnClickScript::OnClick() {
    if (Qor_APIHandler::IsCommingSoon || !Qor_GameUtilities::IsLoggedIn())
        return Qor_ToastMessageController::ShowToastMessage(toastMessage);
    // A second tap while the friends load opens nothing more.
    if (!opening_) opening_ = StartRoutine(loadAndOpen());
}

Routine Qor_ProfileBtnClickScript::loadAndOpen() {
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (loader) {
        loader->SetDynamicText(Translate("Loading Players..."));
        loader->On();
    }
    // Starts the friends load unless one is already running, then looks again every 0.1 s. The
    // instance is fetched anew on each pass, so the wait also ends if the manager goes away.
    Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    if (friends && !friends->isInitialized) {
        if (!friends->isInitializing) friends->InitializeGameFriendsManagerData();
        while ((friends = Qor_GameFriendsManager::Instance) && !friends->isInitialized) co_await Seconds(LookAgain);
    }
    if (loader) loader->Off();
    OpenProfileOf(Qor_CurrentUser::User());
}

}  // namespace dm
