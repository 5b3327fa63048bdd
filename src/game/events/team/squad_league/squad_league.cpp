/*
 * Keeps the player's snapshot of one league, with her team's members, the competing teams and
 * their points, and derives from it the rankings, the rewards and whether a share can be claimed.
 * GenerateOrLoadTeamTournamentData loads the stored snapshot or builds a new one, and
 * UpdatedMembersAndTeams recounts a loaded one from the user and team caches, pushes totals that
 * differ and saves it. IsNewRecord, which says whether the snapshot's league still runs, steers
 * how points are counted, so CheckIsNewRecord comes before a recount. Points enter through
 * TeamTournamentScoreCollect, and the answers to claims through StoreClaim.
 */
#include "game/events/team/squad_league/squad_league.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/squad_league/league_hooks.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

using League = Qor_SquadLeagueManager;
namespace Keys = Qor_DBKeys;

std::string PlayerId() {
    return SPrefs::GetString(Keys::UserUniqueIDForDataSave);
}
std::string PlayerTeamId() {
    return SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
}

/// Highest first; equals keep their order, so the player and the own team, listed first, lead their ties.
template <class Entry>
std::vector<Entry> Ranked(std::vector<Entry> entries) {
    // Sorts the copy taken by value, so the snapshot keeps its own order.
    std::ranges::stable_sort(entries, std::greater<>(), &Entry::Contribution);
    return entries;
}

template <class Entry, class Id>
int PlaceOf(const std::vector<Entry>& ranked, const std::string& id, Id Entry::* field) {
    // Gives the position from 0, or -1 for an id that is not in the list; callers that show a
    // place add 1, which turns a missing entry into 0.
    const auto found = std::ranges::find(ranked, id, field);
    return found == ranked.end() ? -1 : static_cast<int>(found - ranked.begin());
}

/// The player's own record is ahead of the cache, which hears of it only once the cloud has it.
UserRecord UserOf(const std::string& id) {
    const UserRecord me = Qor_CurrentUser::User();
    // The check for an empty id keeps a blank id from matching a current user whose own ID is
    // still blank.
    return !id.empty() && me->ID == id ? me : Qor_AllUsers::GetUserDetail(id);
}

/// The members of each of the teams, by team id, read once for a whole reckoning: a team's members are looked up by
/// its list, never by a pass over every player.
std::unordered_map<std::string, UserList> MembersOfTeams(const std::vector<std::string>& teamIds) {
    std::unordered_map<std::string, UserList> members;
    for (const std::string& id : teamIds) {
        // try_emplace reads a team's members only when its id is new, so an id listed twice costs
        // one lookup.
        if (const auto [at, added] = members.try_emplace(id); added) at->second = TeamEvents::MembersOf(id);
    }
    return members;
}

/// Each entry's place in the ranking, from 0, by its id: ranked as `Ranked` does, by their indexes.
template <class Entry, class Id>
std::unordered_map<std::string, int> PlacesOf(const std::vector<Entry>& entries, Id Entry::* field) {
    // Indexes are sorted instead of entries, so the list stays as it is. Contributions of 10, 30
    // and 30 give the order 1, 2, 0: the first 30 gets place 0, the second place 1 and the 10
    // place 2. Should an id occur twice, try_emplace keeps its better place.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater<>(), [&](size_t at) { return entries[at].Contribution(); });
    std::unordered_map<std::string, int> places;
    for (size_t place = 0; place < order.size(); ++place)
        places.try_emplace(entries[order[place]].*field, static_cast<int>(place));
    return places;
}

/// Whether the team's count is other than its list's, as every game counts it.
bool Miscounted(const Qor_TeamDetail& team) {
    // Counts on a copy, so that asking does not change the cached record.
    Qor_TeamDetail counted = team;
    counted.CountMembers();
    return counted.Member != team.Member;
}

