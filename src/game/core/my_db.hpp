#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/event.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(CurrenyBalanceType, Earn, Spend, Balance);

/// The save store: typed values, the balances of coins and boosters, and timers.
namespace Qor_MyDB {

/// Writes the defaults of a fresh installation, unless they have been. Called once, by the first scene.
void Initialize();
/// Wipes the store and writes those defaults.
void ResetDatabase();

// Values

inline int GetIntData(std::string_view key, int defaultValue = 0) {
    return SPrefs::GetInt(key, defaultValue);
}
inline float GetFloatData(std::string_view key) {
    return SPrefs::GetFloat(key);
}
inline std::string GetStringData(std::string_view key, std::string_view defaultValue = {}) {
    return SPrefs::GetString(key, defaultValue);
}

/// Reports spending and raises `OnGameBalanceChanceEvent` first, while the store still holds the old value.
void SETDATA(std::string_view key, int value);
inline void SETDATA(std::string_view key, float value) {
    SPrefs::SetFloat(key, value);
}
inline void SETDATA(std::string_view key, std::string_view value) {
    SPrefs::SetString(key, value);
}

/// The number of levels won; the next to play is one more.
inline int ReachedLevel() {
    return GetIntData(Qor_DBKeys::Level);
}

/// Whether the value rose, by how much it changed, and its key.
inline Event<bool, int, std::string> OnGameBalanceChanceEvent;
/// Raises it for a change from `Data` to `Val`.
void RaiseBalanceChanceEvent(std::string_view key, int Data, int Val);

// Balances

/// The kinds that have a balance.
constexpr std::array sumAndSave{RewardTypes::Hint, RewardTypes::TimeFreeze, RewardTypes::MagicWand, RewardTypes::Coin};

int GetRewardData(RewardTypes rewardType);
/// Sets the balance, and keeps its counters.
void SaveRewardData(RewardTypes rewardType, int value);
/// A negative amount spends.
void AddReward(RewardTypes rewardType, int amount);
/// `Coal` for a key that is no booster's.
RewardTypes GetBoosterType(std::string_view dbKey);
/// For testers: gives that many of each booster.
void _cheat_AddBooster(int amount);

inline Event<DataAmountChangeArgs<RewardTypes>> RewardTypeAmountChange;
/// For the analytics record.
inline Event<int> coinsUsed;
inline Event<RewardTypes> boosterUsed;

// What has been earned, spent and held of each kind, for the progress report

std::string GetKeyName(CurrenyBalanceType balanceType, RewardTypes key);
int GetCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType);
void AddCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType, int value);
void SetCurrencyKey(RewardTypes key, CurrenyBalanceType balanceType, int value);
void DeleteCurrentKey(RewardTypes key);
void DeleteAllCurrencyBalanceKeys();
void SetByteBrewDefaulyCurrenyBalanceKeys();

// Timers, each stored as its end by the game clock

/// Deletes one that cannot be read.
bool IsTimerNull(std::string_view key);
bool IsTimerExpired(std::string_view key);
bool IsUnlimitedTimeActive(std::string_view key);
/// Extends a running timer, or starts one. `runtimeNow` raises `timerExtended`.
void AddInTimer(std::string_view key, int amountInMinutes, bool runtimeNow);
/// For testers: eight hours of unlimited lives.
void GrantTesterLives();

inline Event<std::string> timerExtended;

// What one scene leaves for the next

inline int LatestSelectedLevel = 0;
/// Set from the cheat panel; nothing reads it.
inline bool InAppOverRide = false;
inline bool IsPiggyBankAvailable = false;
inline bool IsSeasonPassOnGoing = false;
inline bool IsSeasonPassKeyCollectedFromLevel = false;

}  // namespace Qor_MyDB
}  // namespace dm
