/*
 * Holds numbers and switches that features read directly. The constants are fixed when the program
 * is built, while the inline variables below them are single objects shared by every file that
 * includes this header, so a change made in one place is seen everywhere. At the end of a run only
 * the two switches named in `putsBack` are restored here.
 */
#pragma once

#include "base/run_end.hpp"

/// Tuning that several features share.
namespace dm::Globalvariables {

constexpr unsigned int VersionNumberStatic = 2;
constexpr int WaitBetweenCommand = 20;
constexpr int StartingGold = 100;
constexpr int MaxPlayableLevel = 20;
constexpr int PiggyBankCoinGainAmount = 100;
// At `PiggyBankCoinGainAmount` a time, 5000 / 100 = 50 gains reach this from empty.
constexpr int PiggyBankStorageCapacity = 5000;
constexpr int PiggyBankUnlockLevel = 49;
constexpr int SaleOfferOpenLevel = 13;
constexpr int ShowLanguagePanelBefore = 3;
constexpr int AutoOpenPlayPopupBefore = 6;
constexpr int TryAgainCoinsCost = 10;
constexpr int StarterPackUnlockLevel = 0;
// This and the next value lie far beyond `MaxPlayableLevel`, yet still fit an `int`, whose usual
// maximum is 2,147,483,647.
constexpr int BoosterHarvestUnlockLevel = 17000000;
constexpr int SantaMissionUnlockLevel = 170000000;
constexpr int MaxAllowedPlayersInTeam = 50;
constexpr int HenryFortume = 5;
constexpr int SantaHatUnlockLevel = 15;
constexpr int ShowHardLevelAfter = 20;
constexpr int HardLevelGap = 5;
constexpr int SecreatHatUnlockLevel = 33;
constexpr int RateUsShowAfterLevel = 6;
constexpr int notificationShow = 5;
constexpr int RateUsIntervelAmountLevel = 6;
constexpr int MaxTeamRequestLives = 15;
constexpr int StarLeagueLevelRequirement = 24;
constexpr int ShowSkipAfterLevel = 3;
constexpr int ShowDailyRewardAfterLevel = 0;
constexpr int ShowInStreakAfterLevel = 5;
constexpr int EventsTabOpenLevel = 0;
constexpr int LuckySpinUnlockLevel = 5;
constexpr int OnlineRewardUnlocklevel = 5;
constexpr int ContinuousPlayLevelUntil = 5;
constexpr int ShowInboxButtonAfterLevel = 11;
constexpr int HintUnlockLevel = 0;
constexpr int TimeFreezeUnlockLevel = 0;
constexpr int MagicWandUnlockLevel = 0;
constexpr int MoreAppsVisibleAfterThisLevel = 10;

// The remote configuration, the settings and the tester tools may change these.

inline bool CheatAllowTimeChange = false;
// Not among the variables that `putsBack` names, so a changed value outlasts the run unless
// something else sets it.
inline bool ContinuousPlayStatus = false;
inline int FreeBoosterAmount = 1;
inline int BuyBoosterAmount = 3;
inline int WatchAdBoosterAmount = 1;
inline int CurrentMaxHeartStorage = 5;
inline bool IsChatEnabled = true;
inline int BlackFadeInHomeUnlockLevel = 13;
inline bool ShowPlayPopupConfigValue = true;
inline bool NoExitConfigStatus = true;
inline bool ShowNotificationRemoteValue = false;
inline int DiscountValue = 0;

/// Neither the chat's switch nor the tester's is stored: every run starts with the chats on and the clock its own.
inline const bool putsBack = RunEnd::PutBack<IsChatEnabled, CheatAllowTimeChange>();

}  // namespace dm::Globalvariables
