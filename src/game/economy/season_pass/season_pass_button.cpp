/*
 * Keeps the home page's pass button in step with what can be claimed, and runs two steps of the
 * home page's start sequence. State changes and claims both lead to one check, which sets the mark
 * on the button and raises the matching event data. The key step hands its animation to the button
 * and reports its end once that is over. The leftovers step shows a summary through the controller
 * and pays when the summary ends.
 */
#include "game/economy/season_pass/season_pass_button.hpp"

#include "base/format.hpp"
#include "engine/animation/particles.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_panel.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {
namespace {

using Controller = Qor_DazirPassController;
using PassButton = Qor_DazirPassMainButtonUI;

constexpr float itemJumpPower = 2;
/// The one pass whose leftovers are paid on arrival.
constexpr auto PassName = "MainPanel";

}  // namespace

// Changes raised while the button was disabled did not reach it, so it also checks once by itself
// here.
void PassButton::OnEnable() {
    Controller::onSeasonPassStateChanged.AddOnce(*this, &PassButton::CheckForNotificationParent);
    Controller::onSeasonPassRewardClaimed.AddOnce(*this, &PassButton::CheckForNotificationParent);
    CheckForNotificationParent();
}

void PassButton::OnDisable() {
    Controller::onSeasonPassStateChanged.RemoveAll(*this);
    Controller::onSeasonPassRewardClaimed.RemoveAll(*this);
}

void PassButton::CheckForNotificationParent() {
    const bool claimable = Controller::instance->IsAnyRewardClaimable();
    notificationParent->SetActive(claimable);
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = Controller::instance->seasonPassData.passName,
        .status = claimable ? EventStatus::canCollect : EventStatus::completedAndCollected,
        .eventIconSprite = Controller::instance->seasonPassData.icon,
        .eventCollectMessage = "Your pass rewards are ready to claim!",
        .eventAction = Call(*this, &PassButton::OnButtonClick_OpenSeasonPass)});
}

void PassButton::OnButtonClick_OpenSeasonPass() {
    Qor_ClockTimeUpdateDetector::CheckForTimeMismatchAndOpenPopUpIfMismatch(
        Call(Controller::instance, &Controller::OnSeasonPassButtonClick));
}

Routine PassButton::OnPlayKeyCollectAnimation() {
    const Ref<Node> key = keyObjectParent, button = GetNode();
    // Input stays blocked until the matching call below, about 2.3 seconds later: 0.9 for the key
    // to pop up and pause, 0.6 for the jump and 0.8 for the button's bounce. A way out added in
    // between must unblock it too.
    Qor_UICanvasController::BlockInput(true);
    key->SetAnchoredPosition({});
    key->SetScale(0);
    key->SetActive(true);
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Frame);
    co_await Sequence(*this).Append(tween::Scale(key, 1.1f, 0.5f)).Append(tween::Scale(key, 1, 0.2f)).Pause(0.2f);
    co_await tween::Jump(key, button->Position(), itemJumpPower, 1, 0.6f).Eased(Ease::InCubic);

    PlaySound(Qor_AudioName::StarReachUpperBar);
    key->SetActive(false);
    starParticleSystem->Play();
    co_await Sequence(*this)
        .Append(tween::Scale(button, 0.9f, 0.2f))
        .Append(tween::Scale(button, 1.1f, 0.2f))
        .Append(tween::Scale(button, 1, 0.4f));
    Qor_UICanvasController::BlockInput(false);

    // The key is already counted in the stored state. Progress of zero therefore means that it
    // filled a step: with a target of three keys, progress goes 1, 2 and then back to 0.
    if (Controller::instance->seasonPassPlayerData.StateData().currentSeasonPassProgress == 0)
        co_await Controller::instance->seasonPassPanel->OnPlayKeyClaimAnimation();
}

// A key that was won as the period ended has gone with it.
bool Qor_ScesonPassKeyAnimationPlayer::CheckForAnimationPlay() {
    // The period is set in the controller's Start, so before that this answers false.
    return Qor_MyDB::IsSeasonPassKeyCollectedFromLevel && Controller::instance->IsSeasonPassPeriodActive() &&
           Controller::instance->seasonPassPlayerData.StateData().totalKeysCollected > 0;
}

void Qor_ScesonPassKeyAnimationPlayer::OnPlayAnimation(Action onOver) {
    // Cleared before the animation starts, so the same key is not shown again if the scene is left
    // halfway.
    Qor_MyDB::IsSeasonPassKeyCollectedFromLevel = false;
    StartRoutine(Play(std::move(onOver)));
}

Routine Qor_ScesonPassKeyAnimationPlayer::Play(Action onOver) {
    co_await Controller::instance->seasonPassMainButtonUI->OnPlayKeyCollectAnimation();
    CallIfSet(onOver);
}

bool Qor_PassEndRewardCollectionPlayer::CheckForAnimationPlay() {
    const bool can = Controller::instance && !SeasonPassPlayerData::Leftovers().empty();
    Qor_DebugFile::DebugNormalMsg(
        Format(can ? "SeasonPass {0} can collect End reward" : "SeasonPass {0} can not collect End reward", PassName));
    return can;
}

void Qor_PassEndRewardCollectionPlayer::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    Qor_DebugFile::DebugNormalMsg(Format("SeasonPass {0} Panel aniation", PassName));
    // Reading the leftovers does not use them up; paying does, and that waits for the summary's
    // end. If the game is closed while the summary is open, they are still there for the next
    // start.
    Controller::instance->OnShowSeasonPassCollectionSummary(SeasonPassPlayerData::Leftovers(), Guard(*this, [this] {
        SeasonPassPlayerData::PayLeftovers();
        OnAnimationOver();
    }));
}

}  // namespace dm
