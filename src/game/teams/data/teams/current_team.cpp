/*
 * Holds one shared team record and answers who leads it by comparing its ids with the current
 * user's. The record starts empty on first use, and is replaced by a caller's or by the cached
 * one.
 */
#include "game/teams/data/teams/current_team.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::Qor_CurrentTeam {
namespace {

TeamRecord CurrentTeamDetails;
const bool forgets = RunEnd::Forget([] { CurrentTeamDetails = nullptr; });

bool IsPlayer(const std::string& id) {
    // Without the empty check, a player with no ID would match a team with no leader.
    return !id.empty() && id == Qor_CurrentUser::User()->ID;
}

}  // namespace

TeamRecord Team() {
    // A null passed to `UpdateTeamWithGivenTeamDetails` also ends here, as an empty record.
    if (!CurrentTeamDetails) Initialize();
    return CurrentTeamDetails;
}

void Initialize() {
    CurrentTeamDetails = std::make_shared<Qor_TeamDetail>();
}

void UpdateTeamWithGivenTeamDetails(TeamRecord team) {
    CurrentTeamDetails = std::move(team);
}

void UpdateTeam() {
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID);
    if (!cached || Qor_InternetConnection::IsInternetOff()) return;
    CurrentTeamDetails = cached;
    // The leader test reads `Team()`, so the assignment must come first.
    if (I_Am_TeamLeader()) cached->Country = Qor_GameUtilities::GetCurrentCountry();
}

bool I_Am_TeamLeader() {
    return IsPlayer(Team()->Leader);
}
bool I_Am_CoTeamLeader() {
    return IsPlayer(Team()->CoLeader);
}
bool IsCurrentTeamHasCoLeader() {
    return !IsBlank(Team()->CoLeader);
}
bool IsCurrentTeamCoLeaderLoaded() {
    return Qor_AllUsers::Users.contains(Team()->CoLeader);
}
UserList GetMembers() {
    // Goes by the user's TeamID, which may differ from the held record's.
    return Qor_AllUsers::GetUsersInTeam(Qor_CurrentUser::User()->TeamID);
}

}  // namespace dm::Qor_CurrentTeam
