#pragma once

#include "game/core/live_rows.hpp"
#include "game/teams/data/live/live_query.hpp"

/// What the friends screens' lists stand on: the account, the user cache and the friends service.
namespace dm::friends_live {

/// Offline or signed out; loading until users, teams and the player's friends are there; `Ready` past all.
LiveState Gate();
/// Asks for whatever `Gate` waits for.
void Wake(Object& owner, const Action& invalidate);
/// The friends, the friendships and the user cache, after which `invalidate` runs.
void FollowFriends(LiveRows& query, const Action& invalidate);
/// Those, and the account.
void Follow(LiveRows& query, const Action& invalidate);

template <class Row>
void Follow(live::Query<Row>& query) {
    Follow(query, [&query] { query.Invalidate(); });
}

}  // namespace dm::friends_live