/// Pushes the league's total of a team, and its count as every game counts it, from its list as stored at the commit:
/// only those, for the rest of its record is its leader's, and the cache's copy of it may be older than the cloud's.
void PushTotal(const TeamRecord& team) {
    // The caller sets the team's TrmScore first: the total is captured here by value, and the
    // change then applies that number to the stored record even if the cached one moves on.
    team->CountMembers();
    Qor_TeamManager::ChangeTeam(team, [total = team->TrmScore](Qor_TeamDetail& stored) {
        stored.TrmScore = total;
        stored.CountMembers();
    });
}

}  // namespace

bool TeamTournamentScoreCollect::CanCollectReward() {
    return EventStore::IsEventUnlockedAndActive(League::EventKey) && !Qor_InternetConnection::IsInternetOff() &&
           Qor_GameUtilities::IsLoggedIn();
}

namespace {

/// Points banked in a level that the run never finished are nobody's in the next.
const bool forgets = RunEnd::Forget([] {
    // Both are static and would otherwise outlive the run. With the flag down, IncreaseScore adds
    // nothing until the schedule has judged the league again.
    TeamTournamentScoreCollect::IsEventActiveAndUnlocked = false;
    TeamTournamentScoreCollect::ScoreAmount = 0;
});

}  // namespace

void TeamTournamentScoreCollect::IncreaseScore(int amount) {
    // The flag is only the first gate: it is set when the schedule initializes or the manager
    // starts, so the interval is checked again below for a league that ended since.
    if (!IsEventActiveAndUnlocked) return;
    // The points are of the league whose snapshot the device keeps, which teammates count by its date: a win counts
    // while that league runs, and neither before its opening starts the points nor after its end in the same run.
    const int64_t held = ParseLong(SPrefs::GetString(Keys::TeamTournamentScore_Date)).value_or(0);
    // A missing or unreadable date was read as 0, and the interval check then decides on that
    // value as on any other date.
    if (!EventStore::IsEventUnlockedAndActive(League::EventKey) ||
        !Qor_AllTeams::IsCurrentInterval(League::EventKey, held, false))
        return;
    // Adds to what is already banked and stores the sum at once, so points banked before this win
    // go in with it.
    ScoreAmount += amount;
    CollectIncreasedScore();
}

void TeamTournamentScoreCollect::CollectIncreasedScore() {
    // Stored points of 40 with 10 banked become 50. Clearing the bank afterwards means that a
    // second call adds 0 instead of the same 10 again.
    Qor_MyDB::SETDATA(Keys::TeamTournamentScore, Qor_MyDB::GetIntData(Keys::TeamTournamentScore) + ScoreAmount);
    ScoreAmount = 0;
}

void TeamTournamentScoreCollect::ResetCollectedScore() {
    // Drops the banked points without storing them; those already stored stay.
    ScoreAmount = 0;
}

void League::Start() {
    TeamTournamentScoreCollect::IsEventActiveAndUnlocked = SquadLeagueRuns();
    // Claims whose answers were lost in an earlier run are settled here, without waiting for the
    // board to open.
    SettleClaims();
}

std::optional<RewardDataType> League::TeamReward(int place) const {
    // Places count from 1 here, unlike those of GetTeamRank: place 1 reads the first reward, and
    // 0, which GetMyTeamRank gives for an unranked team, has none.
    if (place < 1 || place > std::ssize(data.TeamRewards)) return std::nullopt;
    return data.TeamRewards[place - 1];
}

std::optional<RewardDataType> League::MemberShare(int place) const {
    auto reward = TeamReward(place);
    // TeamReward returned a copy, so the table keeps the whole amount. A divisor below 1 counts as
    // 1, which rules out a division by zero: an amount of 100 with a divisor of 10 gives 10, and
    // with 0 it stays 100.
    if (reward) reward->Amount /= std::max(data.ShareDivisor, 1);
    return reward;
}

