/*
 * Listens to the cloud's teams, highest score first, and applies each batch of changes to the team
 * cache. The listener hands batches to ApplyBatch, whose feed passes single changes to a handler
 * that stores or removes a team. The player's current team is updated on the way, and delegates
 * announce the result. The state here lasts one run.
 */
#include "game/teams/data/teams/teams_listener.hpp"

#include "base/run_end.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_listener.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/loader/change_feed.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"

namespace dm::Qor_AllTeamsListener {
namespace {

using namespace Qor_LeaderBoardTeamDelegates;

constexpr int processUsersPerFrame = 20, collectGCAfterUserProcessed = 100;

bool teamlistening = false;
CloudListener allteamlistener;
Promise<bool> firstSnapshot;

ChangeFeed NewFeed();
ChangeFeed feed = NewFeed();

// The promise is replaced along with the flag: a resolved one would answer the next run's callers
// before their first batch.
const bool forgets = RunEnd::Forget([] {
    allteamlistener.Stop();
    allteamlistener = {};
    teamlistening = IsNeedTeamsUpdate = false;
    firstSnapshot = {};
    feed = NewFeed();
});

bool IsPlayersTeam(const Qor_TeamDetail& team) {
    return Qor_GameUtilities::IsUserIdExist() && team.TeamID == Qor_CurrentUser::User()->TeamID;
}

void Remove(const TeamRecord& team) {
    ++Qor_APIHandler::FirebaseDeleteRequestCount;
    Qor_TeamManager::Forget(team->TeamID);
    if (IsPlayersTeam(*team)) {
        Qor_CurrentTeam::Initialize();
        Qor_CurrentTeamChatListener::StopListner();
    }
    onRemoveTeam(team);
}

void Store(const TeamRecord& team, bool isNew) {
    ++(isNew ? Qor_APIHandler::FirebaseReadRequestCount : Qor_APIHandler::FirebaseUpdateRequestCount);
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(team);
    if (IsPlayersTeam(*team)) Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
    // Must follow the cache update above, since the member ids are read from the cached team. The
    // load is not awaited.
    if (team->TeamID == Qor_CurrentTeam::Team()->TeamID) Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeam(team->TeamID);
    (isNew ? onAddTeam : onUpdateTeam)(team);
}

// A removal is handled whatever its fields hold; an added or changed team that is empty is
// dropped.
bool AfterListenerGetSnapShotAction(const CloudChange& change) {
    const auto team = std::make_shared<Qor_TeamDetail>(change.snapshot.fields, change.snapshot.Id());
    if (change.kind == CloudChange::Kind::Removed)
        Remove(team);
    else if (!team->IsEmpty())
        Store(team, change.kind == CloudChange::Kind::Added);
    return true;
}

ChangeFeed NewFeed() {
    return {{.taken = processUsersPerFrame, .examined = collectGCAfterUserProcessed}, AfterListenerGetSnapShotAction};
}

Task<> ApplyBatch(std::vector<CloudChange> changes) {
    IsNeedTeamsUpdate = true;
    // Awaited only further down, so that what is applied before the feed first suspends is sorted
    // and announced without waiting for the whole batch. The second sort places the rest.
    const Task<> batch = feed.Apply(std::move(changes));
    Qor_AllTeams::SortAllTeams();
    Qor_AllTeams::isTeamsLoaded = true;
    firstSnapshot.Resolve(true);

    co_await batch;
    Qor_AllTeams::SortAllTeams();
    Qor_GameDelegates::RaiseOnUpdateLeaderBoardTeams();
}

}  // namespace

Task<bool> WaitTeamListenig() {
    if (!MayStartListening()) return Task<bool>::Resolved(false);
    // Only the first caller opens the listener; later ones share its promise.
    if (!std::exchange(teamlistening, true))
        allteamlistener = online::Paths::GetLBTeamPath()
                              ->OrderByDescending(Qor_TeamDetail::TeamScore_Path)
                              .Listen(Forever(), ApplyBatch);
    return firstSnapshot.GetTask();
}

// Leaves teamlistening set, so WaitTeamListenig does not listen again until the run ends.
void ResetListenerIfNeeded() {
    allteamlistener.Stop();
}

}  // namespace dm::Qor_AllTeamsListener
