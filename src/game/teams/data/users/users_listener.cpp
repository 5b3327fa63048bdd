/*
 * Fills the cache of all users and keeps it current while the game runs. One start launches two
 * queries for the best players, worldwide and in the country, and a listener for records changed
 * since the week began. Batches from the listener pass through a change feed, which hands each
 * change to a filter and then to the cache, the current user and the interface's events. The start
 * is remembered, so later callers share it, and the end of a run resets all of this state.
 */
#include "game/teams/data/users/users_listener.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/loader/change_feed.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm::Qor_AllUsersListener {
namespace {

using namespace Qor_LeaderBoardUserDelegates;
using User = Qor_LBUserDetail;

constexpr size_t LongestUserId = 6;
/// From this level on, a player is cached only for a reason.
constexpr int FilteredFromLevel = 50;

// Holds the one start of this run. It stays set after the task has finished, which is how later
// calls know not to start again.
std::optional<Task<bool>> start;
CloudListener alluserlistener;
/// The level of the last of the country's best players.
int LastlocalUserIndex = 0;

UserRecord RecordOf(const CloudSnapshot& snapshot) {
    // An id of seven or more characters is passed over like an empty document, so callers must
    // check for null.
    if (snapshot.fields.empty() || snapshot.Id().size() > LongestUserId) return nullptr;
    return std::make_shared<User>(snapshot.fields, snapshot.Id());
}

bool IsCurrentUser(const User& user) {
    return user.ID == Qor_CurrentUser::StoredId();
}

// The ids are taken by value because the task can be suspended in the fetch below while the
// records they came from are replaced.
Task<> UpdateCurrentTeamIfNeeded(std::string oldTeamId, std::string teamId) {
    if (teamId == oldTeamId) co_return;
    if (IsBlank(teamId)) {
        if (!Qor_TeamChatHistory::CurrentTeamChatHistoryData.empty()) {
            Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
            Qor_CurrentTeam_ChatManager::onTeamPanelChatModified();
        }
        // The old team has to be looked up by its id, as the new record no longer names it.
        if (const TeamRecord oldTeam = Qor_AllTeams::GetTeamDetail(oldTeamId)) onRemoveCurrentTeam(oldTeam);
        Qor_CurrentTeam::Initialize();
        // Taken out of the team by its leader: the next start must not put the player back from the stored id.
        SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    } else if (const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamId)) {
        Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(cached);
        onUpdateCurrentTeam(cached);
    } else if (const TeamRecord fetched = co_await Qor_TeamManager::GetTeamFromServerByTeamID(teamId)) {
        Qor_AllTeams::AddOrUpdateTeamToAllTeam(fetched);
        onUpdateCurrentTeam(fetched);
    }
}

void Store(const UserRecord& user) {
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    if (!IsCurrentUser(*user)) return;
    // Must come before `SetCurrentUser`: afterwards the current user would already carry the new
    // team, both ids would be equal, and the change of team would go unnoticed.
    UpdateCurrentTeamIfNeeded(Qor_CurrentUser::User()->TeamID, user->TeamID);
    Qor_CurrentUser::SetCurrentUser(user);
    Qor_AllUsers::MarkOnline(user->ID);
}

bool IsOnABoard(const User& user) {
    return EventStore::CheckIsCurrentWeek(DateOfTicks(user.WeeklyLeaderBoardDate)) ||
           EventStore::CheckIsCurrentDay(DateOfTicks(user.DailyLeaderBoardDate));
}

bool IsRelevant(const User& user) {
    // One reason is enough. A player at level 49 passes on level alone, while one at level 50
    // needs another, such as being cached already, sharing the player's team or having a score on
    // this week's or today's board.
    return user.reachLevel < FilteredFromLevel || Qor_AllUsers::Users.contains(user.ID) ||
           (user.reachLevel < LastlocalUserIndex && user.Country == Qor_GameUtilities::GetCurrentCountry()) ||
           (Qor_CurrentUser::IsCurrentUserLoaded() && user.TeamID == Qor_CurrentUser::User()->TeamID) ||
           IsOnABoard(user) || Qor_AllTeams::GetTeamDetail(user.TeamID);
}

bool UserDocumentChangeOperation(const CloudChange& change) {
    // The null check has to precede the relevance test, which reads the record. False tells the
    // feed that the change was skipped.
    const UserRecord user = RecordOf(change.snapshot);
    if (!user || !IsRelevant(*user)) return false;
    // The player's claims of helps, which the cached record leaves out, tell the free lives what a tap would pay.
    if (IsCurrentUser(*user) && change.kind != CloudChange::Kind::Removed) {
        // The pointer is null when the field is missing or is not a string, and that is reported
        // as no claims.
        const std::string* claims = change.snapshot[HelpClaims::Field].As<std::string>();
        HelpClaims::Heard(user->ID, claims ? *claims : "");
    }
    switch (change.kind) {
        case CloudChange::Kind::Added:
            ++Qor_APIHandler::FirebaseReadRequestCount;
            // Storing before the event lets subscribers find the new record in the cache.
            Store(user);
            onAddUser(user);
            break;
        case CloudChange::Kind::Modified:
            ++Qor_APIHandler::FirebaseUpdateRequestCount;
            // The substitute name lives in this device's record only and is not sent from here. It
            // is set before storing, so that the cache never receives the blank one.
            if (IsBlank(user->DisplayName)) user->DisplayName = RandomUserName();
            Store(user);
            // Runs after `Store`, when the current user is already the changed record.
            if (IsCurrentUser(*user)) Qor_CurrentTeam::UpdateTeam();
            onUpdateUser(user);
            Qor_AllUsers::MarkOnline(user->ID);
            break;
        case CloudChange::Kind::Removed:
            ++Qor_APIHandler::FirebaseDeleteRequestCount;
            // A record also leaves the listened window when its time is moved back, which other players may write.
            // The player's own stays theirs: only its owner deletes it, and then resets the player itself.
            if (IsCurrentUser(*user)) break;
            // The shared pointer keeps the record alive for the event after the cache has dropped
            // it.
            Qor_AllUsers::Users.erase(user->ID);
            onRemoveUser(user);
            break;
    }
    return true;
}

