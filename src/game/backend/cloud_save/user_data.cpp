/*
 * Gathers a fixed set of SPrefs keys into one map for the cloud, resets them to a fresh player's
 * values, and reads, replaces or deletes the user's cloud document. The key lists are sorted by
 * type and by what a reset does, and the same lists drive GetUserData, FreshUserData and
 * SetDefaultValues, so the list a key stands in decides how all three treat it. The cloud
 * operations share one lookup of the document, whose exception reaches the caller as a failed
 * task.
 */
#include "game/backend/cloud_save/user_data.hpp"

#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/teams/data/document_paths.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using Keys = std::vector<const char*>;

// The saved keys, by their type and by what a reset does to them.

const Keys IntsZeroed = {IsFreshGameInstalled, Level, MultiLagSelect, PiggyBankStorage, PiggyBankLevel,
    TotalStarChestCollected, IsAskedForReview, IsNewCustomer, BoosterHarvestCompletedCount,
    BoosterHarvestCurrnetCollected, BoosterHarvestNeedToAdd, SantaMissionCompletedCount, SantaMissionCurrnetCollected,
    SantaMissionNeedToAdd, levelWinStreakCount, highestLevelWinStreakCount, FrameKey, AvtarKey, NoAds_PurchasedKey,
    "theme_popup_selected_wall", "theme_popup_selected_shelf"};
// A reset removes these, but GetUserData reads an absent key as 0, so in the cloud they look like
// the zeroed ones.
const Keys IntsDeleted = {LevelGroup, ContinuousPlayKey};
// A reset on the device leaves these alone, although FreshUserData gives them as 0.
const Keys IntsKept = {StarChestAchieved, StarLeagueScore, totalSaleOfferCollectedRewardCount,
    SeasonPassCollectedKeyCount, ShouldShowOldOutOfMoves, SantaHatRushStep, FREE_SPIN_COUNT_KEY,
    onlineRewardHighestStreak, StarLeagueRoundStars};

// Built at each call, so the amounts are taken from Globalvariables at that time and not at
// program start.
std::map<std::string, int> IntsWithStartingValues() {
    const int boosters = Globalvariables::FreeBoosterAmount;
    return {{IsNewLevelUnlocked, 1}, {MagicWandStorageKey, boosters}, {HintBoosterStorageKey, boosters},
        {TimeFreezeBoosterStorageKey, boosters}, {CoinsStorage, Globalvariables::StartingGold},
        {SantaBagTargetLevel, 25}};
}

const Keys TextsEmptied = {LastXmasPassPurchaseId, BonusLevelEventInfo, "SantasLeaguePlayerPrefs", DecorationSaveData,
    PetDecorationSaveData, DecorationCurrentMode, PelloriTutorialData, "theme_popup_purchased_list_wall",
    "theme_popup_purchased_list_shelf"};
const Keys TextsDeleted = {BoosterHarvestLastDate, SantaMissionLastDate, GlobalAnalyticsDataKey, Qor_PawAdventureEvent};
const Keys TextsKept = {UnlimitedPlayTimeTimer, StarLeagueEvent, StarLeagueDataKey, StarLeagueRoundDate, GiftEventTimer,
    SaleOfferTimer, WelcomeRewardCollectDate, SeasonPassActiveID, SeasonPassCollectedRewardsIDs, SeasonPassPurchaseIDs,
    VipOfferPlayerDataKey, TutorialData, dailyQuestData, Gender, SloganKey};

/// Saved only while they hold something.
std::vector<std::string> HiddenObjectKeys() {
    // The numbers run from 1 to 20, both included. The same range decides which orders are saved
    // and which a reset deletes.
    constexpr int Count = 20;
    std::vector<std::string> keys;
    for (int number = 1; number <= Count; ++number) keys.push_back(Format("HD_Maintain_collectedOrder_{0}", number));
    return keys;
}

CloudDocument GetSavaUserDataDetails(const std::string& userId) {
    const auto document = Qor_FirebaseDocumentPaths::GetSavaUserDataDetails(userId);
    if (!document) throw std::runtime_error("The cloud services have not started, or the user id is unusable");
    return *document;
}

}  // namespace

