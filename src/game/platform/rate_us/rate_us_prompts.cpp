/*
 * Decides when to ask for a rating and by which way. The start sequence asks after a won level,
 * through the store's review on Android or else the panel; StartChecks opens only the panel. Both
 * share one stored level before which nobody is asked, and move it on with each request.
 */
#include "game/platform/rate_us/rate_us_prompts.hpp"

#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/platform/rate_us/rate_us.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "services/device/app_store.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Qor_MyDB::GetIntData;
using Qor_MyDB::ReachedLevel;

bool MayBeAsked() {
    return ReachedLevel() >= Globalvariables::RateUsShowAfterLevel && GetIntData(Qor_DBKeys::IsAskedForReview) == 0;
}

// Despite the key's name, the value is the level at which the next request is due.
int DueLevel() {
    return GetIntData(Qor_DBKeys::IsLastAskedForReview);
}

// With an interval of 6, a request at level 20 stores 26.
void PutOffNextRequest() {
    Qor_MyDB::SETDATA(Qor_DBKeys::IsLastAskedForReview, ReachedLevel() + Globalvariables::RateUsIntervelAmountLevel);
}

Routine WaitOutTutorials() {
    while (ui_hooks::isTutorialRunning()) co_await Seconds(0.2f);
}

}  // namespace

bool Qor_ShowRatingAnimationPlayer::CheckForAnimationPlay() {
    return Qor_SceneController::instance->isWonLastLevel && MayBeAsked() && ReachedLevel() >= DueLevel();
}

void Qor_ShowRatingAnimationPlayer::OnPlayAnimation(Action onOver) {
    Qor_UICanvasController::BlockInput(false);
    // Passed as a copy, because onOver is still needed for the panel below.
    BaseLevelSceneStartAnimation::OnPlayAnimation(onOver);
    if (Device::Get().IsAndroid() && GetIntData(Qor_RateUs::InAppRatingIsDone) == 0)
        StartRoutine(LaunchReview());
    else
        Qor_LevelScenePanelsChecker::instance->OpenRateUsPanel(std::move(onOver));
    // Does not wait for the outcome, so a request the player dismisses also counts.
    PutOffNextRequest();
}

Routine Qor_ShowRatingAnimationPlayer::LaunchReview() {
    const Task<> review = AppStore::LaunchReview();
    co_await review.Settled();
    if (review.IsFaulted())
        Qor_LevelScenePanelsChecker::instance->OpenRateUsPanel(actionToCallOnAnimationOver);
    else
        Qor_MyDB::SETDATA(Qor_RateUs::InAppRatingIsDone, 1);
}

void Qor_LevelScenePanelsChecker::Start() {
    darkness->SetActive(ReachedLevel() >= Globalvariables::BlackFadeInHomeUnlockLevel);
}

void Qor_LevelScenePanelsChecker::OpenRateUsPanel(Action onClose) {
    Qor_RateUs::instance->OpenPanel(std::move(onClose));
}

void Qor_LevelScenePanelsChecker::StartChecks() {
    // Stricter than CheckForAnimationPlay: with 26 stored, the start sequence may ask at level 26,
    // this check only from 27.
    if (!MayBeAsked() || ReachedLevel() <= DueLevel()) return;
    PutOffNextRequest();
    OpenRateUsPanel();
}

Routine Qor_LevelScenePanelsChecker::WaitForOtherThings() {
    co_await WaitOutTutorials();
    co_await Seconds(1);
    // A tutorial may have begun during the pause, so the wait is repeated just before the checks.
    co_await WaitOutTutorials();
    StartChecks();
}

}  // namespace dm
