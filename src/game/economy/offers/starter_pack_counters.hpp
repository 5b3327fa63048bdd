#pragma once

#include "game/core/prefs.hpp"

/// Stored marks and countdowns by which a starter pack can be paced.
namespace dm::Qor_StarterPackStaticVariables {

/// Counts down from `total`, once it has been started.
struct Countdown {
    const char *startedKey, *countKey;
    int total;

    void InitializeShow() const { SPrefs::SetInt(startedKey, 0); }
    bool CanShow() const { return SPrefs::HasKey(startedKey); }
    int GetCounter() const { return SPrefs::GetInt(countKey); }
    void UpdateCounter() const { SPrefs::SetInt(countKey, GetCounter() - 1); }
    void ResetCounter() const { SPrefs::SetInt(countKey, total); }
};

constexpr int TotalLevelPlayCheck = 7, TotalInterstialADWatchedCheck = 4;
constexpr Countdown Levels{"StarterPackFirstTimeKey", "StarterPackLevelKey", TotalLevelPlayCheck};
constexpr Countdown Interstitials{
    "StarterPackInterstitialFirstTimeKey", "StarterPackInterstitialKey", TotalInterstialADWatchedCheck};
constexpr auto PurchaseKey = "StarterPackPurchaseKey";

inline bool IsPurchased() {
    return SPrefs::GetBool(PurchaseKey);
}
inline void PackPurchased() {
    SPrefs::SetBool(PurchaseKey, true);
}

}  // namespace dm::Qor_StarterPackStaticVariables
