/*
 * Plays the tutorial as one routine: for each step it lifts the highlighted objects above a dark
 * backdrop, shows a message and waits for a tap. Input is blocked from before the delay until the
 * last step has faded out.
 */
#include "game/events/solo/paw_adventure/tutorial.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

using Tutorial = Qor_UITutorial_PawAdventure;

void Tutorial::PlayTutorial(float delay) {
    StartRoutine(Play(delay));
}

Routine Tutorial::Play(float delay) {
    constexpr float fadeInTime = 0.25f, Dark = 0.85f, ReadingTime = 1;
    Qor_UICanvasController::BlockInput(true);
    co_await Seconds(delay);
    // Taps do nothing until the reading time of a step is over.
    Await(false);
    tutorialBGImage->SetActive(true);
    for (const FrozenQuestTutorialDataMap& step : frozenQuestTutorialDataMaps) {
        AddOrRemoveCanvases(step.gameObjectsToHighlight, true);
        tween::Fade(tutorialBGImage, Dark, fadeInTime);
        // Waits 0.2 of the fade's 0.25 seconds, so the message appears just before the backdrop is
        // fully dark.
        co_await Seconds(0.8f * fadeInTime);
        RewardTooltip().OnShowPopUpInformation(
            {.text = step.messageToShow, .isAutoTouchClose = false}, *step.messagePosition);
        co_await Seconds(ReadingTime);
        Await(true);
        // The tap handler calls Await(false), so the button's own state is the signal to go on.
        co_await Until([this] { return !continueButton->IsInteractable(); });
        RewardTooltip().HidePopUp();
        co_await tween::Fade(tutorialBGImage, 0, fadeInTime);
        AddOrRemoveCanvases(step.gameObjectsToHighlight, false);
    }
    tutorialBGImage->SetActive(false);
    Qor_UICanvasController::BlockInput(false);
}

void Tutorial::Await(bool tap) {
    continueButton->SetInteractable(tap);
    prompt->SetActive(tap);
}

// Objects get rising orders just above the tutorial's own. Afterwards they keep their canvas, but
// it no longer overrides the sorting.
void Tutorial::AddOrRemoveCanvases(const std::vector<Ref<Node>>& objects, bool isAdd) const {
    Sorting sorting = GetNode().Get<Canvas>()->sorting;
    for (const auto& object : objects) {
        Canvas& canvas = object->GetOrAdd<Canvas>();
        ++sorting.order;
        canvas.sorting = sorting;
        canvas.overrideSorting = isAdd;
    }
}

}  // namespace dm
