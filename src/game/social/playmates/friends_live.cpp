/*
 * Decides when the friends screens' lists may show, starts the loading they depend on and ties
 * them to the events that outdate them. `Gate` only reports, `Wake` sets the loading going, and
 * the follow functions make later changes run `invalidate`.
 */
#include "game/social/playmates/friends_live.hpp"

#include "game/core/game_delegates.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"

namespace dm::friends_live {

LiveState Gate() {
    // Comes first, so the lists read as offline even for a player who is online and has everything
    // loaded.
    if (Qor_APIHandler::IsCommingSoon) return LiveState::Offline;
    const LiveState online = OnlineState();
    if (online != LiveState::Ready) return online;
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !friends || !friends->isInitialized) return LiveState::Loading;
    return LiveState::Ready;
}

void Wake(Object& owner, const Action& invalidate) {
    if (OnlineState() != LiveState::Ready) return;
    // Captures `invalidate` by value, since the load may finish after `Wake` has returned.
    // `invalidate` runs without checking that the service is ready, so a list may still find the
    // gate loading.
    const auto initialise = [invalidate] {
        const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
        if (friends && !friends->isInitializing && !friends->isInitialized) friends->InitializeGameFriendsManagerData();
        invalidate();
    };
    if (Qor_APIHandler::IsLoadedUsersAndTeams()) return initialise();
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(owner, [initialise](const auto&) { initialise(); });
}

void FollowFriends(LiveRows& query, const Action& invalidate) {
    Qor_GameFriendsManager::onGameFriendsDataChanged.Add(query, invalidate);
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(query, invalidate);
    Qor_GameFriendsManager::onGameFriendshipDataRemoved.Add(query, invalidate);
    using namespace Qor_LeaderBoardUserDelegates;
    // These events pass a record that `invalidate` does not take, hence the wrapping lambda.
    for (Event<UserRecord>* event : {&onAddUser, &onUpdateUser, &onRemoveUser})
        event->Add(query, [invalidate](const UserRecord&) { invalidate(); });
    Qor_GameDelegates::onUpdateLeaderBoardUsers.Add(query, invalidate);
}

void Follow(LiveRows& query, const Action& invalidate) {
    FollowFriends(query, invalidate);
    live::FollowAccount(query, invalidate);
}

}  // namespace dm::friends_live
