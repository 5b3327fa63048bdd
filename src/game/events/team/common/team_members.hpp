#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// What the team events share. They keep no team document: each device works out its team's progress from the
/// teammates' cloud records in the user cache.
namespace dm::TeamEvents {

/// How far a stored round may start from the running one and still be the same round.
inline constexpr TimeSpan RoundSlack = TimeSpan::FromHours(26);

/// Whether a state that was begun at `startTicks` (UTC) in team `teamId` belongs to the round that began at
/// `roundStart` (UTC) in team `currentTeamId`. A state of an earlier round or of another team counts for nothing.
bool IsOfRound(int64_t startTicks, std::string_view teamId, DateTime roundStart, std::string_view currentTeamId);

/// The members of the player's team (`Qor_AllUsers::GetUsersInTeam`), in the cache's order, the player's own record
/// in place of her cached one.
UserList Members();

/// The team's members: the players whom its list holds and whose own records name it (`Qor_AllUsers::IsInTeam`),
/// each once, in the order of its list, the player judged by her own record, which is ahead of the cache's. A listed
/// player whose record this device has not read is none of them.
UserList MembersOf(const Qor_TeamDetail& team);
/// Those of the cached team; none when it is not cached.
UserList MembersOf(const std::string& teamId);

/// How many members the player's team has, counted as `MembersOf` does from the records that this device holds; none
/// while those are not known: before the users, the teams and the player's teammates have been loaded, or while the
/// team is not cached. A leader's list alone counts for nothing, as she may list anyone.
std::optional<int> MemberCount();
/// Whether the player's team is known to have at least `least` members.
bool HasMembers(int least);
/// Says why the team's members are not known once a load of them is over: the lost connection, or a service that
/// failed, which the next tap tries again. Their count is no refusal then.
void TellMembersUnknown();

/// A member's share of a team reward: each amount divided by `divisor`, the remainder dropped.
Rewards Share(const Rewards& rewards, int divisor);

}  // namespace dm::TeamEvents
