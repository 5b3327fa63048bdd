/*
 * Brings a chat's list to its newest line when it first shows, and shows a button for getting back
 * there. Enabling it hooks the scroll event and, until a first positioning has finished, starts
 * one. From then on scroll events decide whether the button shows.
 */
#include "game/teams/ui/community/chat_height.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/teams/ui/community/community_hub.hpp"

namespace dm {

void Qor_SetChatHeight::OnEnable() {
    if (scroll) scroll->onScrolled.Add(*this, &Qor_SetChatHeight::OnValuUpdate);
    if (!alreadySet) SortChatStart();
}

void Qor_SetChatHeight::OnDisable() {
    if (scroll) scroll->onScrolled.RemoveAll(*this);
}

float Qor_SetChatHeight::DistanceFromEnd() const {
    return scroll ? scroll->MaxOffset() - scroll->Offset() : 0;
}

void Qor_SetChatHeight::SortChatStart() {
    if (bottomButton) bottomButton->SetActive(false);
    StartRoutine(FirstPositioning());
}

// Looks every 0.1 seconds until the hub's loading spell is over, then gives the list one second
// more before measuring it. A hub that is gone ends the wait too.
Routine Qor_SetChatHeight::FirstPositioning() {
    while (const auto hub = Qor_CommunityPopupCotroller::THIS) {
        if (!hub->isLoading) break;
        co_await Seconds(0.1f);
    }
    co_await Seconds(1);
    alreadySet = true;
    if (scroll) scroll->JumpTo(scroll->MaxOffset());
    if (bottomButton && scroll) bottomButton->SetActive(DistanceFromEnd() >= 2 * scroll->ViewLength());
}

void Qor_SetChatHeight::GotoBottom() {
    scrollMoveTweener.Kill();
    if (!scroll) return;
    const Ref<ScrollView> view = scroll;
    scrollMoveTweener = tween::Value(*this, scroll->Offset(), scroll->MaxOffset(), 0.5f, [view](float offset) {
        if (view) view->JumpTo(offset);
    }).Eased(Ease::Linear);
}

void Qor_SetChatHeight::OnValuUpdate() {
    if (bottomButton) bottomButton->SetActive(DistanceFromEnd() > ButtonDistance);
    // Taking back the pending call first makes the four seconds run from the latest movement.
    CancelInvoke("TurnOffButtons");
    Invoke(4, Call(*this, &Qor_SetChatHeight::TurnOffButtons), "TurnOffButtons");
}

void Qor_SetChatHeight::TurnOffButtons() {
    if (bottomButton) bottomButton->SetActive(false);
}

}  // namespace dm
