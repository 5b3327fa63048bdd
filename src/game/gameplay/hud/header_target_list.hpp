#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

class Qor_HeaderTargetItem;
class Text;

/// The header's marks, one for each target; in `TimerMode`, one for each chance.
class Qor_HeaderTargetList : public Component {
public:
    enum class TimerHeaderState { Hidden, Question, Active, Success, Fail };

    struct Row {
        Ref<Node> root;
        std::vector<Ref<Qor_HeaderTargetItem>> items;
    };

    Row defaultHeader, timerHeader, computerHeader;
    /// Both with the index of a chance, in `TimerMode` only.
    Event<int> RapidHeaderIndexChanged, RapidHeaderAnimationRequested;

    void Initialize(PlayareaMode mode, int totalTargetCount, int timerSeconds);

    /// Where the find that was just counted lands; none when the row has no mark for it.
    Ref<Node> GetLastCompletedTargetTransform(int found, int rivalFound) const;
    /// A find has landed on that mark.
    void ShowStateForTargetTransform(Ref<Node> target, bool isComputerFind);

    // Setting a mark with no flight. The "last completed" one is that of the find that was just counted.

    /// The next mark of `ComputerMode`.
    void RegisterComputerModeFind(bool isComputerFind);
    void ShowGreenDotForLastCompleted(int found, int rivalFound) const;
    /// In `ComputerMode` only.
    void ShowComputerRedStateForLastCompleted(int found, int rivalFound) const;
    /// Back to its question mark; not in `ComputerMode`.
    void SetPendingStateForLastCompleted(int found, int rivalFound) const;

    // The chances of `TimerMode`. In other modes these do nothing.

    bool IsRapidModeActive() const { return _activeMode == PlayareaMode::TimerMode; }
    int CurrentRapidHeaderIndex() const { return _currentTimerIndex; }
    int CurrentRapidHeaderNumber() const;
    TimerHeaderState GetTimerItemState(int index) const;
    /// -1 when no chance is in that state.
    int FindFirstTimerItemIndexByState(TimerHeaderState state) const;

    void StartNextTimerChance(int totalSeconds);
    void UpdateTimerProgress(int remainingSeconds, int totalSeconds);
    /// The mark keeps running until the find lands on it.
    void AdvanceTimerAfterSuccess();
    /// The same, but the mark turns at once.
    void CompleteCurrentTimerWithSuccess();
    void CompleteCurrentTimerWithFail();
    /// Gives back every chance that was not won.
    void RestorePreviousTimerChanceAfterContinue();
    void RequestRapidHeaderAnimation(int index);

private:
    bool IsChance(int index) const { return index >= 0 && index < std::ssize(_timerItemStates); }
    void SelectFirstWaitingChance();
    Ref<Qor_HeaderTargetItem> LastCompleted(int found, int rivalFound) const;

    PlayareaMode _activeMode = PlayareaMode::NormalMode;
    /// Those in use, of the mode's row.
    std::vector<Ref<Qor_HeaderTargetItem>> items_;
    std::vector<TimerHeaderState> _timerItemStates;
    int _currentTimerIndex = 0, _lastCompletedTimerIndex = -1, _currentComputerIndex = 0;
};

/// Flashes the number of each chance as it starts.
class Qor_RapidHeaderIndexAnimationPlayer : public Component {
public:
    Ref<Qor_HeaderTargetList> headerTargetList;
    Ref<Node> animationRoot;
    Ref<Text> currentIndexLabel;
    float visibleDuration = 1;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(int index);
    Routine Show();

    int _lastPlayedIndex = -1;
    RoutineHandle _hideRoutine;
};

}  // namespace dm
