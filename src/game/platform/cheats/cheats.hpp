#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class TextField;
class Toggle;

/// The testers' panel of the home page: it sets balances, progress and event state, opens panels directly and
/// exercises failure paths. Every handler is bound to a control, and does nothing on a player's device.
class Qor_CheatManager : public Component {
public:
    /// The first that woke.
    static inline Ref<Qor_CheatManager> instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Toggle> allowTimeChangeToggle, AdPurchaseStatus, saleOfferToggle, tapToUnlockCardsToggle;
    Ref<TextField> coinAmount, piggyStorageAmount, santaBagArchivedCount, currentAreaStepCount,
        teamTreasureStarsInputField, carraceLevelsInputField, levelWinStreakInputField, dailyRewardStep,
        zivevozorEdoruField, frozenQuestScoreField, frozenQuestMinutesField, addGameplayMinutesField,
        springSeasonScoreField, likeFeverScoreField, completeTeamQuestIDField, addProgressTeamQuestIDField;
    /// The duel's tester tools: its points, the length of a duel that ends now, and the match record's minutes and
    /// match number.
    Ref<TextField> duelScoreField, duelMinutesField, matchMinutesField, matchNumberField;
    // Fields that no handler reads.
    Ref<TextField> currentAreaNunberCount, starBagArchivedCount, addWildCardsField, addWildCardTokensField;
    Ref<TextField> userIDForOnlineProfileField;
    /// The areas' sub-panel.
    Ref<Qor_PopOnOffHelper> CheatAreapAnel;

    /// Whether this run may use the panel at all: a tester's device, or the editor.
    static bool IsAllowed();
    /// Opens the panel, on a device that may use it.
    static void OpenPanel();
    void ClosePanel();

    /// Runs a handler for a control, unless the device may not use the panel.
    template <class... Args>
    void Do(void (Qor_CheatManager::*handler)(Args...), Args... args) {
        if (Refused()) return;
        (this->*handler)(args...);
    }

    // Toggles

    void Toggle_AllowTime(bool on);
    void Toggle_AdPurchase(bool on);
    void ChangeSaleOfferInApp(bool on);
    void Toggle_TapToUnlockCardMode(bool on);

    // Balances and progress

    void ChangeCoinAmount();
    void ChangePiggyStorageAmount();
    void ChangeHighestLevel();
    void AddSpringSeasonData();
    void AddWinStreak();
    void SetDailyReward();
    void ChangeBuildAreaBuildStep();
    void AreaCheatPanel();

    // Events

    void CompleteTeamQuestNumber();
    void AddProgressTeamQuest();
    void AddStars_TeamTreasure();
    void OnClearTeamTreasureData();
    void OnClearLighningClashData();
    /// The duel's points become the number.
    void SetDuelScore();
    /// The duel ends now, as one of that many minutes.
    void EndDuelAsMinutes();
    /// The running event's match started that many minutes earlier.
    void AddMatchMinutes();
    void SetMatchNumber();
    /// The running event's match countdown has a minute left.
    void EndMatchInAMinute();
    void OnClearFrozenQuestData();
    void ClearProfilePicData();

    // Panels

    void OpenSpecialOfferPanel();
    void OpenRewardBonusPanel();
    void OpenBoosterBackpack();
    void OpenInboxPanel();
    void OpenFriendsPanel();
    void OpneRateUsNew();
    void OpenUserProfile();

    // Failures and diagnostics

    void Add10MinInAdTimer();
    void ThrowException();
    void PrintDataBasePath();
    void _Test_LoadEmptyScene();
    void _Test_UnloadResource();

    // Controls that read their field and have no effect of their own.

    void AddZivevozorEdoruScore();
    void AddFrozenQuestScore();
    void AddFrozenQuestMinutes();
    void AddInGameMinutes();
    void AddSpringSeasonScore();
    void AddLikeFeverScore();
    void AddCarraceData();

    // Controls without an effect.

    void ChangeStarBagCount();
    void ChangeBuildArea();
    void OnClearTournamentData();
    void OnClearCarRaceData();
    void OnClearBombFeverData();
    void OnClearSpringSeasonData();
    void AddWildCards();
    void AddWildCardTokens();
    void ClearTeamQuestData();
    void OpenOnlineRewardData();

    void Awake() override;

private:
    /// Logs the refusal.
    static bool Refused();
    /// Shows the toggles as the state stands.
    void Refresh();
};

}  // namespace dm
