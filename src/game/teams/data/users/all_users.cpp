/*
 * Stores user records in the shared cache, notes who is online, and builds the lists that screens
 * show. Each list is a fresh vector made by walking the cache and filtering it, so it follows the
 * cache's order unless it is a score board, which sorts its own copy. The records in it are shared
 * with the cache, not copied.
 */
#include "game/teams/data/users/all_users.hpp"

#include "base/clock.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/week.hpp"
#include "game/teams/data/teams/all_teams.hpp"

namespace dm::Qor_AllUsers {
namespace {

using User = Qor_LBUserDetail;

constexpr size_t ListSize = 50;

const bool forgets = RunEnd::Forget([] {
    Users = {};
    OnlineUsers.clear();
    isUsersLoaded = IsUsersNeedToRearrange = false;
});

enum class Reach { Global, Local };

// Dereferences every cached record, so a null one must never be stored.
UserList Where(const std::function<bool(const User&)>& wanted) {
    UserList found;
    for (const auto& [id, user] : Users) {
        if (wanted(*user)) found.push_back(user);
    }
    return found;
}

UserList Within(Reach reach) {
    const std::string country = Qor_GameUtilities::GetCurrentCountry();
    return Where([&](const User& user) { return reach == Reach::Global || user.Country == country; });
}

/// The ids that the team's cached record lists, as many as a team holds; none when it is not cached.
std::vector<std::string> ListedIn(const std::string& teamId) {
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    return team ? team->MemberIds() : std::vector<std::string>();
}

bool Holds(const std::vector<std::string>& listed, const User& user, const std::string& teamId) {
    return user.TeamID == teamId && std::ranges::find(listed, user.ID) != listed.end();
}

UserList Top(UserList users) {
    if (users.size() > ListSize) users.resize(ListSize);
    return users;
}

// The date must equal the period's first tick exactly: a score dated yesterday is left out of
// today's board, however high. Filtering and sorting come before the cut, or good scores outside
// the cache's first 50 would be lost. The sort is stable, so scores of 30, 50 and 30 become 50,
// 30, 30 with the two equal ones still in cache order.
UserList Board(Reach reach, DateTime period, int64_t User::* date, int User::* score) {
    UserList users = Within(reach);
    std::erase_if(users, [&](const UserRecord& user) { return (*user).*date != period.ticks; });
    std::ranges::stable_sort(users, std::greater(), score);
    return Top(std::move(users));
}

UserList DailyBoard(Reach reach) {
    return Board(reach, Qor_GameUtilities::Now().Date(), &User::DailyLeaderBoardDate, &User::DailyLeaderBoardScore);
}

UserList WeeklyBoard(Reach reach) {
    return Board(reach, Qor_DateTimeExtensions::StartOfWeek(Qor_GameUtilities::Now()), &User::WeeklyLeaderBoardDate,
        &User::WeeklyLeaderBoardScore);
}

}  // namespace

// The limit is inclusive: at second 10000 a stamp of 9100 is fresh and 9099 is not, while 10050,
// still to come, is. Without a clock nothing counts as fresh, but the record is stored all the
// same.
void AddOrUpdateUserToAllUser(UserRecord user) {
    // Stamped by the writer's clock, a little ahead of it: a stamp to come is as fresh as one just past.
    const bool fresh = Clock::Exists() && user->LastUpdateTime >= Clock::Get().UtcNow().UnixSeconds() - FreshSeconds;
    // Copied first, because the move below leaves the pointer null.
    const std::string id = user->ID;
    Users[id] = std::move(user);
    // Comes after the store, so that whoever hears of the new count finds the record cached.
    if (fresh) MarkOnline(id);
}

void MarkOnline(const std::string& userId) {
    if (!userId.empty() && OnlineUsers.insert(userId).second) Qor_GameDelegates::RaiseOnOnlineUsersCountChange();
}

UserRecord GetUserDetail(const std::string& ID) {
    const UserRecord* user = Users.Find(ID);
    return user && !ID.empty() ? *user : nullptr;
}

bool IsUserOnline(const std::string& userId) {
    return OnlineUsers.contains(userId);
}

bool IsInTeam(const Qor_LBUserDetail& user, const std::string& teamId) {
    // The user's own record is compared first, which spares building the member list for everybody
    // who names another team.
    return !IsBlank(teamId) && user.TeamID == teamId && Holds(ListedIn(teamId), user, teamId);
}

bool IsInTeam(const Qor_LBUserDetail& user, const std::string& teamId, const std::vector<std::string>& listed) {
    return !IsBlank(teamId) && Holds(listed, user, teamId);
}

UserList GetUsersInTeam(const std::string& teamId) {
    if (IsBlank(teamId)) return {};
    // Built once for the whole walk. A team that is not cached, or lists nobody, ends here without
    // one.
    const std::vector<std::string> listed = ListedIn(teamId);
    if (listed.empty()) return {};
    return Where([&](const User& user) { return Holds(listed, user, teamId); });
}

void SortList() {
    if (Qor_InternetConnection::IsInternetOff()) return;
    Users.SortByLevel();
}

// Does not sort: the order is by level only as of the last SortList.
UserList GetGlobalUsersList() {
    return Top(Within(Reach::Global));
}
UserList GetLocalUsersList() {
    return Top(Within(Reach::Local));
}
UserList GetGlobalUsersOfDailyLeaderboardList() {
    return DailyBoard(Reach::Global);
}
UserList GetLocalUsersOfDailyLeaderboardList() {
    return DailyBoard(Reach::Local);
}
UserList GetGlobalUsersOfWeeklyLeaderboardList() {
    return WeeklyBoard(Reach::Global);
}
UserList GetLocalUsersOfWeeklyLeaderboardList() {
    return WeeklyBoard(Reach::Local);
}

}  // namespace dm::Qor_AllUsers