bool League::Counts(int64_t updatedTicks) const {
    // The last argument says that the snapshot's league is over, so the answer follows IsNewRecord
    // as CheckIsNewRecord last set it.
    return Qor_AllTeams::IsCurrentInterval(EventKey, updatedTicks, !IsNewRecord);
}

bool League::HasDataKey() {
    return SPrefs::HasKey(Keys::TeamTournamentDataKey);
}

void League::GenerateOrLoadTeamTournamentData() {
    // The flag is false while the league is being prepared and goes back to true on each way out,
    // also where nothing could be loaded; true therefore means finished, not that a league is
    // there.
    isActivateTeamTournamentLoaded = false;
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) {
        isActivateTeamTournamentLoaded = true;
        return;
    }
    if (HasDataKey()) {
        LoadData();
        if (IsDataSuccessFullyLoaded()) {
            // Which league the snapshot is of decides how every score is counted, so it is known first.
            CheckIsNewRecord();
            // Raises the loaded flag itself, so this path returns without doing so.
            UpdatedMembersAndTeams();
            return;
        }
        // What was stored is unreadable, incomplete, or of another player or team, so it gives way
        // to a new snapshot.
        SPrefs::DeleteKey(Keys::TeamTournamentDataKey);
    }
    // A new snapshot starts a new count, so the points stored on the device for the previous one
    // go first.
    SPrefs::DeleteKey(Keys::TeamTournamentScore);
    Qor_UserManager::UpdatedUserIfRequire(false);
    GenerateNewUsersAndTeams();
    SaveDataKey();
    isActivateTeamTournamentLoaded = true;
}

void League::LoadData() {
    // An empty league is put in place before parsing: if the text cannot be read, the code below
    // still has a value to look at, and IsDataSuccessFullyLoaded then turns it down for lacking
    // its lists.
    teamTournamentUsersClass = TeamTournamentUsersClass{};
    try {
        teamTournamentUsersClass =
            ParseJson<TeamTournamentUsersClass>(SPrefs::GetString(Keys::TeamTournamentDataKey), UnknownFields::Ignore);
    } catch (const JsonError& error) {
        Qor_DebugFile::DebugErrorMsg(
            std::string("The stored Squad League cannot be read, and counts as none: ") + error.what());
    }
    // IncreaseScore judges a win by this separate date, so it is brought in line with the snapshot
    // just read. A start of 0 means that no league was read and leaves the date alone.
    const std::string start = std::to_string(teamTournamentUsersClass->StartDate);
    if (teamTournamentUsersClass->StartDate != 0 && SPrefs::GetString(Keys::TeamTournamentScore_Date) != start)
        SPrefs::SetString(Keys::TeamTournamentScore_Date, start);
}

bool League::IsDataSuccessFullyLoaded() const {
    const auto& league = teamTournamentUsersClass;
    // A readable snapshot is not enough: it must also name the present player and team. After a
    // change of team the old one fails here, though its lists are full.
    return league && league->eventGrpUsers && !league->eventGrpUsers->empty() && league->eventGrpTeams &&
           !league->eventGrpTeams->empty() && league->CurrentUserID == PlayerId() && league->TeamId == PlayerTeamId();
}

bool League::LoadStoredIfNeeded() {
    // Unlike GenerateOrLoadTeamTournamentData this neither creates a league nor deletes the stored
    // text; a snapshot that does not fit is only dropped from memory.
    if (IsDataSuccessFullyLoaded()) return true;
    if (!HasDataKey()) return false;
    LoadData();
    if (!IsDataSuccessFullyLoaded()) {
        teamTournamentUsersClass.reset();
        return false;
    }
    // Comes before the recount, which passes IsNewRecord on to the counting of each member and
    // team.
    CheckIsNewRecord();
    UpdatedMembersAndTeams();
    return true;
}

