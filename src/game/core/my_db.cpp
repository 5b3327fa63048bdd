/*
 * Keeps coins, boosters, their counters and timers in the key-value store behind SPrefs. A balance
 * change runs from AddReward through SaveRewardData to the int form of SETDATA, which reports a
 * fall, raises the change event and only then stores. SaveRewardData afterwards updates the
 * earned, spent and held counters, which go straight to the store without events. A direct SETDATA
 * on a balance key therefore leaves those counters as they were. Timers are end dates stored as
 * text.
 */
#include "game/core/my_db.hpp"

#include <climits>

#include "base/clock.hpp"
#include "base/run_end.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/global_variables.hpp"

namespace dm::Qor_MyDB {
namespace {

using namespace Qor_DBKeys;

constexpr int TesterLivesHours = 8;
/// What the log shows as the change of a kind that has no balance.
constexpr int NoChange = -99999999;

/// What one scene left for the next is none of the next run's, whose first scene says again.
const bool forgets = RunEnd::Forget([] {
    LatestSelectedLevel = 0;
    InAppOverRide = IsPiggyBankAvailable = IsSeasonPassOnGoing = IsSeasonPassKeyCollectedFromLevel = false;
});

const char* BalanceKey(RewardTypes rewardType) {
    switch (rewardType) {
        case RewardTypes::Hint: return HintBoosterStorageKey;
        case RewardTypes::TimeFreeze: return TimeFreezeBoosterStorageKey;
        case RewardTypes::MagicWand: return MagicWandStorageKey;
        case RewardTypes::Coin: return CoinsStorage;
        default: return nullptr;
    }
}

int StartingBalance(RewardTypes kind) {
    return kind == RewardTypes::Coin ? Globalvariables::StartingGold : Globalvariables::FreeBoosterAmount;
}

/// A damaged store may hold any int, and no sum of them may overflow.
int Saturated(int64_t value) {
    // The lower bound is -INT_MAX and not INT_MIN, so std::abs of a result still fits an int. A
    // change from INT_MIN to INT_MAX is 4294967295 and comes back as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(value, -INT_MAX, INT_MAX));
}

void SaveGlobalAnalyticsData(std::string_view key, int fall) {
    // A fall is old minus new: coins going from 100 to 70 report 30, while a rise comes in
    // negative and reports nothing. A booster reports its kind alone, once per write, however many
    // were used.
    if (fall <= 0) return;
    if (key == CoinsStorage) {
        coinsUsed(fall);
        Qor_GameDelegates::Raise_SpendCoin(fall);
    } else if (GetBoosterType(key) != RewardTypes::Coal) {
        boosterUsed(GetBoosterType(key));
    }
}

}  // namespace

void Initialize() {
    // The key's presence marks a prepared store; the value written under it, 0, is not looked at
    // here.
    if (!SPrefs::HasKey(IsFreshGameInstalled)) ResetDatabase();
    if (GetIntData(IsDefaultLanguageSet) != 1) SETDATA(IsDefaultLanguageSet, 1);
}

void ResetDatabase() {
    // Wiping first makes the old balances read as 0, so writing the defaults is not reported as
    // spending. Over 500 coins left in place, a smaller starting amount would be.
    SPrefs::DeleteAll();
    SetByteBrewDefaulyCurrenyBalanceKeys();

    const std::pair<const char*, int> defaults[] = {
        {IsNewLevelUnlocked, 1},
        {IsFreshGameInstalled, 0},
        {Level, 0},
        {MultiLagSelect, 0},
        {CoinsStorage, Globalvariables::StartingGold},
        {MagicWandStorageKey, Globalvariables::FreeBoosterAmount},
        {HintBoosterStorageKey, Globalvariables::FreeBoosterAmount},
        {TimeFreezeBoosterStorageKey, Globalvariables::FreeBoosterAmount},
        {PiggyBankStorage, 0},
        {PiggyBankLevel, 0},
        {TotalStarChestCollected, 0},
        {SantaBagTargetLevel, 25},
        {LatestWatchedTutorial, -1},
        {LastTimeShowedSpecialOffer, 14},
        {IsAskedForReview, 0},
        {totalSaleOfferCollectedRewardCount, 0},
        {IsNewCustomer, 0},
        {IsShowedLanguagePopup, 0},
        {ZozadIvazariCurrentLevelProgress, 0},
        {SantaHatRushStep, 0},
        {ContinuousPlayKey, -1},
        {ShouldShowOldOutOfMoves, 1},
        {bestDailyRewardStreak, 0},
        {dailyRewardIndexNew, 1},
        {dailyRewardStreak, 0},
        {HintSetting, 1},
        {ChatSetting, 1},
    };
    for (const auto& [key, value] : defaults) SETDATA(key, value);
    // The float literal selects the float overload. A plain 1 would be stored as an int, which
    // GetFloat reads as absent.
    SETDATA(MusicVolume, 1.f);
    SETDATA(SoundVolume, 1.f);
    SETDATA(MusicBallRush, "");
    SPrefs::SetDate(DailyRewardDate, Qor_GameUtilities::Now());
    SPrefs::SetDate(LAST_FREE_SPIN_TIME_KEY, DateTime());
    Qor_DebugFile::DebugNormalMsg("Data reset success");
}

void SETDATA(std::string_view key, int value) {
    const int old = GetIntData(key);
    SaveGlobalAnalyticsData(key, Saturated(int64_t{old} - value));
    RaiseBalanceChanceEvent(key, old, value);
    SPrefs::SetInt(key, value);
}

void RaiseBalanceChanceEvent(std::string_view key, int Data, int Val) {
    OnGameBalanceChanceEvent(Data < Val, Saturated(std::abs(int64_t{Val} - Data)), std::string(key));
}

int GetRewardData(RewardTypes rewardType) {
    return BalanceKey(rewardType) ? GetIntData(BalanceKey(rewardType)) : 0;
}

void SaveRewardData(RewardTypes rewardType, int value) {
    const char* key = BalanceKey(rewardType);
    // Read before SETDATA, because afterwards the store would return the new value and the change
    // would come out as 0. A kind without a balance key counts as previously 0 and still raises
    // the event below.
    const int previous = GetRewardData(rewardType), change = Saturated(int64_t{value} - previous);
    if (key) SETDATA(key, value);
    RewardTypeAmountChange({rewardType, value, previous});
    Qor_DebugFile::DebugErrorMsg(
        Format("SaveRewardData: {0},{1} ,{2}", NameOf(rewardType), value, key ? change : NoChange));
    if (!key) return;

    // Going from 10 to 7 adds 3 to Spend and sets Balance to 7. An unchanged value leaves Earn and
    // Spend alone.
    if (change != 0)
        AddCurrencyKey(rewardType, change > 0 ? CurrenyBalanceType::Earn : CurrenyBalanceType::Spend, std::abs(change));
    SetCurrencyKey(rewardType, CurrenyBalanceType::Balance, value);
}

// The sum is saturated but not stopped at zero: 2 with an amount of -5 stores -3, so a caller that
// spends must check the balance first.
void AddReward(RewardTypes rewardType, int amount) {
    SaveRewardData(rewardType, Saturated(int64_t{GetRewardData(rewardType)} + amount));
}

RewardTypes GetBoosterType(std::string_view dbKey) {
    for (const RewardTypes kind : sumAndSave) {
        // Every kind in sumAndSave needs a case in BalanceKey, since comparing a string_view with
        // a null pointer is undefined.
        if (kind != RewardTypes::Coin && dbKey == BalanceKey(kind)) return kind;
    }
    return RewardTypes::Coal;
}

void _cheat_AddBooster(int amount) {
    for (const RewardTypes kind : {RewardTypes::TimeFreeze, RewardTypes::Hint, RewardTypes::MagicWand})
        SaveRewardData(kind, amount);
}

// Earn and Hint give "Earn_Hint". Renaming an enumerator of either type would cut players off from
// their saved counters.
std::string GetKeyName(CurrenyBalanceType balanceType, RewardTypes key) {
    return NameOf(balanceType) + "_" + NameOf(key);
}

int GetCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType) {
    return SPrefs::GetInt(GetKeyName(balanceType, key));
}

void AddCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType, int value) {
    SetCurrencyKey(key, balanceType, Saturated(int64_t{GetCurrencyKey(key, balanceType)} + value));
}

void SetCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType, int value) {
    SPrefs::SetInt(GetKeyName(balanceType, key), value);
}

void DeleteCurrentKey(RewardTypes key) {
    for (const CurrenyBalanceType balanceType : AllValues<CurrenyBalanceType>())
        SPrefs::DeleteKey(GetKeyName(balanceType, key));
}

void DeleteAllCurrencyBalanceKeys() {
    std::ranges::for_each(sumAndSave, DeleteCurrentKey);
}

// Spend is only deleted, as an absent counter reads as 0. The starting amounts must match the
// balances that ResetDatabase writes, or Earn minus Spend would not equal Balance.
void SetByteBrewDefaulyCurrenyBalanceKeys() {
    Qor_DebugFile::DebugNormalMsg("Setting the earned, spent and held counters of a fresh game");
    DeleteAllCurrencyBalanceKeys();
    for (const RewardTypes kind : sumAndSave) {
        SetCurrencyKey(kind, CurrenyBalanceType::Earn, StartingBalance(kind));
        SetCurrencyKey(kind, CurrenyBalanceType::Balance, StartingBalance(kind));
    }
}

bool IsTimerNull(std::string_view key) {
    if (SPrefs::GetDate(key)) return false;
    if (!GetStringData(key).empty()) SPrefs::DeleteKey(key);
    return true;
}

bool IsTimerExpired(std::string_view key) {
    // An absent timer is not expired, so IsUnlimitedTimeActive has to ask IsTimerNull as well. At
    // the exact end time the timer already counts as expired.
    const auto end = SPrefs::GetDate(key);
    return end && Qor_GameUtilities::Now() >= *end;
}

bool IsUnlimitedTimeActive(std::string_view key) {
    return !IsTimerNull(key) && !IsTimerExpired(key);
}

void AddInTimer(std::string_view key, int amountInMinutes, bool runtimeNow) {
    // A timer ending at 10:30 and extended by 15 minutes at 10:00 ends at 10:45; an expired or
    // absent one would end at 10:15. The dereference relies on an active timer having a readable
    // date.
    const DateTime base = IsUnlimitedTimeActive(key) ? *SPrefs::GetDate(key) : Qor_GameUtilities::Now();
    SPrefs::SetDate(key, base.AddMinutes(amountInMinutes));
    if (runtimeNow) timerExtended(std::string(key));
}

void GrantTesterLives() {
    SPrefs::SetDate(UnlimitedPlayTimeTimer, Clock::Get().UtcNow().AddHours(TesterLivesHours));
}

}  // namespace dm::Qor_MyDB
