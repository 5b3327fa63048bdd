#pragma once

#include "base/event.hpp"
#include "base/task.hpp"

namespace dm {

class CloudDatabase;

/// Starts the cloud services, once a run.
namespace Qor_FirebaseInit {

/// Null until a start has succeeded.
CloudDatabase* db();

/// One attempt; the task never fails. It is done at once while offline, after a success, or if one is under way.
Task<> InitFirebase();
inline void InitFirebaseNotSync() {
    InitFirebase();
}

bool IsFirebaseInitDone();
/// With success or failure.
bool IsFirebaseInitCompleted();

inline Event<> OnFirebaseInit;

/// Runs the operation when the start succeeds, or at once if it has.
template <class Owner>
void AddFirebaseInitAction(Owner& owner, void (Owner::*action)()) {
    OnFirebaseInit.AddOnce(owner, action);
    if (IsFirebaseInitDone()) (owner.*action)();
}

template <class Owner>
void RemoveFirebaseInitAction(Owner& owner, void (Owner::*action)()) {
    OnFirebaseInit.Remove(owner, action);
}

}  // namespace Qor_FirebaseInit
}  // namespace dm