void League::SaveDataKey() const {
    if (!teamTournamentUsersClass) return;
    const std::string json = ToJson(*teamTournamentUsersClass);
    // Writes only when the text differs, so a recount that changed nothing causes no write.
    if (SPrefs::GetString(Keys::TeamTournamentDataKey) != json) SPrefs::SetString(Keys::TeamTournamentDataKey, json);
}

TeamTournamentUser League::MemberOf(const Qor_LBUserDetail& user) const {
    return {.UserID = user.ID,
        .DisplayName = user.DisplayName,
        .Avtar = user.AvtarPic,
        .Frame = user.AvtarFrame,
        .ReachScore = Qor_AllTeams::TournamentContributionOf(user, !IsNewRecord)};
}

TeamTournamentTeam League::TeamOf(const Qor_TeamDetail& team, const UserList& members) const {
    return {.TeamID = team.TeamID,
        .TeamName = team.TeamName,
        .Qor_TeamBadge = team.TeamIcon,
        .Member = team.Member,
        .Leader = team.Leader,
        .ReachScore = Qor_AllTeams::TournamentTotalOf(members, !IsNewRecord)};
}

void League::GenerateNewUsersAndTeams() {
    const UserRecord me = Qor_CurrentUser::User();
    const auto timer = SquadLeagueTimer();
    // The start is taken from the schedule's clock where there is one. It identifies the league
    // from here on, for the counting of points and for claims alike.
    TeamTournamentUsersClass league{.StartDate = (timer ? timer->GetTimeNow() : Qor_GameUtilities::Now()).ticks,
        .CurrentUserID = me->ID,
        .TeamId = me->TeamID,
        .eventGrpUsers = std::vector<TeamTournamentUser>(),
        .eventGrpTeams = std::vector<TeamTournamentTeam>()};
    std::vector<std::string> members = GetTeamMemberUsers(me->TeamID).value_or(std::vector<std::string>());
    // The player goes first so that she leads her ties. GetTeamMemberUsers leaves her out, so she
    // is not listed twice.
    members.insert(members.begin(), me->ID);
    for (const std::string& id : members) {
        if (const UserRecord user = UserOf(id)) league.eventGrpUsers->push_back(MemberOf(*user));
    }
    std::vector<std::string> teams = GetRequiredTeam();
    // The own team is likewise put first, and GetRequiredTeam leaves it out of the rivals.
    teams.insert(teams.begin(), me->TeamID);
    const auto membersOf = MembersOfTeams(teams);
    for (const std::string& id : teams) {
        const TeamRecord team = Qor_AllTeams::GetTeamDetail(id);
        if (!team) continue;
        league.eventGrpTeams->push_back(TeamOf(*team, membersOf.at(id)));
        // Pushes a total only where the team's record holds a different one. The cached record is
        // set first because PushTotal takes the number from it.
        if (team->TrmScore != league.eventGrpTeams->back().ReachScore) {
            team->TrmScore = league.eventGrpTeams->back().ReachScore;
            PushTotal(team);
        }
    }
    teamTournamentUsersClass = std::move(league);
    // IncreaseScore compares against this date, so it has to name the snapshot that was just put
    // in place.
    SPrefs::SetString(Keys::TeamTournamentScore_Date, std::to_string(teamTournamentUsersClass->StartDate));
}

