/*
 * Signs the player out when the question is answered with Yes, and fills the country label of the
 * profile editor.
 */
#include "game/social/profile/logout_popup.hpp"

#include "engine/text/text.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void Qor_ExitPopup::LogOutClick() {
    Qor_DebugFile::DebugNormalMsg("LogOut: ");
    Qor_APIHandler::SetCurrentDeviceIDNull();
    Qor_GameUtilities::SetLogout();
    Qor_GoogleSignManager::SignOut();
    // Raised after the logout state is set and the Google sign-out is called, so listeners don't
    // run ahead of either step.
    Qor_GameDelegates::RaiseOnLogout();
    Qor_ToastMessageController::ShowToastMessage("Logout Successfully");
    CloseClick();
}

void Qor_SetCurrentCountry::SetCountry() {
    const std::string country = Qor_GameUtilities::GetCurrentCountry();
    for (const Ref<Text>& label : {richText, plainText}) {
        if (label) label->SetPlain(country);
    }
}

}  // namespace dm
