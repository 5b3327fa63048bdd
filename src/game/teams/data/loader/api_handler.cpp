#include "game/teams/data/loader/api_handler.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/time.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/teams_listener.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "game/ui/loader/loader.hpp"
#include "services/device/device.hpp"

namespace dm::Qor_APIHandler {
namespace {

using Qor_InternetConnection::IsInternetOff;

/// False ends the run.
using Step = Task<bool> (*)();

constexpr double SecondsBetweenTries = 1;

/// In game time.
double NextCheck = 0;
Task<> run = Task<>::Resolved();
/// An overlay that was up already is somebody else's, who takes it down when their own wait is over.
bool overlayIsOurs = false;

const bool forgets = RunEnd::Forget([] {
    NextCheck = 0;
    run = Task<>::Resolved();
    overlayIsOurs = false;
    IsUserLeaveTeam = isUpdateUsers = isUpdateTeams = false;
    FirebaseReadRequestCount = FirebaseUpdateRequestCount = FirebaseDeleteRequestCount = 0;
});

Task<bool> InitFirebase() {
    co_await Qor_FirebaseInit::InitFirebase();
    // The start may have been somebody else's, and still be under way.
    co_await Until([] { return Qor_FirebaseInit::IsFirebaseInitCompleted() || IsInternetOff(); });
    co_return Qor_FirebaseInit::IsFirebaseInitDone();
}

Task<bool> CheckAndLoadCurrentUserIfNotLoaded() {
    if (Qor_CurrentUser::IsCurrentUserLoaded() || !Qor_GameUtilities::IsLoggedIn() ||
        !Qor_GameUtilities::IsUserIdExist())
        co_return true;
    co_return co_await Qor_UserManager::CreateOrUpdateCurrentUserDetails();
}

Task<bool> LoadLocalAndGlobalUsersIfNotLoaded() {
    co_return Qor_AllUsers::isUsersLoaded || co_await Qor_AllUsersListener::WaitUserListenig();
}

Task<bool> LoadLocalAndGlobalTeamsIfNotLoaded() {
    co_return Qor_AllTeams::isTeamsLoaded || co_await Qor_AllTeamsListener::WaitTeamListenig();
}

Task<bool> LoadCurrentTeamUsersOfTeamsIfNotLoaded() {
    using namespace Qor_LoadTeamUsersFromFirebase;
    if (IsUsersOfTeamsDataLoaded) co_return true;
    const std::string& teamId = Qor_CurrentUser::User()->TeamID;
    co_await LoadUsersOfTeams(IsBlank(teamId) ? std::vector<std::string>{} : std::vector{teamId});
    co_return true;
}

Task<bool> CheckForUpdateUser() {
    if (!Qor_GameUtilities::IsLoggedIn()) co_return true;
    if (Qor_CurrentUser::IsCurrentUserLoaded())
        Qor_UserManager::UpdatedUserIfRequire(false);
    else
        Qor_UserManager::CreateOrUpdateCurrentUserDetails();
    co_return true;
}

/// The run is over: the users count as loaded, and the next request is not held back.
Task<bool> FinishRun() {
    co_await After(RealSeconds(0.001f));
    Qor_AllUsers::isUsersLoaded = true;
    NextCheck = 0;
    co_return true;
}

Task<bool> ShowLoading() {
    const Ref<Qor_LoaderController> overlay = Qor_LoaderController::THIS;
    overlayIsOurs = overlay && !overlay->IsActive();
    if (overlayIsOurs) overlay->On();
    co_return true;
}

void HideLoading() {
    const Ref<Qor_LoaderController> overlay = Qor_LoaderController::THIS;
    if (std::exchange(overlayIsOurs, false) && overlay && overlay->IsActive()) overlay->Off();
}

/// A step that fails ends the run and leaves the overlay to hide itself. Going offline abandons the run and takes the
/// overlay down.
Task<> Load(bool canShowLoading) {
    overlayIsOurs = false;
    std::vector<Step> steps{InitFirebase, CheckAndLoadCurrentUserIfNotLoaded};
    if (canShowLoading) steps.push_back(ShowLoading);
    steps.insert(steps.end(), {LoadLocalAndGlobalUsersIfNotLoaded, LoadLocalAndGlobalTeamsIfNotLoaded,
                                  LoadCurrentTeamUsersOfTeamsIfNotLoaded, CheckForUpdateUser, FinishRun});
    for (const Step step : steps) {
        const Task<bool> task = step();
        co_await Until([task] { return task.IsDone() || IsInternetOff(); });
        if (IsInternetOff()) co_return HideLoading();
        if (!task.Succeeded() || !task.Result()) co_return;
    }
    if (canShowLoading) HideLoading();
}

bool IsAllLoaded() {
    return IsLoadedUsersAndTeams() && Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded;
}

}  // namespace

bool IsLoadedUsersAndTeams() {
    return Qor_AllUsers::isUsersLoaded && Qor_AllTeams::isTeamsLoaded;
}

bool isUserAndTeamLoading() {
    return !run.IsDone();
}

Task<bool> LoadUserAndTeamsIfNotLoaded(bool canShowLoading) {
    if (IsInternetOff()) co_return IsLoadedUsersAndTeams();
    // A request while a load runs waits for it rather than start its steps over.
    if (run.IsDone()) {
        // At most one start a second: a request soon after a failed one ends at once, and its caller reads the flags.
        if (NextCheck > Time::Now()) co_return IsLoadedUsersAndTeams();
        NextCheck = Time::Now() + SecondsBetweenTries;
        if (IsAllLoaded()) co_return true;
        run = Load(canShowLoading);
    }
    co_await run.Settled();
    co_return IsLoadedUsersAndTeams();
}

std::string GetDeviceUniqueID() {
    return Device::Get().Id();
}

void SetCurrentDeviceIDNull() {
    const UserRecord user = Qor_CurrentUser::User();
    if (user->LoggedInDeviceID != GetDeviceUniqueID()) return;
    user->LoggedInDeviceID.clear();
    Qor_UserManager::UpdateUserToServer(user);
}

}  // namespace dm::Qor_APIHandler
