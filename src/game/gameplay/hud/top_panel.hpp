#pragma once

#include "engine/scene/component.hpp"
#include "game/gameplay/level/level_asset.hpp"

namespace dm {

class Qor_HeaderTargetList;
class Playarea;
class Text;
class FreezeTimer;

/// The keeper of a level's rules: lives, clock, rival and found counts. It decides when the level is won or lost.
class Qor_TopPanel : public Component {
public:
    /// That of the running level.
    static inline Ref<Qor_TopPanel> ActiveInstance;
    /// A level was given up, so the next one starts with an offer of extra time.
    static inline bool IsSHowWatchAd = false;

    Ref<Text> _labelLifeCounter, _labelTimer, _timerFoundTotalText;
    /// Offers an ad for more time, in the last seconds.
    Ref<Node> Watchad;
    Ref<Qor_HeaderTargetList> _headerTargetList;
    Ref<FreezeTimer> freeze;

    int TotalObjectFind = 0, TotalObjectFindComputer = 0;
    int TotalLife = 3;
    /// Of the running chance, in `TimerMode`.
    int TotalSeconds = 0;

    void Initialize(Playarea& parent, const LevelRules& rules);
    int TargetCount() const { return rules_.targets; }
    bool IsTimerMode() const;
    bool IsComputerMode() const;
    bool IsDecidedOrAboutToBe() const { return _gameResolved || AreAllTaken() || TotalLife <= 0; }
    bool IsTapAllowed() const;
    Node& GetLifeCounterTransform() const;

    void ObjectFindEffect(bool isComputer);
    /// False when there was none left to lose.
    bool DecreaseLife();
    /// Switches the boards' touch off for some game time.
    void TouchMethod(float delay);

    // Pauses are counted; play goes on when the last one ends.

    /// For screens that open over the level. Nothing outside one.
    static void NotifyExternalGameplayPopupPauseStateChanged(bool isPaused);
    void PauseForTutorial();
    void ResumeAfterTutorial();

    // Clocks

    /// Behind a popup, it is the popup's closing that starts them.
    void StartTimerUnlessPaused();
    /// False when refused.
    bool TryUseTimeFreezeBooster(int freezeSeconds);
    void WatchAds();
    void GiveAdWatchReward();

    // The end of the level, and going on after a loss. A level that is won stays won.

    void CallLevelCompleted();
    void CallLevelFailed(bool isOutOfTime);
    void AddLives(int lifeCount);
    /// Also restores the lives. In `TimerMode` it restarts the chance instead of adding seconds.
    void AddBonusTime(int seconds);
    void AddRapidRetry();

    void OnDestroy() override;

private:
    void SetLives(int lives);
    void RefreshFoundLabel();
    void PauseGameplayForPopup();
    void ResumeGameplayAfterPopup();
    void Hold();
    void Release();

    void StartTimer();
    void StopActiveLoops();
    void SetSeconds(int seconds);
    Routine Countdown();
    Routine ComputerTick(float interval);
    void Tick();
    void ResetTimerModeCountdown();
    /// Starts the next chance, or fails the level after the last.
    void SpendTimerModeMove();
    bool IsOutOfChances() const { return IsTimerMode() && _timerModeTimeoutCount >= _timerModeTimeoutLimit; }

    bool AreAllTaken() const { return TotalObjectFind + TotalObjectFindComputer >= rules_.targets; }
    /// A win if one is due by then, and a loss otherwise.
    Routine ResolveAfter(float realSeconds);
    void Resolve();
    Routine ShowWinResultFlow();
    void ShowFailPopup(PlayareaFailPopupType type);
    void ShowLoss(Qor_OverlayEffectType banner, Action openScreen);
    void HandleContinueRewardGranted(PlayareaContinueSource source);
    /// Lets play go on with that many lives; false once the level is won, or has nothing left to find.
    bool Reopen(int lives);
    void AddTimerModeContinueMoves();

    Ref<Playarea> _playParent;
    LevelRules rules_;
    RoutineHandle _timerRoutine, _computerRoutine, lastLifeRoutine_;
    int _gameplayPopupPauseCount = 0, _tutorialPauseCount = 0;
    int _timerModeTimeoutCount = 0, _timerModeTimeoutLimit = 0;
    bool _gameResolved = false;
};

}  // namespace dm
