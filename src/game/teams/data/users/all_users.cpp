#include "game/teams/data/users/all_users.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/week.hpp"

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

UserList Top(UserList users) {
    if (users.size() > ListSize) users.resize(ListSize);
    return users;
}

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

void AddOrUpdateUserToAllUser(UserRecord user) {
    Users[user->ID] = user;
}

UserRecord GetUserDetail(const std::string& ID) {
    const UserRecord* user = Users.Find(ID);
    return user && !ID.empty() ? *user : nullptr;
}

bool IsUserOnline(const std::string& userId) {
    return std::ranges::find(OnlineUsers, userId) != OnlineUsers.end();
}

UserList GetUsersInTeam(const std::string& teamId) {
    if (IsBlank(teamId)) return {};
    return Where([&](const User& user) { return user.TeamID == teamId; });
}

void SortList() {
    if (Qor_InternetConnection::IsInternetOff()) return;
    Users.SortByLevel();
}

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
