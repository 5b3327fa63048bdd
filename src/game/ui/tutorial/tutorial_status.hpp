#pragma once

#include "base/json.hpp"

namespace dm {

/// Which tutorials have been shown. Most flags belong to no tutorial, and are kept because saved games hold them.
struct Qor_UITutorialsStatus {
    bool isShowedDailyRewardHint = false, isShowedPiggyBankUnlockHint = false, isShowedStarLeagueHint = false,
         isShowedWeeklyEventHint = false, isShowedSantaFortuneHint = false, isShowedSantaHatHint = false,
         isShowedSaleOfferHint = false, isShowedCarraceHint = false, isShowedBombFeverHint = false,
         isShowedSpringSeasonHint = false, isShowedTeamChestHint = false, isShowedTeamTournamentHint = false,
         isShowedCardCollectionHint = false, isShowedZivevozorEdoruHint = false, isShowedEventTabUnlock = false,
         isShowedGameplayFirstMoveHint = false, isShowedGameplaySingleBoxHint = false,
         isShowedGameplayHammerBoosterHint = false, isShowedGameplayMagicwandBoosterHint = false,
         isShowedGameplayShuffleBoosterHint = false, isShowedGameplayTimeFrizzerBoosterHint = false;
    DM_RECORD(isShowedDailyRewardHint, isShowedPiggyBankUnlockHint, isShowedStarLeagueHint, isShowedWeeklyEventHint,
        isShowedSantaFortuneHint, isShowedSantaHatHint, isShowedSaleOfferHint, isShowedCarraceHint,
        isShowedBombFeverHint, isShowedSpringSeasonHint, isShowedTeamChestHint, isShowedTeamTournamentHint,
        isShowedCardCollectionHint, isShowedZivevozorEdoruHint, isShowedEventTabUnlock, isShowedGameplayFirstMoveHint,
        isShowedGameplaySingleBoxHint, isShowedGameplayHammerBoosterHint, isShowedGameplayMagicwandBoosterHint,
        isShowedGameplayShuffleBoosterHint, isShowedGameplayTimeFrizzerBoosterHint);

    /// A stored record that is absent or unreadable is replaced by a fresh one.
    static Qor_UITutorialsStatus Load();
    void Save() const;
    /// Clears the flags of the gameplay tutorials and of the older events.
    void ClearGameplayAndEvents();
};

}  // namespace dm
