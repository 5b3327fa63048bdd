/*
 * Keeps the player's cloud document and the local store in step. A full sync runs through
 * DataSyncNew: it reads the cloud copy, merges it into the store, uploads the result, and ends in
 * FinishSync with a toast and, where one is due, a restart of the game. WriteDataToServer goes one
 * way, from store to cloud, and stands back while a sync runs or the hold key is stored; the merge
 * removes that key. ServerkeyList is filled by a sync's read and by a successful WriteData, and
 * restartOwed_ stays set until WaitForLoading pays the debt.
 */
#include "game/backend/cloud_save/save_sync.hpp"

#include "base/strings.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/translation.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/cloud_save/save_merge.hpp"
#include "game/backend/cloud_save/user_data.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/piggy_bank/piggy_bank_panel.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/paw_trail/paw_trail.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using namespace Qor_DataSaveFirebaseOperations;
using Qor_FirebaseUniqueIDManager::LocalUniqueID;
using Qor_GameUtilities::IsInternetOff;
using Qor_GameUtilities::IsLoggedIn;
using Script = Qor_SaveUserDataScript;

// WriteDataToServer tests only whether the key is present, not the number stored under it.
constexpr auto HoldKey = "CloudSaveAwaitsSync";
constexpr double SecondsBetweenSyncs = 5;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

/// The record in memory would otherwise be saved over the one that has just been stored.
void ReloadAnalyticsRecord() {
    if (const auto setter = Qor_GlobalAnalyticsDataSetter::Instance) setter->InitAnalyticsData();
}

}  // namespace

void Script::Awake() {
    // The first instance stays; a later one does not replace it.
    if (!THIS) THIS = this;
}

Task<> Script::DataSyncNew(std::string userId, bool canShowSignInSuccess) {
    if (IsInternetOff() || !IsLoggedIn() || LocalUniqueID().empty()) {
        Toast(IsInternetOff() ? online_texts::Offline : online_texts::SignedOut);
        // A restart still owed, for instance after SetDefaultValues, takes place even though no
        // sync can.
        if (restartOwed_) WaitForLoading();
        co_return;
    }
    // Both must hold for a refusal. A sync started at second 100 keeps others out until 105; after
    // that a second may start beside it, which is why running syncs are counted and not flagged.
    if (IsSync() && NextCheck > Time::RealNow()) co_return;
    NextCheck = Time::RealNow() + SecondsBetweenSyncs;

    Qor_LoaderController::THIS->SetDynamicText(Translate("Please wait for sometime..."));
    Qor_LoaderController::THIS->On();
    ++runningSyncs_;
    const Task<> sync = ReadMergeAndWrite(userId);
    // Settled returns after a failure too, so the count and the loader are put back on either
    // outcome before the error is looked at.
    co_await sync.Settled();
    --runningSyncs_;
    Qor_LoaderController::THIS->Off();

    if (sync.IsFaulted()) LogError("data does not synced! {}", sync.ErrorText());
    FinishSync(sync.Succeeded(), canShowSignInSuccess);
}

Task<> Script::ReadMergeAndWrite(std::string userId) {
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) co_await Qor_FirebaseInit::InitFirebase();
    const std::optional<CloudMap> cloud = co_await GetServerData(userId);
    // The awaits above leave time for a change of account. Throwing before the merge keeps one
    // account's save out of the other's store.
    if (userId != LocalUniqueID()) throw std::runtime_error("The device has moved to another account");

    // A user without a document counts as an empty save. That has no level, so nothing is merged
    // and the local state is uploaded as it is.
    ServerkeyList = cloud.value_or(CloudMap());
    const CloudMap before = Qor_UserData::GetUserData();
    SaveMerge::MergeIntoLocal(ServerkeyList);
    // The |= keeps an older debt alive when this merge changes nothing.
    restartOwed_ |= Qor_UserData::GetUserData() != before;
    // The store has now taken in the cloud save, so ordinary writes may resume even if the upload
    // below fails.
    SPrefs::DeleteKey(HoldKey);
    ReloadAnalyticsRecord();

    co_await SetDataInServer(userId, Qor_UserData::GetUserData());
}

void Script::FinishSync(bool succeeded, bool canShowSignInSuccess) {
    const Action restart = Guard(*this, [this] {
        Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
        WaitForLoading();
    });
    Toast(succeeded ? "Sync Success!!" : "Sync Failed! Please try again.");
    if (const auto popup = Qor_SignInSuccessPopup::Instance; popup && succeeded && canShowSignInSuccess) {
        popup->SetCloseOkAction(restart);
        // After a failure the game restarts only if the store has changed, as when the merge went
        // through and the upload did not.
        popup->ShowMenu();
    } else if (succeeded || restartOwed_) {
        restart();
    }
}

