/*
 * Keeps one player's row in step with the user cache: a change to the record with id_ invalidates
 * the query, and Collect looks the record up afresh.
 */
#include "game/social/profile/shown_player.hpp"

#include "game/teams/data/list_events.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm {

ShownPlayer::ShownPlayer() {
    using namespace Qor_LeaderBoardUserDelegates;
    for (Event<UserRecord>* event : {&onAddUser, &onUpdateUser, &onRemoveUser}) {
        event->Add(*this, [this](const UserRecord& user) {
            if (user && user->ID == id_) Invalidate();
        });
    }
    live::FollowAccount(*this);
}

void ShownPlayer::Follow(std::string userId) {
    id_ = std::move(userId);
    Invalidate();
}

// Loads only when the online state is ready and users and teams are still missing. The row is
// invalidated afterwards, because the cache may now hold the player.
void ShownPlayer::Wake() {
    if (OnlineState(false) != LiveState::Ready || Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) { Invalidate(); });
}

LiveState ShownPlayer::Gate() {
    return live::CacheGate(false);
}

void ShownPlayer::Collect(UserList& rows) {
    if (UserRecord user = Qor_AllUsers::GetUserDetail(id_)) rows.push_back(std::move(user));
}

}  // namespace dm