void League::UpdatedMembersAndTeams() {
    auto& league = teamTournamentUsersClass;
    // Without a member list or a team there is nothing to bring up to date, but the flag still
    // goes up so that the loading ends.
    if (!league || !league->eventGrpUsers || IsBlank(PlayerTeamId())) {
        isActivateTeamTournamentLoaded = true;
        return;
    }
    Attempt("The Squad League could not be brought up to date: ", [&] {
        const std::string me = PlayerId(), myTeam = PlayerTeamId();
        const std::vector<std::string> others =
            GetTeamMemberUsers(Qor_CurrentUser::User()->TeamID).value_or(std::vector<std::string>());
        auto& users = *league->eventGrpUsers;
        // Takes out members who are no longer in the team and those without a record. The player
        // stays even though the list of others does not name her.
        std::erase_if(users, [&](const TeamTournamentUser& user) {
            return (user.UserID != me && std::ranges::find(others, user.UserID) == others.end()) ||
                   !UserOf(user.UserID);
        });
        for (const std::string& id : others) {
            const UserRecord user = UserOf(id);
            if (user && std::ranges::find(users, id, &TeamTournamentUser::UserID) == users.end())
                users.push_back(MemberOf(*user));
        }
        for (TeamTournamentUser& entry : users) {
            const UserRecord user = UserOf(entry.UserID);
            if (!user) continue;
            entry.DisplayName = user->DisplayName;
            entry.Avtar = user->AvtarPic;
            entry.Frame = user->AvtarFrame;
            // Counted again from the record for old and new entries alike, and before the ranking
            // below, which sorts by these points.
            entry.ReachScore = MemberOf(*user).ReachScore;
        }
        // Ranked once, by the points just counted.
        const auto memberPlaces = PlacesOf(users, &TeamTournamentUser::UserID);
        // These ranks count from 0, and the lookup cannot miss because the places were made from
        // this same list.
        for (TeamTournamentUser& entry : users) {
            if (UserOf(entry.UserID)) entry.Rank = memberPlaces.at(entry.UserID);
        }

        if (!league->eventGrpTeams) league->eventGrpTeams.emplace();
        auto& teams = *league->eventGrpTeams;
        const std::vector<std::string> rivals = GetRequiredTeam();
        // The views point into the strings of rivals, which is const and outlives the set.
        const std::unordered_set<std::string_view> competing(rivals.begin(), rivals.end());
        std::erase_if(teams, [&](const TeamTournamentTeam& team) {
            return team.TeamID.empty() || (team.TeamID != myTeam && !Qor_AllTeams::GetTeamDetail(team.TeamID)) ||
                   !competing.contains(team.TeamID);
        });
        // Holds its own strings, not views: the additions to teams below may move its entries and
        // would leave views dangling.
        std::unordered_set<std::string> held;
        for (const TeamTournamentTeam& team : teams) held.insert(team.TeamID);
        std::vector<std::string> ids = rivals;
        ids.push_back(myTeam);
        // Covers the rivals and the own team, which are the teams that can be in the list by now,
        // so the lookups with at below find their id.
        const auto membersOf = MembersOfTeams(ids);
        for (const std::string& id : rivals) {
            const TeamRecord team = Qor_AllTeams::GetTeamDetail(id);
            // The insert doubles as the test for a new team: a rival already held reports false
            // and is not added again.
            if (team && held.insert(id).second) teams.push_back(TeamOf(*team, membersOf.at(id)));
        }
        if (const TeamRecord own = Qor_AllTeams::GetTeamDetail(myTeam); own && !held.contains(myTeam))
            teams.insert(teams.begin(), TeamOf(*own, membersOf.at(myTeam)));

        // Every team is counted by the same rule as the player's own, so a finished league ranks fairly.
        std::vector<TeamRecord> cached(teams.size());
        for (size_t at = 0; at < teams.size(); ++at) {
            TeamTournamentTeam& entry = teams[at];
            const UserList& members = membersOf.at(entry.TeamID);
            entry.Member = static_cast<int>(members.size());
            entry.ReachScore = Qor_AllTeams::TournamentTotalOf(members, !IsNewRecord);
            cached[at] = Qor_AllTeams::GetTeamDetail(entry.TeamID);
            // Without the loaded caches or a record of the team, the name, badge and leader stay
            // as the snapshot last had them.
            if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !cached[at]) continue;
            entry.TeamName = cached[at]->TeamName;
            entry.Qor_TeamBadge = cached[at]->TeamIcon;
            entry.Leader = cached[at]->Leader;
            if (entry.TeamID == myTeam) {
                entry.StartScore = 0;
                // The own team's total is the sum over the member list, which the steps above have
                // already refreshed; taken earlier it would add up old points.
                entry.ReachScore = GetTeamScore();
            }
        }
        // Ranked once, by the totals just counted; each total and count that the team's record lacks is pushed once.
        const auto teamPlaces = PlacesOf(teams, &TeamTournamentTeam::TeamID);
        for (size_t at = 0; at < teams.size(); ++at) {
            TeamTournamentTeam& entry = teams[at];
            const TeamRecord& team = cached[at];
            // Only teams with a cached record get a new rank and a push, though the places were
            // reckoned over the whole list.
            if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !team) continue;
            entry.Rank = teamPlaces.at(entry.TeamID);
            if (entry.ReachScore != team->TrmScore || Miscounted(*team)) {
                team->TrmScore = entry.ReachScore;
                PushTotal(team);
            }
        }
        // Saved after the ranking, so that StoredTeamRank and the next load see the new totals.
        SaveDataKey();
        Qor_UserManager::UpdatedUserIfRequire(false);
    });
    // Stands outside the attempt, so that the loading is reported as finished even when the update
    // fails.
    isActivateTeamTournamentLoaded = true;
}