void Script::WaitForSetPigggyBank() {
    if (const auto savings = Qor_ChefsSavingsController::instance)
        savings->SetPiggyBankData();
    else
        Qor_MyDB::IsPiggyBankAvailable = false;
}

void Script::WaitForLoading() {
    restartOwed_ = false;
    Qor_SceneController::instance->isWonLastLevel = false;
    Qor_MyDB::LatestSelectedLevel = Qor_MyDB::ReachedLevel();
    if (const auto starter = Qor_EventsStarterController::instance)
        if (const auto feast = starter->GetEvent<Qor_PawTrailFeastEvent>()) feast->InitializeBasicEvent();
    // Attempt keeps a listener that throws from stopping the reload below.
    Attempt("", [] { restarting(); });
    Invoke(0.5f, WaitForSetPigggyBank);

    // A signed-out player outside LEVEL_SCENE stays in the current scene; the resets above have
    // been made all the same.
    if (!IsLoggedIn() && Scenes::Get().ActiveName() != Qor_DBKeys::LEVEL_SCENE) return;
    Qor_SceneController::instance->ReInit();
    Scenes::Get().LoadAsync(Qor_DBKeys::SECOND_SCENE);
}

Task<bool> Script::WriteData(std::string userId) {
    if (!IsLoggedIn() || IsBlank(userId) || IsInternetOff()) co_return false;
    // One snapshot serves both the upload and ServerkeyList, so the two agree even if the store
    // changes during the await.
    const CloudMap snapshot = Qor_UserData::GetUserData();
    const Task<> write = SetDataInServer(userId, snapshot);
    co_await write.Settled();
    if (write.IsFaulted())
        LogWarning("The cloud save of user {} was not written: {}", userId, write.ErrorText());
    else
        ServerkeyList = snapshot;
    co_return write.Succeeded();
}

void Script::WriteDataToServer() {
    // A write during a sync, or before the first merge after a sign-in, could replace cloud
    // progress that has not been merged yet. WriteData itself does not test for this, so its
    // direct callers must.
    if (!THIS || !IsLoggedIn() || LocalUniqueID().empty() || THIS->IsSync() || SPrefs::HasKey(HoldKey)) return;
    THIS->WriteData(LocalUniqueID()).Then(*THIS, [](const Task<bool>&) {
        if (const auto loader = Qor_LoaderController::THIS) loader->Off();
    });
}

void Script::HoldWritesUntilSynced() {
    SPrefs::SetInt(HoldKey, 1);
    // The copy may be of the account before, and the getters must not answer from it.
    ServerkeyList.clear();
}

void Script::SetDefaultValues() {
    Qor_UserData::SetDefaultValues();
    restartOwed_ = true;
    // The store is reset first, so that both the analytics record and the listeners of
    // progressReset find the fresh values.
    ReloadAnalyticsRecord();
    Attempt("", [] { progressReset(); });
}

void Script::DeleteUserRecord(const std::string& userId) {
    if (!userId.empty() && !IsInternetOff()) DeleteDataInServer(userId);
}

void Script::LogoutKeyChange() {
    Qor_GameUtilities::SetLogout();
    SPrefs::DeleteKey(Qor_DBKeys::UserUniqueIDForDataSave);
    SPrefs::DeleteKey("CurrentUser_TeamID");
}

void Script::ClearEventData() {
    using namespace Qor_DBKeys;
    for (const char* event :
        {CarRaceEvent, TeamTournamentEvent, TeamTreasureEvent, StarLeagueEvent, SpringSeasonEvent, BlastFeverEvent})
        EventStore::DeleteEventKeys(event, true, true);
}

void Script::InitializeLeaderboardUser() {
    Qor_CurrentUser::Initialize();
    Qor_CurrentTeam::Initialize();
}

std::string Script::GetMergedVipDataKey() const {
    return SaveMerge::MergedVipRecord(ServerkeyList);
}

Routine Qor_CandyLoader::WaitForSync() {
    // The fixed waits give a sync time to start; one that starts only after the check below is not
    // waited for.
    co_await Seconds(3);
    co_await RealSeconds(0.5f);
    co_await Until([] { return !Script::THIS->IsSync(); });
    Scenes::Get().Load(Qor_DBKeys::LEVEL_SCENE);
    Qor_GameDelegates::RaiseOnUserDataChanged();
    // This comes last because it takes the component's own node down with the parent.
    GetNode().Parent()->Destroy();
}

}  // namespace dm
