/*
 * Shows a quest's goals as pictures with amounts, and plays the steps of a progress bar in order.
 * `EventTargets` makes one cell for a single goal and one for two, both hidden, and `SetUI` shows
 * the one whose number of pictures fits. The bar queues its steps and hands them to the listeners
 * of `PlayStepAnimation` one at a time.
 */
#include "game/events/framework/views/target_views.hpp"

#include <algorithm>
#include <memory>

#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

void ShowAmount(Text& text, int amount) {
    text.SetActive(true);
    text.SetText(Format(EventTargetCellView::EventTargetTextFormat, amount));
}

View Cell(int goals, float size) {
    const auto amount = [&] { return kit::Label("", kit::type::Outlined(size * 0.36f)).Anchor(Place::Bottom); };
    View view = kit::Row({.gap = 0}).Hidden();
    auto& cell = view.Add<EventTargetCellView>();
    return view.Children(
        Repeat(goals,
            [&](int) { return kit::Icon({}, size).Into(cell.taskImages).Children(amount().Into(cell.targetTexts)); }),
        amount().IgnoreLayout().Into(cell.singleText));
}

}  // namespace

// Call it only when `CanSetEventTarget` agrees: pictures and texts are indexed by goal, and
// `front()` needs at least one goal.
void EventTargetCellView::SetEventTargetCellView(const EventTargetData& data) {
    SetActive(true);
    const auto& goals = data.taskGoals;
    const auto isAsFirst = [&](const auto& goal) { return goal.requiredAmount == goals.front().requiredAmount; };
    // Goals of 5 and 5 show a single "x5"; goals of 5 and 3 each show their own amount.
    const bool shared = singleText && std::ranges::all_of(goals, isAsFirst);
    if (singleText) shared ? ShowAmount(*singleText, goals.front().requiredAmount) : singleText->SetActive(false);
    for (size_t i = 0; i < goals.size(); ++i) {
        taskImages[i]->sprite = goals[i].iconImage;
        shared ? targetTexts[i]->SetActive(false) : ShowAmount(*targetTexts[i], goals[i].requiredAmount);
    }
}

void Qor_EventTargetView::SetUI(const EventTargetData& data) {
    // All cells are hidden first, so a quest that fits none, such as one of three goals, shows
    // nothing.
    for (const auto& cell : eventTargetCellViews) cell->ResetCellView();
    for (const auto& cell : eventTargetCellViews) {
        if (cell->CanSetEventTarget(data)) return cell->SetEventTargetCellView(data);
    }
}

View EventTargets(float size) {
    View view = View("Targets").Size(size * 2, size);
    auto& cells = view.Add<Qor_EventTargetView>().eventTargetCellViews;
    return view.Children(Cell(1, size).Into(cells), Cell(2, size).Into(cells));
}

void Qor_EventTargetProgressBar::Start() {
    progressBarFiller->fillAmount = 0;
}

void Qor_EventTargetProgressBar::AddStepAnimationInQue(int index) {
    stepToPlay.push_back(index);
    StartAnimationInMinigame();
}

void Qor_EventTargetProgressBar::StartAnimationInMinigame() {
    // Without a listener the step stays queued, and is tried again when the next one is added.
    if (isPlayingAnimation || stepToPlay.empty() || !PlayStepAnimation.HasSubscribers()) return;
    // Set before the event is raised, since a listener may end the step at once and so start the
    // next from within this call.
    isPlayingAnimation = true;
    // Each step ends once, however often its listener says so.
    PlayStepAnimation(int{stepToPlay.front()}, Guard(*this, [this, ended = std::make_shared<bool>(false)] {
        // A second call would drop the following step from the queue.
        if (std::exchange(*ended, true)) return;
        isPlayingAnimation = false;
        stepToPlay.pop_front();
        StartAnimationInMinigame();
    }));
}

void Qor_EventTargetProgressBar::UpdateFillBar(float value) {
    progressBarFiller->fillAmount = value;
    FillImageProgressAdded(value);
}

}  // namespace dm