std::optional<std::vector<std::string>> League::GetTeamMemberUsers(const std::string& teamId) {
    // No value means that the caches are not loaded, while an empty list means a team with no
    // other members.
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return std::nullopt;
    std::vector<std::string> ids;
    const std::string me = PlayerId();
    for (const UserRecord& user : TeamEvents::MembersOf(teamId)) {
        if (user->ID != me) ids.push_back(user->ID);
    }
    return ids;
}

std::vector<std::string> League::GetRequiredTeam() const {
    std::vector<std::string> ids;
    std::unordered_set<std::string_view> seen;
    const std::string myTeam = Qor_CurrentUser::User()->TeamID;
    // The player's own team is left out; callers that need it add it themselves. A team with
    // exactly LeastMembers listed members takes part.
    for (const auto& [id, team] : Qor_AllTeams::Teams) {
        // By the team's list: its count of members is a number that anybody may write.
        if (id.empty() || !team || id == myTeam || team->ListedCount() < data.LeastMembers) continue;
        if (seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> League::GetTeams() {
    // Asking creates an empty league where none is loaded. Such a league has no members, so
    // IsDataSuccessFullyLoaded still answers false.
    if (!teamTournamentUsersClass) teamTournamentUsersClass.emplace();
    if (!teamTournamentUsersClass->eventGrpTeams) teamTournamentUsersClass->eventGrpTeams.emplace();
    std::vector<std::string> ids;
    for (const TeamTournamentTeam& team : *teamTournamentUsersClass->eventGrpTeams) ids.push_back(team.TeamID);
    return ids;
}

std::vector<TeamTournamentUser> League::GetSortedParticipantUsers() const {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpUsers) return {};
    return Ranked(*teamTournamentUsersClass->eventGrpUsers);
}

std::vector<TeamTournamentTeam> League::GetSortedParticipantTeams() const {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpTeams) return {};
    return Ranked(*teamTournamentUsersClass->eventGrpTeams);
}

int League::GetRank(const std::string& userId) const {
    // Counts from 0 in the ranking, with -1 for a user who is not in it.
    return PlaceOf(GetSortedParticipantUsers(), userId, &TeamTournamentUser::UserID);
}

int League::GetTeamRank(const std::string& teamId) const {
    return PlaceOf(GetSortedParticipantTeams(), teamId, &TeamTournamentTeam::TeamID);
}

int League::GetMyTeamRank() const {
    // Counts from 1, so the leading team gives 1 and a team that is not ranked gives 0.
    return GetTeamRank(PlayerTeamId()) + 1;
}

int League::GetIndexOfTeamtreasureUser(const std::string& userId) const {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpUsers) return -1;
    // The position in the snapshot's own order, which is not the place in the ranking.
    return PlaceOf(*teamTournamentUsersClass->eventGrpUsers, userId, &TeamTournamentUser::UserID);
}

