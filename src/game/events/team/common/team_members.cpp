#include "game/events/team/common/team_members.hpp"

#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::TeamEvents {

bool IsOfRound(int64_t startTicks, std::string_view teamId, DateTime roundStart, std::string_view currentTeamId) {
    // A peer's start may be any number; one that is no date is of no round.
    const DateTime start = DateOfTicks(startTicks);
    return start != DateTime() && teamId == currentTeamId &&
           std::max(start, roundStart) - std::min(start, roundStart) <= RoundSlack;
}

UserList Members() {
    const UserRecord me = Qor_CurrentUser::User();
    UserList members = Qor_AllUsers::GetUsersInTeam(me->TeamID);
    // The cache hears of the player's own changes only once the cloud has them.
    for (UserRecord& member : members) {
        if (member->ID == me->ID) member = me;
    }
    return members;
}

Rewards Share(const Rewards& rewards, int divisor) {
    Rewards share;
    for (const RewardDataType& reward : rewards) share.push_back({reward.SelectRewardType, reward.Amount / divisor});
    return share;
}

}  // namespace dm::TeamEvents
