/*
 * Works out who is in a team, whether a stored state belongs to the running round, and what share
 * of a reward a member gets. Membership is reckoned on each call from the cached users and teams,
 * with the current user's own record put in place of the cached one. MemberCount and HasMembers
 * build on MembersOf and keep "not known" apart from "too few".
 */
#include "game/events/team/common/team_members.hpp"

#include <unordered_set>

#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::TeamEvents {

bool IsOfRound(int64_t startTicks, std::string_view teamId, DateTime roundStart, std::string_view currentTeamId) {
    // A peer's start may be any number; one that is no date is of no round.
    const DateTime start = DateOfTicks(startTicks);
    // Taking the smaller from the larger gives the distance either way, so with a slack of 26
    // hours a start 25 hours before or after the round's counts and one 27 hours off does not.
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

UserList MembersOf(const Qor_TeamDetail& team) {
    UserList members;
    const UserRecord me = Qor_CurrentUser::User();
    const std::vector<std::string> listed = team.MemberIds();
    std::unordered_set<std::string_view> seen;
    for (const std::string& id : listed) {
        // The set holds views into the strings of `listed`, so that copy must stay unchanged until
        // the loop is over. Empty and repeated ids are passed over here.
        if (id.empty() || !seen.insert(id).second) continue;
        UserRecord user = me->ID == id ? me : Qor_AllUsers::GetUserDetail(id);
        if (user && Qor_AllUsers::IsInTeam(*user, team.TeamID, listed)) members.push_back(std::move(user));
    }
    return members;
}

UserList MembersOf(const std::string& teamId) {
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    return team ? MembersOf(*team) : UserList();
}

std::optional<int> MemberCount() {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded)
        return std::nullopt;
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID);
    if (!team) return std::nullopt;
    return static_cast<int>(MembersOf(*team).size());
}

bool HasMembers(int least) {
    const std::optional<int> count = MemberCount();
    // An unknown count gives false, just as a small one does; a caller who must tell them apart
    // asks MemberCount.
    return count && *count >= least;
}

void TellMembersUnknown() {
    Qor_ToastMessageController::ShowToastMessage(Qor_InternetConnection::IsInternetOff()
                                                     ? online_texts::Offline
                                                     : "Something Went Wrong ! Please Try Again Later !");
}

Rewards Share(const Rewards& rewards, int divisor) {
    Rewards share;
    // Whole-number division: 50 among 20 gives 2, and 10 among 20 gives an entry with amount 0,
    // which stays in the list. The divisor must not be 0.
    for (const RewardDataType& reward : rewards) share.push_back({reward.SelectRewardType, reward.Amount / divisor});
    return share;
}

}  // namespace dm::TeamEvents