int League::GetIndexOfTeamtreasureTeam(const std::string& teamId) const {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpTeams) return -1;
    return PlaceOf(*teamTournamentUsersClass->eventGrpTeams, teamId, &TeamTournamentTeam::TeamID);
}

void League::ArrangeMyTeamUsers() {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpUsers) return;
    // GetRank sorts a copy, so the loop can write ranks without moving the entries that it walks
    // over.
    for (TeamTournamentUser& user : *teamTournamentUsersClass->eventGrpUsers) user.Rank = GetRank(user.UserID);
}

int League::GetTeamScore() const {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpUsers) return 0;
    // Teammates' points come from their cloud records, so their sum may be anything.
    int64_t total = 0;
    for (const TeamTournamentUser& member : *teamTournamentUsersClass->eventGrpUsers) {
        const UserRecord user = UserOf(member.UserID);
        // Leaves out members without a record and those whose points were last updated for another
        // league.
        if (user && Counts(user->TeamTournamentScoreUpdatedDate)) total += member.Contribution();
    }
    // Summed in 64 bits and capped: two contributions of 2,000,000,000 make 4,000,000,000, which
    // is returned as 2,147,483,647 instead of wrapping round.
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

int League::StoredTeamRank() {
    // Reads the saved text without touching the snapshot in memory or recounting, so the place is
    // that of the last save. It counts from 1, with 0 where no league of this player is stored or
    // her team is not in it.
    const auto stored = FromJson<TeamTournamentUsersClass>(SPrefs::GetString(Keys::TeamTournamentDataKey));
    if (!stored || !stored->eventGrpTeams || stored->CurrentUserID != PlayerId()) return 0;
    return PlaceOf(Ranked(*stored->eventGrpTeams), PlayerTeamId(), &TeamTournamentTeam::TeamID) + 1;
}

bool League::CheckIsNewRecord() {
    // No snapshot counts as current. Otherwise its start must pass the event store's check and the
    // schedule must say that the league runs; a scene without a schedule therefore makes it an
    // ended one.
    bool current = !teamTournamentUsersClass ||
                   (EventStore::CheckEvent_LastupdateTime(EventKey, DateTime{teamTournamentUsersClass->StartDate}) &&
                       SquadLeagueRuns());
    if (IsTestFinished && CheckStaff_STORE::IsTester()) current = false;
    // Stores the answer as well as returning it, so a call also changes how the following counts
    // are made.
    return IsNewRecord = current;
}

bool League::HasClaimAvailable(const std::string& userId) {
    if (!teamTournamentUsersClass || !teamTournamentUsersClass->eventGrpUsers) return false;
    const auto& users = *teamTournamentUsersClass->eventGrpUsers;
    const auto member = std::ranges::find(users, userId, &TeamTournamentUser::UserID);
    // Reaching RequiredScore exactly is enough; only a member below it has no claim.
    if (userId.empty() || member == users.end() || member->Contribution() < data.RequiredScore) return false;
    const int place = GetTeamRank(PlayerTeamId());
    // This place counts from 0: with three rewards the places 0, 1 and 2 win, and 3 does not.
    if (place < 0 || place >= std::ssize(data.TeamRewards)) return false;
    if (CheckIsNewRecord()) return false;
    // May mark the league as claimed, so IsClaimed is read only after it.
    TakeClaimsOfOtherGames();
    return !teamTournamentUsersClass->IsClaimed;
}

