#pragma once

#include <string>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// Keeps the local store and the player's cloud save in step: it writes at every pause, return and quit, and merges
/// at a sign-in or when asked. It lasts for the whole run.
class Qor_SaveUserDataScript : public Component {
public:
    static inline Ref<Qor_SaveUserDataScript> THIS;

    /// For features that hold saved state in memory: the store has become a fresh player's.
    static inline Event<> progressReset;
    /// For the same features: a sync is over, and the game is about to start again on the merged store.
    static inline Event<> restarting;

    /// Reads the cloud save, merges it, writes the result back, and has the game start again on that. It tells the
    /// player how it went; the task never fails.
    Task<> DataSyncNew(std::string userId, bool canShowSignInSuccess);
    void Datasync(const std::string& userId, bool canShowSignInSuccess) { DataSyncNew(userId, canShowSignInSuccess); }
    bool IsSync() const { return runningSyncs_ > 0; }

    /// Overwrites the cloud save with the local state. The result is whether that was done.
    Task<bool> WriteData(std::string userId);
    /// The same for the signed-in player, unless writes are held; when it is over, the loading overlay goes.
    static void WriteDataToServer();
    /// After a sign-in the local state may be far behind the account's. The hold outlasts a restart.
    void HoldWritesUntilSynced();

    void SetDefaultValues();
    /// Refused for the empty id, and while offline.
    void DeleteUserRecord(const std::string& userId);
    static void LogoutKeyChange();
    /// Deletes the local progress of the leagues, races and team events.
    static void ClearEventData();
    /// Forgets the user and the team that are held in memory.
    static void InitializeLeaderboardUser();

    // These look at the cloud save as it was last read or written in this run.

    std::string GetMergedVipDataKey() const;
    bool IsMergedVipPurchased() const { return !GetMergedVipDataKey().empty(); }
    std::string GetServerStringValue(const std::string& key) const { return FieldOf(ServerkeyList, key).ToString(); }
    int GetServerIntValue(const std::string& key) const { return FieldOf(ServerkeyList, key).ToInt(); }

    /// Has the game start again on the store as it now is, and half a second later looks again at whether the piggy
    /// bank is open.
    void WaitForLoading();

    void Awake() override;
    void OnApplicationPause(bool) override { WriteDataToServer(); }
    void OnApplicationQuit() override { WriteDataToServer(); }

private:
    Task<> ReadMergeAndWrite(std::string userId);
    void FinishSync(bool succeeded, bool canShowSignInSuccess);
    static void WaitForSetPigggyBank();

    CloudMap ServerkeyList;
    int runningSyncs_ = 0;
    /// In real time: until then a running sync keeps another from starting.
    double NextCheck = 0;
    /// The store has changed under the running scene.
    bool restartOwed_ = false;
};

/// A loading screen that waits for a running sync, then opens the home scene and destroys its parent.
class Qor_CandyLoader : public Component {
public:
    void Start() override { StartRoutine(WaitForSync()); }

private:
    Routine WaitForSync();
};

}  // namespace dm
