/*
 * Keeps the teams that this device knows, by id, and answers who may be joined, who leads, who
 * belongs to a team and what it scored. Members are found through the users' own records, while a
 * team's size for joining goes by the list in its record, so the two can differ. The leaderboards
 * take teams in the order of `Teams`, which is a ranking once `SortAllTeams` has run. Questions
 * about members give nothing until both users and teams are loaded.
 */
#include "game/teams/data/teams/all_teams.hpp"

#include <functional>

#include "base/random.hpp"
#include "base/run_end.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::Qor_AllTeams {
namespace {

using Qor_APIHandler::MaxPlayersCountForTeam;

// The constant exists for its initialiser, which registers the reset. Teams and flag are cleared
// together, so an empty list is not taken for a loaded one.
const bool forgets = RunEnd::Forget([] {
    Teams = {};
    isTeamsLoaded = false;
});

bool AreMembersKnown() {
    if (Qor_APIHandler::IsLoadedUsersAndTeams()) return true;
    Qor_DebugFile::DebugNormalMsg("AboutJoinTeamAndMemberNotLoaded");
    return false;
}

// Takes teams in their present order, from every country if `country` is none; fewer come back
// when fewer fit.
std::vector<std::string> FirstIds(int count, const std::optional<std::string>& country) {
    std::vector<std::string> ids;
    for (const auto& [id, team] : Teams) {
        if (std::ssize(ids) < count && (!country || team->Country == *country)) ids.push_back(id);
    }
    return ids;
}

/// Scores come from other players, so their sum may be anything.
int TournamentScoreOf(const UserList& users, const std::function<int(const Qor_LBUserDetail&)>& score) {
    // Added in 64 bits and then clamped: two scores of 2,000,000,000 give 2,147,483,647 instead of
    // overflowing.
    int64_t sum = 0;
    for (const UserRecord& user : users) sum += score(*user);
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void AddOrUpdateTeamToAllTeam(TeamRecord team) {
    // A team that lists nobody is passed over, and an older entry under its id stays until
    // `RemoveTeam` takes it out.
    if (!team->IsEmpty()) Teams[team->TeamID] = team;
}

void RemoveTeam(const std::string& teamId) {
    Teams.erase(teamId);
}

void SortAllTeams() {
    // Highest score first, with ties left in their order. A score changed later does not move its
    // team until the next sort.
    Teams.StableSort([](const TeamRecord& a, const TeamRecord& b) { return a->TeamScore > b->TeamScore; });
}

TeamRecord GetTeamDetail(const std::string& id) {
    const TeamRecord* team = Teams.Find(id);
    return team && !id.empty() ? *team : nullptr;
}

TeamList GetJoinableTeams(int teamMinMemberCount) {
    TeamList joinable;
    for (const auto& [id, team] : Teams) {
        // Sized by the members it lists: its count is written by any player.
        const int members = team->ListedCount();
        // The minimum itself is not enough: with 5, a team needs 6 listed members. A team whose
        // leader is not among the known users is left out.
        if (Qor_CurrentUser::User()->reachLevel >= team->RequiredLevel && members < MaxPlayersCountForTeam &&
            members > teamMinMemberCount && Qor_AllUsers::Users.contains(team->Leader))
            joinable.push_back(team);
    }
    return joinable;
}

TeamRecord GetRandomTeam(int teamMinMemberCount) {
    constexpr int Draws = 51;
    const TeamList joinable = GetJoinableTeams(teamMinMemberCount);
    for (int draw = 0; draw < Draws && !joinable.empty(); ++draw) {
        const TeamRecord team = Random().Pick(joinable);
        // Checked again by the users whose records name the team, as its list may hold more. Draws
        // may repeat a team, so null can come back even though one would have passed.
        if (std::ssize(GetTeamMembers(team->TeamID)) > teamMinMemberCount) return team;
    }
    return nullptr;
}

std::vector<std::string> GetTopGlobalTeam() {
    return FirstIds(Qor_APIHandler::GlobalLeaderBoardTeamCount, std::nullopt);
}

std::vector<std::string> GetTopLocalTeam() {
    return FirstIds(Qor_APIHandler::LocalLeaderBoardTeamCount, Qor_GameUtilities::GetCurrentCountry());
}

UserList GetTeamMembers(const std::string& teamId) {
    if (!AreMembersKnown()) return {};
    UserList members = Qor_AllUsers::GetUsersInTeam(teamId);
    std::ranges::stable_sort(members, std::greater(), &Qor_LBUserDetail::reachLevel);
    return members;
}

std::vector<std::string> GetTeamMembersIds(const std::string& teamId) {
    if (!AreMembersKnown()) return {};
    std::vector<std::string> ids;
    for (const UserRecord& user : Qor_AllUsers::GetUsersInTeam(teamId)) {
        // The player of this device is left out, unlike in `GetTeamMembers`.
        if (user->ID != Qor_CurrentUser::User()->ID) ids.push_back(user->ID);
    }
    return ids;
}

int GetTeamMemberCountAndCheckForMismatch(const TeamRecord& team) {
    if (!AreMembersKnown()) return 0;
    // A team that lists nobody is still counted as one.
    const int count = std::exchange(team->Member, 0);
    // Corrects the shared record at once; the stored one is changed just when the count was off. A
    // team with `Member` 12 that lists 9 returns 9 and asks for the change.
    team->CountMembers();
    // Counted again from the stored list: one that somebody has joined since this device read it counts them too.
    if (team->Member != count) Qor_TeamManager::ChangeTeam(team, [](Qor_TeamDetail& stored) { stored.CountMembers(); });
    return team->Member;
}

// Adds the scores as they stand, whichever event they were made in; `TournamentTotalOf` is the sum
// that heeds the event.
int GetGlobalTeamScore(const std::string& teamId) {
    return TournamentScoreOf(
        Qor_AllUsers::GetUsersInTeam(teamId), [](const Qor_LBUserDetail& user) { return user.TeamTournamentScore; });
}

int TournamentContributionOf(const Qor_LBUserDetail& user, bool isCheckPrevious) {
    if (!IsCurrentInterval(Qor_DBKeys::TeamTournamentEvent, user.TeamTournamentScoreUpdatedDate, isCheckPrevious))
        return 0;
    // A negative score counts as 0, so no member can pull the team's total down.
    return std::max(user.TeamTournamentScore, 0);
}

int TournamentTotalOf(const UserList& members, bool isCheckPrevious) {
    return TournamentScoreOf(
        members, [&](const Qor_LBUserDetail& user) { return TournamentContributionOf(user, isCheckPrevious); });
}

bool IsCurrentInterval(const std::string& eventName, int64_t time, bool isCheckPrevious) {
    const DateTime date = DateOfTicks(time);
    if (date == DateTime()) return false;
    if (!isCheckPrevious) return EventStore::CheckEvent_LastupdateTime(eventName, date);
    // The previous event is judged by age in days: with an interval of 7, a start 7 days ago
    // passes and one 8 days ago fails. A date a day or more ahead gives a negative age and fails
    // too.
    const int days = (Qor_GameUtilities::Now() - date).Days();
    return days >= 0 && days <= EventStore::GetEventInterval(eventName);
}

}  // namespace dm::Qor_AllTeams
