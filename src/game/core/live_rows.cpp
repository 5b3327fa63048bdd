/*
 * Checks the connection before the account, so a player who is both offline and signed out is told
 * about the connection. Both a login and a user id are needed for Ready.
 */
#include "game/core/live_rows.hpp"

#include "game/core/game_utilities.hpp"

namespace dm {

LiveState OnlineState(bool needsSignIn) {
    if (Qor_InternetConnection::IsInternetOff()) return LiveState::Offline;
    if (needsSignIn && (!Qor_GameUtilities::IsLoggedIn() || !Qor_GameUtilities::IsUserIdExist()))
        return LiveState::SignedOut;
    return LiveState::Ready;
}

std::string_view OnlineText(LiveState state) {
    switch (state) {
        case LiveState::Offline: return online_texts::Offline;
        case LiveState::SignedOut: return online_texts::SignedOut;
        default: return {};
    }
}

}  // namespace dm
