/*
 * Keeps the player's running totals as one JSON record in Qor_MyDB. Booster, coin, ad, purchase
 * and event calls go through Change, which edits the loaded record and saves it straight away.
 * InitAnalyticsData reads the record again at the start, at each scene load and when user data is
 * parsed or changed, so the copy in memory follows the store. While no record is loaded, changes
 * are ignored.
 */
#include "game/backend/analytics/global_analytics.hpp"

#include "engine/scene/scenes.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Setter = Qor_GlobalAnalyticsDataSetter;

constexpr auto LastTimePassedKey = "LastTimePassedKey";
constexpr size_t BoosterKinds = 7;

/// The fields of one kind of collection event.
struct Collection {
    // References into the loaded record, meant to be used only during the callback of
    // ChangeCollection.
    int &starts, &completions;
    std::vector<RewardsCollectData>& rewards;
    std::vector<EventLevelData>&taskStarts, &taskEnds;
};

void ChangeCollection(AllEvent kind, const std::function<void(Collection)>& change) {
    Setter::Change([&](GlobalAnalyticsData& d) {
        // Every kind but BoosterHarvest lands in the SantaMission fields.
        change(kind == AllEvent::BoosterHarvest
                   ? Collection{d.BoosterHarvest_Start, d.BoosterHarvest_Complete, d.BoosterHarvest_RC,
                         d.BoosterHarvest_Task_Start, d.BoosterHarvest_Task_End}
                   : Collection{d.SantaMission_Start, d.SantaMission_Complete, d.SantaMission_RC,
                         d.SantaMission_Task_Start, d.SantaMission_Task_End});
    });
}

int64_t CompletedTasks() {
    return Qor_MyDB::GetIntData(Qor_DBKeys::BoosterHarvestCompletedCount);
}

size_t GetBoosterIndex(RewardTypes booster) {
    // Coin has no slot, so kinds declared after it move down by one. Coin itself must not be
    // passed, as it would share the next kind's slot.
    return static_cast<size_t>(booster) - (booster > RewardTypes::Coin ? 1 : 0);
}

void Add(int& total, int amount) {
    // Summed in 64 bits and capped, so a total of INT_MAX - 1 plus 5 stays at INT_MAX instead of
    // overflowing.
    total = static_cast<int>(std::min<int64_t>(int64_t{total} + amount, INT_MAX));
}

}  // namespace

void Setter::Awake() {
    // A second setter must leave before it subscribes; its handlers would reach the same Instance
    // and count each coin and booster twice.
    if (Instance) return DestroyComponent();
    Instance = this;
    Qor_MyDB::coinsUsed.Add(*this, OnCoinsUsed);
    Qor_MyDB::boosterUsed.Add(*this, OnBoosterUsed);
    Qor_GameDelegates::onUserDataParsed.Add(*this, &Setter::InitAnalyticsData);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Setter::InitAnalyticsData);
}

void Setter::Start() {
    InitAnalyticsData();
    // A reset or a restore of the store is followed by a change of scene.
    Scenes::Get().sceneLoaded.Add(*this, &Setter::InitAnalyticsData);
}

void Setter::InitAnalyticsData() {
    // Emptied first, so that a record that cannot be parsed leaves nothing loaded. Change and
    // SaveAnalyticsData then do nothing, and the unreadable text in the store is not overwritten.
    globalAnalyticsData.reset();
    const std::string stored = Qor_MyDB::GetStringData(Qor_DBKeys::GlobalAnalyticsDataKey);
    GlobalAnalyticsData record;
    if (!stored.empty() && !Attempt("InitAnalyticsData Error: ",
                               [&] { record = ParseJson<GlobalAnalyticsData>(stored, UnknownFields::Ignore); }))
        return;

    const std::string& version = Device::Get().AppVersion();
    // Tested before the fields are filled in below, which would hide the difference. Inst_Version
    // keeps the first version seen, while Play_Version follows the current one.
    const bool outdated =
        record.Boosters_Usd.size() < BoosterKinds || record.Inst_Version.empty() || record.Play_Version != version;
    // Only grows: five stored counts become seven with two zeros, nine stay nine.
    record.Boosters_Usd.resize(std::max(record.Boosters_Usd.size(), BoosterKinds));
    if (record.Inst_Version.empty()) record.Inst_Version = version;
    record.Play_Version = version;
    globalAnalyticsData = std::move(record);
    if (outdated) SaveAnalyticsData();
}

void Setter::SaveAnalyticsData() const {
    if (!globalAnalyticsData) return;
    const std::string text = ToJson(*globalAnalyticsData);
    Qor_MyDB::SETDATA(Qor_DBKeys::GlobalAnalyticsDataKey, text);
    Qor_DebugFile::DebugNormalMsg("SaveAnalyticsData : " + text);
    SPrefs::SetString(LastTimePassedKey, ToText(Qor_GameUtilities::Now().ticks));
}

void Setter::Change(const std::function<void(GlobalAnalyticsData&)>& change) {
    if (!Instance || !Instance->globalAnalyticsData) return;
    change(*Instance->globalAnalyticsData);
    Instance->SaveAnalyticsData();
}

void Setter::OnCoinsUsed(int coins) {
    Change([coins](GlobalAnalyticsData& data) { Add(data.Coins_Usd, coins); });
}

void Setter::OnBoosterUsed(RewardTypes booster) {
    Change([booster](GlobalAnalyticsData& data) { Add(data.Boosters_Usd.at(GetBoosterIndex(booster)), 1); });
}

void Setter::OnAdWatched() {
    Change([](GlobalAnalyticsData& data) { Add(data.Watch_Ads, 1); });
}

void Setter::OnInAppPurchase() {
    Change([](GlobalAnalyticsData& data) { Add(data.InApp_Purchased, 1); });
}

void Setter::OnXmassPassPurchased() {
    Change([](GlobalAnalyticsData& data) { Add(data.XPass_Purchase_Count, 1); });
}

void Setter::CE_Start(AllEvent kind) {
    ChangeCollection(kind, [](Collection event) {
        Add(event.starts, 1);
        // A new run drops the task lists of the last one, while the rewards and completions carry
        // on.
        event.taskStarts.clear();
        event.taskEnds.clear();
    });
}

void Setter::CE_TaskStarted(AllEvent kind) {
    ChangeCollection(kind, [](Collection event) {
        event.taskStarts.push_back({"TS_" + ToText(CompletedTasks() + 1), Qor_MyDB::ReachedLevel()});
    });
}

void Setter::CE_TaskCompleted(AllEvent kind, const Rewards& rewards) {
    ChangeCollection(kind, [&](Collection event) {
        // The start was numbered with the count plus one, so the stored count must have risen
        // before this call: with 2 done, TS_3 starts, and at a count of 3 it ends as TE_3.
        event.taskEnds.push_back({"TE_" + ToText(CompletedTasks()), Qor_MyDB::ReachedLevel()});
        Qor_GameUtilities::AddRewardsToRewardsCountData(event.rewards, rewards);
    });
}

void Setter::CE_Complete(AllEvent kind) {
    ChangeCollection(kind, [](Collection event) { Add(event.completions, 1); });
}

}  // namespace dm