ChangeFeed NewFeed() {
    return {{.taken = 5, .examined = 50}, UserDocumentChangeOperation};
}

ChangeFeed& Feed() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // globals are initialised.
    static ChangeFeed feed = NewFeed();
    return feed;
}

// The constant exists for its initialiser, which registers the reset as the program starts.
const bool forgets = RunEnd::Forget([] {
    start.reset();
    alluserlistener.Stop();
    alluserlistener = {};
    LastlocalUserIndex = 0;
    // Assigns into the same object, so references obtained from `Feed` still refer to the current
    // feed.
    Feed() = NewFeed();
});

Task<> ApplyBatch(std::vector<CloudChange> changes) {
    ChangeFeed& feed = Feed();
    Qor_AllUsers::IsUsersNeedToRearrange = true;
    co_await feed.Apply(std::move(changes));
    // While the feed still has work, the users do not count as loaded. The flag is never lowered
    // here, so a later batch leaves it set.
    if (feed.IsIdle()) Qor_AllUsers::isUsersLoaded = true;
    Qor_AllUsers::SortList();
    Qor_GameDelegates::RaiseOnUpdateLeaderBoardUsers();
}

/// The result is the level of the last of them.
Task<int> LoadBest(CloudQuery among, int count, std::string complaint) {
    // Stays 0 if the query fails or yields no usable record.
    int lastLevel = 0;
    // Read in place, as the players may be many and their documents large.
    const auto found = online::Find(among.OrderByDescending(User::ReachLevel_Path).Limit(count), complaint);
    co_await found.Settled();
    if (!found.Result()) co_return lastLevel;
    for (const CloudSnapshot& snapshot : *found.Result()) {
        const UserRecord user = RecordOf(snapshot);
        if (!user) continue;
        Store(user);
        if (IsCurrentUser(*user)) onAddUser(user);
        // The query runs from the highest level down, so the last one kept is the lowest: levels
        // 900, 700 and 450 give 450.
        lastLevel = user->reachLevel;
    }
    co_return lastLevel;
}

Task<bool> UsersListening(CloudCollection users) {
    // Both queries are started before either is awaited, so they and the listener run side by
    // side.
    const Task<int> global =
        LoadBest(users, Qor_APIHandler::GlobalLeaderBoardUsersCount, "LoadGlobalLeaderBoardUser Error:  ");
    const Task<int> local = LoadBest(users.WhereEqualTo(User::Country_Path, Qor_GameUtilities::GetCurrentCountry()),
        Qor_APIHandler::LocalLeaderBoardUsersCount, "LoadLocalLeaderBoardUser :  ");

    Qor_DebugFile::DebugNormalMsg("UserLitening Start...");
    const DateTime monday = Qor_DateTimeExtensions::StartOfWeek(Qor_GameUtilities::Now());
    // The bound is exclusive and fixed at the start: it does not move on when a new week begins
    // during the run.
    alluserlistener = users.WhereGreaterThan(User::LastUpdateTime_Path, monday.UnixSeconds())
                          .OrderByDescending(User::LastUpdateTime_Path)
                          .OrderByDescending(User::ReachLevel_Path)
                          .Listen(Forever(), ApplyBatch);

    co_await global.Settled();
    co_await local.Settled();
    // After a failed query the previous level stands, which is 0 on a fresh run, and then the
    // country test in `IsRelevant` admits nobody with a level of 0 or more.
    if (local.Succeeded()) LastlocalUserIndex = local.Result();
    Qor_AllUsers::SortList();
    Attempt("", Qor_GameDelegates::RaiseOnLeaderboardUserDataParsed);
    co_return true;
}

}  // namespace

Task<bool> WaitUserListenig() {
    if (!MayStartListening()) return Task<bool>::Resolved(false);
    // Once started, the cache is being filled or is full.
    if (start) return Task<bool>::Resolved(true);
    // Kept before it is returned, so that a call made while the queries are still running finds it
    // and starts no second listener.
    start = UsersListening(*online::Paths::GetLBDataPath());
    return *start;
}

void ResetListener() {
    alluserlistener.Stop();
}

bool IsApplyingChanges() {
    return !Feed().IsIdle();
}

}  // namespace dm::Qor_AllUsersListener
