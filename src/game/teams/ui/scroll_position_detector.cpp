/*
 * Compares a list's offset with a limit on each update and reports changes to the receiver.
 */
#include "game/teams/ui/scroll_position_detector.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm {

void ScrollPositionDetector::Awake() {
    scrollPositionMessagesReceiver = GetNode().Get<IScrollPositionMessagesReceiver>();
}

void ScrollPositionDetector::Update() {
    if (!scrollPositionMessagesReceiver) return;
    const bool beyond = targetScrollRect->content->AnchoredPosition().y < -allowedHeightOffset;
    // An empty `beyondStart_` equals neither value, so the first update that gets here also
    // reports.
    if (std::exchange(beyondStart_, beyond) == beyond) return;
    if (beyond)
        scrollPositionMessagesReceiver->OnScrollStartPassed();
    else
        scrollPositionMessagesReceiver->OnScrollNormalPositionAchieved();
}

}  // namespace dm
