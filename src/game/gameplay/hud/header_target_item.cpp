/*
 * Turns a mark between its looks: `Show` sets the parts from one value, so nothing of the last
 * look stays behind. The states that settle a target add a bounce, and then a sound or a report to
 * the in-game events.
 */
#include "game/gameplay/hud/header_target_item.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"

namespace dm {

void Qor_HeaderTargetItem::Show(Look look) {
    SetActive(true);
    idleQuestionMark->SetActive(look == Look::Question);
    foundRightMark->SetActive(look == Look::Found);
    // The red background lies behind both the rival's tick and the cross.
    redBackground->SetActive(look == Look::RivalFound || look == Look::Failed);
    redRightMark->SetActive(look == Look::RivalFound);
    redWrongMark->SetActive(look == Look::Failed);
    greenFillImage->SetActive(look == Look::Running);
    counterLabel->SetActive(look == Look::Running);
}

void Qor_HeaderTargetItem::Bounce() {
    tween::Kill(GetNode(), true);
    tween::PunchScale(GetNode(), 0.35f, 0.4f, 5);
}

// `SetFoundRightMarkVisible` has the same look but reports nothing; this one counts, so call it
// once for each find.
void Qor_HeaderTargetItem::SetSuccessState() {
    Show(Look::Found);
    Bounce();
    Qor_InGameEventsHandler::NotifyPlayareaEvent(Qor_InGameEventGoal::CommonObject);
}

void Qor_HeaderTargetItem::SetRedSuccessState() {
    Show(Look::RivalFound);
    Bounce();
    PlaySound(Qor_PlayAreaAudioName::ObjectFind);
}

void Qor_HeaderTargetItem::SetFailState() {
    Show(Look::Failed);
    Bounce();
    PlaySound(Qor_PlayAreaAudioName::WrongTap);
}

void Qor_HeaderTargetItem::SetActiveTimerState(int remaining, float fill) {
    Show(Look::Running);
    greenFillImage->fillAmount = Clamp01(fill);
    counterLabel->SetNumber(remaining);
}

}  // namespace dm