void League::TakeClaimsOfOtherGames() {
    auto& league = teamTournamentUsersClass;
    const UserRecord me = Qor_CurrentUser::User();
    if (!league || league->IsClaimed || !me || me->ID != league->CurrentUserID) return;
    // Looks in the player's record for a claim of this same league, compared by interval, since
    // her other games may have made their snapshots at other moments.
    const auto stored = SquadLeagueClaims::Find(SquadLeagueClaims::Read(me->SquadLeagueClaims), league->StartDate);
    if (!stored) return;
    const auto awaited = SquadLeagueClaims::AwaitedFor(me->ID, league->StartDate);
    // This device's own, whose answer was lost: the settling pays it.
    if (awaited && awaited->token == stored->token) return;
    LogInfo("The Squad League's share was claimed by another game of the player's, and pays nothing here");
    // Marks the share as claimed here without adding a reward.
    OnClaimed();
}

SquadLeagueClaims::Names League::ClaimNames(const RewardDataType& share) const {
    const int64_t start = teamTournamentUsersClass ? teamTournamentUsersClass->StartDate : 0;
    // A claim still awaiting its answer goes out again under its first names, share included. If
    // it was first sent with 50 and the place now gives 40, it stays 50, and its token is found
    // again.
    if (auto awaited = SquadLeagueClaims::AwaitedFor(PlayerId(), start)) return std::move(awaited->names);
    return {.userID = PlayerId(), .StartDate = start, .share = share};
}

void League::StoreClaim(const SquadLeagueClaims::Names& names) {
    // The answer has been heard, so the claim is no longer awaited, even if neither snapshot below
    // turns out to be of its league.
    SquadLeagueClaims::Awaited().Forget(names);
    const auto ofThePlayer = [&](const TeamTournamentUsersClass& league) {
        return league.CurrentUserID == names.userID && SquadLeagueClaims::SameLeague(league.StartDate, names.StartDate);
    };
    // A loaded snapshot is marked in memory and saved from there; changing just the stored text
    // would be undone by its next save.
    if (Instance && Instance->teamTournamentUsersClass && ofThePlayer(*Instance->teamTournamentUsersClass))
        return Instance->OnClaimed();
    auto stored = FromJson<TeamTournamentUsersClass>(SPrefs::GetString(Keys::TeamTournamentDataKey));
    // The stored league may be of another player or interval by now, and must not be marked for
    // this claim.
    if (!stored || !ofThePlayer(*stored)) return;
    stored->IsClaimed = true;
    SPrefs::SetString(Keys::TeamTournamentDataKey, ToJson(*stored));
}

Task<bool> League::SettleClaims() {
    return SquadLeagueClaims::Settle(
        PlayerId(), [](const SquadLeagueClaims::Names& names, SquadLeagueClaims::Outcome outcome) {
            // Marks the league for a won and for a lost claim alike, so it is not offered again;
            // only a won one adds the reward, as it was when first sent.
            StoreClaim(names);
            if (outcome == SquadLeagueClaims::Outcome::Won)
                Qor_MyDB::AddReward(names.share.SelectRewardType, names.share.Amount);
        });
}

void League::OnClaimed() {
    if (!teamTournamentUsersClass) return;
    teamTournamentUsersClass->IsClaimed = true;
    // Saved at once, so that a restart does not offer the share again.
    SaveDataKey();
    Qor_UserManager::UpdatedUserIfRequire(false);
}

void League::ClearDataKeys() {
    // The points of an ended league stay in the player's record until the next league's snapshot starts them afresh:
    // teammates who look at the ended league after this claim still count them, so their total and place stand.
    if (IsNewRecord) SPrefs::DeleteKey(Keys::TeamTournamentScore);
    SPrefs::DeleteKey(Keys::TeamTournamentDataKey);
    teamTournamentUsersClass.reset();
    // Set only now because the deletion of points above depends on the old value. With no snapshot
    // left, CheckIsNewRecord would answer true as well, unless a tester has forced the end, and
    // that flag is cleared next.
    IsNewRecord = true;
    IsTestFinished = false;
    Qor_UserManager::UpdatedUserIfRequire(false);
}

}  // namespace dm
