/*
 * Connects to the cloud database and announces the outcome through events. InitFirebase moves the
 * state from Pending to Succeeded or Failed, while a second flag keeps attempts from overlapping.
 * A failed attempt may be repeated; a successful one is not.
 */
#include "game/backend/firebase_init.hpp"

#include "base/run_end.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "services/analytics/analytics.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::Qor_FirebaseInit {
namespace {

enum class State { Pending, Succeeded, Failed };

State IsInitSuccess = State::Pending;
bool IsProcessRunning = false;

/// The connection was the run's cloud's: the next run connects to its own.
const bool forgets = RunEnd::Forget([] {
    IsInitSuccess = State::Pending;
    IsProcessRunning = false;
});

}  // namespace

CloudDatabase* db() {
    return IsFirebaseInitDone() ? &CloudDatabase::Get() : nullptr;
}
bool IsFirebaseInitDone() {
    return IsInitSuccess == State::Succeeded;
}
bool IsFirebaseInitCompleted() {
    return IsInitSuccess != State::Pending;
}

Task<> InitFirebase() {
    LogInfo("==============> InitFirebase() <==============");
    if (Qor_InternetConnection::IsInternetOff()) {
        // An offline call announces a failure but leaves the state alone, so
        // IsFirebaseInitCompleted can still be false afterwards.
        Qor_GameDelegates::RaiseOnFirebaseInitializedFailed(Task<>::Failed("The device is offline"));
        co_return;
    }
    if (IsFirebaseInitDone() || IsProcessRunning) co_return;

    // A retry after a failure counts as not completed until it ends.
    IsInitSuccess = State::Pending;
    IsProcessRunning = true;
    const Task<> check = CloudDatabase::Get().Connect();
    co_await check.Settled();
    IsProcessRunning = false;
    // The state is set before the events are raised, so a listener that calls db() already gets
    // the database.
    IsInitSuccess = check.Succeeded() ? State::Succeeded : State::Failed;

    if (!check.Succeeded()) {
        LogWarning("firebase faulted...{}", check.ErrorText());
        Attempt("", [&] { Qor_GameDelegates::RaiseOnFirebaseInitializedFailed(check); });
        co_return;
    }
    CloudAnalytics::Get().SetCollectionEnabled(true);
    Attempt("", [&] {
        Qor_GameDelegates::RaiseOnFirebaseInitialized(check);
        OnFirebaseInit();
    });
}

}  // namespace dm::Qor_FirebaseInit
