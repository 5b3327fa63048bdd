/*
 * Keeps the header's marks in step with the finds, or in `TimerMode` with the timed chances.
 * `Initialize` must come first: it picks the row and fills `items_`, which the other methods
 * index. A chance goes from Question to Active and then to Success or Fail, and
 * `_currentTimerIndex` points to the one in play. Moving that index does not start a chance;
 * `StartNextTimerChance` does. The animation player listens to the list and flashes a chance's
 * number.
 */
#include "game/gameplay/hud/header_target_list.hpp"

#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/gameplay/hud/header_target_item.hpp"

namespace dm {

void Qor_HeaderTargetList::Initialize(PlayareaMode mode, int totalTargetCount, int timerSeconds) {
    _activeMode = mode;
    const Row& row = IsRapidModeActive()                  ? timerHeader
                     : mode == PlayareaMode::ComputerMode ? computerHeader
                                                          : defaultHeader;
    for (const Row* each : {&defaultHeader, &timerHeader, &computerHeader}) each->root->SetActive(each == &row);
    if (std::ssize(row.items) < totalTargetCount) {
        LogWarning("HeaderTargetList has only {} assigned items in {}, but level needs {} targets.", row.items.size(),
            row.root->name, totalTargetCount);
    }

    items_ = row.items;
    items_.resize(std::clamp(totalTargetCount, 0, static_cast<int>(items_.size())));
    // For 6 targets in a row of 10, all are hidden and the first 6 come back with their question
    // marks, so marks left from a longer level do not show.
    for (const auto& item : row.items) item->SetActive(false);
    for (const auto& item : items_) item->SetQuestionState();

    // Outside `TimerMode` this is empty, so `IsChance` is false for any index and the chance
    // methods leave the marks alone.
    _timerItemStates.assign(IsRapidModeActive() ? items_.size() : 0, TimerHeaderState::Question);
    _lastCompletedTimerIndex = -1;
    _currentComputerIndex = 0;
    // The index is chosen first, because `StartNextTimerChance` starts the chance it points to.
    SelectFirstWaitingChance();
    StartNextTimerChance(timerSeconds);
}

// With 2 finds and 1 by the rival the index is 2, the third mark; before any find it is -1 and
// there is no mark. In `TimerMode` the counts do not help, since failed chances take up marks too.
Ref<Qor_HeaderTargetItem> Qor_HeaderTargetList::LastCompleted(int found, int rivalFound) const {
    const int index = IsRapidModeActive() ? _lastCompletedTimerIndex : found + rivalFound - 1;
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

Ref<Node> Qor_HeaderTargetList::GetLastCompletedTargetTransform(int found, int rivalFound) const {
    const auto item = LastCompleted(found, rivalFound);
    return item ? &item->GetNode() : nullptr;
}

void Qor_HeaderTargetList::RegisterComputerModeFind(bool isComputerFind) {
    if (_activeMode != PlayareaMode::ComputerMode || _currentComputerIndex >= std::ssize(items_)) return;
    ShowStateForTargetTransform(items_[_currentComputerIndex++]->GetNode(), isComputerFind);
}

void Qor_HeaderTargetList::ShowGreenDotForLastCompleted(int found, int rivalFound) const {
    if (const auto item = LastCompleted(found, rivalFound)) item->SetFoundRightMarkVisible();
}

void Qor_HeaderTargetList::ShowComputerRedStateForLastCompleted(int found, int rivalFound) const {
    const auto item = LastCompleted(found, rivalFound);
    if (item && _activeMode == PlayareaMode::ComputerMode) item->SetRedSuccessState();
}

void Qor_HeaderTargetList::SetPendingStateForLastCompleted(int found, int rivalFound) const {
    const auto item = LastCompleted(found, rivalFound);
    if (item && _activeMode != PlayareaMode::ComputerMode) item->SetQuestionState();
}

void Qor_HeaderTargetList::ShowStateForTargetTransform(Ref<Node> target, bool isComputerFind) {
    if (!target) return;
    Qor_HeaderTargetItem& item = *target->Get<Qor_HeaderTargetItem>();
    if (isComputerFind)
        item.SetRedSuccessState();
    else
        item.SetSuccessState();
}

int Qor_HeaderTargetList::CurrentRapidHeaderNumber() const {
    // With 5 chances the number runs from 1 to 5, and stays 5 when none is left; with no chances
    // it is 1.
    return std::clamp(_currentTimerIndex + 1, 1, std::max(1, static_cast<int>(_timerItemStates.size())));
}

Qor_HeaderTargetList::TimerHeaderState Qor_HeaderTargetList::GetTimerItemState(int index) const {
    return IsChance(index) ? _timerItemStates[index] : TimerHeaderState::Hidden;
}

int Qor_HeaderTargetList::FindFirstTimerItemIndexByState(TimerHeaderState state) const {
    const int index = std::ranges::find(_timerItemStates, state) - _timerItemStates.begin();
    return IsChance(index) ? index : -1;
}

void Qor_HeaderTargetList::StartNextTimerChance(int totalSeconds) {
    if (!IsChance(_currentTimerIndex)) return;
    _timerItemStates[_currentTimerIndex] = TimerHeaderState::Active;
    UpdateTimerProgress(totalSeconds, totalSeconds);
}

void Qor_HeaderTargetList::UpdateTimerProgress(int remainingSeconds, int totalSeconds) {
    if (!IsChance(_currentTimerIndex)) return;
    items_[_currentTimerIndex]->SetActiveTimerState(remainingSeconds, InverseLerp(0, totalSeconds, remainingSeconds));
}

// The state changes now rather than on landing, so that a quick continue cannot hand out the same mark again.
void Qor_HeaderTargetList::AdvanceTimerAfterSuccess() {
    // Kept before the index moves on, so that a find still in flight can look up its mark.
    _lastCompletedTimerIndex = _currentTimerIndex;
    if (IsChance(_currentTimerIndex)) _timerItemStates[_currentTimerIndex] = TimerHeaderState::Success;
    SelectFirstWaitingChance();
}

void Qor_HeaderTargetList::CompleteCurrentTimerWithSuccess() {
    if (IsChance(_currentTimerIndex)) items_[_currentTimerIndex]->SetSuccessState();
    AdvanceTimerAfterSuccess();
}

void Qor_HeaderTargetList::CompleteCurrentTimerWithFail() {
    if (IsChance(_currentTimerIndex)) {
        items_[_currentTimerIndex]->SetFailState();
        _timerItemStates[_currentTimerIndex] = TimerHeaderState::Fail;
    }
    SelectFirstWaitingChance();
    // The index has moved by now, so the next chance is flashed, and nothing after the last one.
    RequestRapidHeaderAnimation(_currentTimerIndex);
}

void Qor_HeaderTargetList::RestorePreviousTimerChanceAfterContinue() {
    for (int i = 0; IsChance(i); ++i) {
        // Success, Fail, Active becomes Success, Question, Question, and the second chance is
        // next.
        if (_timerItemStates[i] == TimerHeaderState::Success) continue;
        _timerItemStates[i] = TimerHeaderState::Question;
        items_[i]->SetQuestionState();
    }
    SelectFirstWaitingChance();
    RequestRapidHeaderAnimation(_currentTimerIndex);
}

void Qor_HeaderTargetList::SelectFirstWaitingChance() {
    // With none waiting, the index equals the number of chances. `IsChance` then turns it down,
    // but `RapidHeaderIndexChanged` still reports it.
    _currentTimerIndex = std::ranges::find(_timerItemStates, TimerHeaderState::Question) - _timerItemStates.begin();
    if (IsRapidModeActive()) RapidHeaderIndexChanged(_currentTimerIndex);
}

void Qor_HeaderTargetList::RequestRapidHeaderAnimation(int index) {
    if (IsChance(index)) RapidHeaderAnimationRequested(index);
}

void Qor_RapidHeaderIndexAnimationPlayer::OnEnable() {
    headerTargetList->RapidHeaderAnimationRequested.AddOnce(*this, &Qor_RapidHeaderIndexAnimationPlayer::Play);
}

void Qor_RapidHeaderIndexAnimationPlayer::OnDisable() {
    if (headerTargetList) headerTargetList->RapidHeaderAnimationRequested.RemoveAll(*this);
}

void Qor_RapidHeaderIndexAnimationPlayer::Play(int index) {
    currentIndexLabel->SetNumber(index + 1);
    // A second request in a row for the same chance does not flash again. For another one the
    // earlier wait is replaced, as it would hide the new number too soon.
    if (std::exchange(_lastPlayedIndex, index) != index) RestartRoutine(_hideRoutine, Show());
}

Routine Qor_RapidHeaderIndexAnimationPlayer::Show() {
    // Off and on again restarts the scale animation from its first key.
    animationRoot->SetActive(false);
    animationRoot->SetActive(true);
    co_await RealSeconds(visibleDuration);
    animationRoot->SetActive(false);
}

}  // namespace dm
