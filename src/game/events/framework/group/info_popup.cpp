/*
 * Serves a new start, a running event and a finished one with a single popup. OpenInfoPopup
 * chooses the face from its flag and the controller's stored data, and StartButtonClick decides
 * again when the popup is left. JoinGroupEvent is shared with the side panel and hands its
 * follow-up action to the reward chest.
 */
#include "game/events/framework/group/info_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/events/framework/start_popup_step.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void JoinGroupEvent(Qor_CommonEventController& controller, Action afterChest) {
    controller.StartAfresh();
    EventStore::SetIsOpenOnce(controller.data.EventNameKey);
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, controller.data.startRewards, "Take Your Reward!", std::move(afterChest), false);
}

void Qor_CommonEventInfos::OpenInfoPopup(bool isPlay) {
    // Stored data means the player has joined before. With `isPlay` and no data the text is
    // "Start" and the heart shows; with data it is "Play"; without `isPlay` it is "Finished",
    // whatever is stored.
    const bool isNewStart = isPlay && !EventController->HasDataKey();
    isPlayMode = isPlay;
    EventStartQuotet->SetActive(isPlay);
    EventEndQuotet->SetActive(!isPlay);
    HeartIcon->SetActive(isNewStart);
    StartText->SetTerm(isNewStart ? "Start" : isPlay ? "Play" : "Finished");
    detector->SetActive(true);
}

// The start sequence goes on waiting when the board follows; closing that lets it go.
void Qor_CommonEventInfos::StartButtonClick() {
    // A second tap finds the popup inactive and stops here, so one opening cannot join twice.
    if (!detector->IsActiveSelf()) return;
    detector->SetActive(false);
    // The event may have ended while the popup was open, so the flag from its opening is not
    // enough.
    if (!isPlayMode || !EventController->IsEventActiveAndUnlocked()) {
        Qor_CheckForAnyEventStartPopup::IsAnimationWait = false;
    } else if (EventController->HasDataKey()) {
        EventStore::SetIsOpenOnce(EventController->data.EventNameKey);
        board->OpenPopup();
    } else {
        JoinGroupEvent(*EventController, Call(board, &Qor_CommonEventPlayAreaPop::OpenPopup));
    }
}

}  // namespace dm