CloudMap Qor_UserData::GetUserData() {
    CloudMap data;
    // Only the key is used here: an absent one is saved as 0, not as its starting value.
    for (const auto& [key, starting] : IntsWithStartingValues()) data[key] = SPrefs::GetInt(key);
    for (const Keys& keys : {IntsZeroed, IntsDeleted, IntsKept}) {
        for (const char* key : keys) data[key] = SPrefs::GetInt(key);
    }
    // LAST_FREE_SPIN_TIME_KEY stands apart from the lists because its fresh value is a date and
    // not the empty text.
    for (const Keys& keys : {TextsEmptied, TextsDeleted, TextsKept, Keys{LAST_FREE_SPIN_TIME_KEY}}) {
        for (const char* key : keys) data[key] = SPrefs::GetString(key);
    }
    for (const std::string& key : HiddenObjectKeys()) {
        // An upload replaces the whole document, so an order that has become blank since the last
        // one disappears from the cloud as well.
        if (!IsBlank(SPrefs::GetString(key))) data[key] = SPrefs::GetString(key);
    }
    return data;
}

// The hidden object orders are missing from this map, just as GetUserData leaves them out while
// they are blank.
CloudMap Qor_UserData::FreshUserData() {
    CloudMap data;
    for (const auto& [key, starting] : IntsWithStartingValues()) data[key] = starting;
    for (const Keys& keys : {IntsZeroed, IntsDeleted, IntsKept}) {
        for (const char* key : keys) data[key] = 0;
    }
    for (const Keys& keys : {TextsEmptied, TextsDeleted, TextsKept}) {
        for (const char* key : keys) data[key] = "";
    }
    // The same moment that SetDefaultValues stores, here as text.
    data[LAST_FREE_SPIN_TIME_KEY] = DateTime().ToString();
    return data;
}

void Qor_UserData::SetDefaultValues() {
    Qor_DebugFile::DebugNormalMsg("Set As DefaultKeys");
    for (const auto& [key, starting] : IntsWithStartingValues()) SPrefs::SetInt(key, starting);
    for (const char* key : IntsZeroed) SPrefs::SetInt(key, 0);
    for (const char* key : TextsEmptied) SPrefs::SetString(key, "");
    // Unlike the keys emptied above, these are gone afterwards, so a test for their presence
    // fails.
    std::ranges::for_each(IntsDeleted, SPrefs::DeleteKey);
    std::ranges::for_each(TextsDeleted, SPrefs::DeleteKey);
    std::ranges::for_each(HiddenObjectKeys(), SPrefs::DeleteKey);
    // The volumes are reset with the rest but are not among the saved keys, so they do not travel
    // to another device.
    SPrefs::SetFloat(MusicVolume, 1);
    SPrefs::SetFloat(SoundVolume, 1);
    SPrefs::SetDate(LAST_FREE_SPIN_TIME_KEY, DateTime());
    Qor_MyDB::SetByteBrewDefaulyCurrenyBalanceKeys();
}

// The arguments are taken by value because the coroutine may outlive the caller's own.
Task<> Qor_DataSaveFirebaseOperations::SetDataInServer(std::string userId, CloudMap data) {
    Qor_DebugFile::DebugNormalMsg("WaitWriteData Called");
    co_await GetSavaUserDataDetails(userId).Set(std::move(data));
}

Task<std::optional<CloudMap>> Qor_DataSaveFirebaseOperations::GetServerData(std::string userId) {
    const CloudSnapshot document = co_await GetSavaUserDataDetails(userId).Get();
    // A document that exists without fields gives an empty map, which is not the same as none.
    co_return document.exists ? std::optional(document.fields) : std::nullopt;
}

Task<> Qor_DataSaveFirebaseOperations::DeleteDataInServer(std::string userId) {
    co_await GetSavaUserDataDetails(userId).Delete();
}

}  // namespace dm
