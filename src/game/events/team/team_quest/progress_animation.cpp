/*
 * Replays a quest's progress as a chain of coroutines, each step awaited before the next. The
 * popup's Play sets the row back to its old score, scrolls to it and lets the row fill its bar.
 * For a completed quest it then plays the row's completion clip and flies the star to the team's
 * bar. The quest is claimed only when the star lands, so the steps before it must not stop the
 * chain.
 */
#include "game/events/team/team_quest/progress_animation.hpp"

#include <algorithm>
#include <exception>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/clip_time.hpp"
#include "game/core/debug_file.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/screens.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

/// How long the star's burst stays up on the row.
constexpr float StarParticlesSeconds = 3;
/// The star leaves this long before the completion clip ends.
constexpr float CompletionOverlap = 0.2f;

// Gives 0 for a target of 0 or less, and stays within 0 and 1: 3 of 12 is 0.25, and 7 of 5 is 1.
float ShareOf(int value, int total) {
    return total > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.f, 1.f) : 0;
}

}  // namespace

// A row

RoutineHandle Qor_SingleQuestViewUIAnimations::OnPlayProgressAnimation(SingleQuestViewProgressAnimationData data) {
    return StartRoutine(PlayProgress(data));
}

Routine Qor_SingleQuestViewUIAnimations::PlayProgress(SingleQuestViewProgressAnimationData data) {
    // A burst from an earlier completion may still be up.
    starParticles->GetNode().SetActive(false);
    const Ref<kit::Progress> bar = mySingleQuestInfoUI->progress;
    // The bar takes its old share before the clip brings it in. Going from 2 to 5 out of 10, it
    // starts at 0.2 and fills to 0.5.
    bar->fill->fillAmount = ShareOf(data.startValue, data.totalScore);
    questAnimator->Play(progressInID);
    co_await Seconds(Qor_GameUtilities::GetClipTime(*questAnimator, progressInID) + extraClipDelay);
    co_await tween::Fill(bar->fill, ShareOf(data.endValue, data.totalScore), fillAnimationTime);
    // The tween moves only the fill; this sets the bar to the final score as a whole.
    bar->Show(data.endValue, data.totalScore);
    questAnimator->Play(progressOutID);
    co_await Seconds(Qor_GameUtilities::GetClipTime(*questAnimator, progressOutID) + extraClipDelay);
}

void Qor_SingleQuestViewUIAnimations::OnPlayTaskCompleteAnimation() {
    questAnimator->Play(taskCompleteID);
    tween::Delay(*this, GetTaskCompleteAnimationTime(), [this] { EnableStarParticles(); });
}

// Serves both the burst's delay and Play's wait, so the burst and the star start together. A clip
// of 1.5 seconds gives 1.3, and one shorter than the overlap gives 0.
float Qor_SingleQuestViewUIAnimations::GetTaskCompleteAnimationTime() const {
    return std::max(Qor_GameUtilities::GetClipTime(*questAnimator, taskCompleteID) - CompletionOverlap, 0.f);
}

void Qor_SingleQuestViewUIAnimations::EnableStarParticles() {
    Qor_DebugFile::DebugNormalMsg("Team Quest Progress EnableStarParticles 1: " + mySingleQuestInfoUI->QuestID());
    starParticles->GetNode().SetActive(true);
    starParticles->Play();
    // The lambda holds the particles themselves and tests them, as they may be gone when the delay
    // ends.
    tween::Delay(*this, StarParticlesSeconds, [particles = starParticles] {
        if (particles) particles->GetNode().SetActive(false);
    });
}

// The popup

float Qor_SquadMissionMainPopUpUIAnimation::ScrollTargetFor(int index, float rowHeight, float maxOffset) {
    const int rowsBefore = index < 3 ? 0 : index / 3 - 1;
    return std::clamp(static_cast<float>(rowsBefore) * rowHeight, 0.f, std::max(maxOffset, 0.f));
}

void Qor_SquadMissionMainPopUpUIAnimation::OnPlayProgressAnimation(TeamQuestProgressAnimationData data) {
    RestartRoutine(play_, Play(std::move(data)));
}

Routine Qor_SquadMissionMainPopUpUIAnimation::Play(TeamQuestProgressAnimationData data) {
    teamQuestProgressAnimationData = data;
    Qor_SquadMissionMainPopUp& popup = *teamQuestMainPopUp;
    const Ref<Qor_SingleSquadMissionInfoUI> row = popup.GetSingleQuestUIOfIndex(data.taskID);
    // Without a row for the quest there is nothing to play, and the view is left as it is.
    if (!row) co_return;
    const Ref<Qor_SingleQuestViewUIAnimations> rowAnimations = row->singleQuestViewUIAnimations;
    {
        // Taps wait for the fill, and come back however the routine ends.
        const Qor_UICanvasController::InputBlock block;
        const int start = data.previousScoreValue;
        // The row is shown as still active at its old score, even if the quest is complete by now.
        // With 4 before, 3 added and a target of 7, the bar then runs from 4 to 7.
        row->SetUIData({.isQuestCompleted = false, .questProgress = start, .isQuestActive = true});
        // A quest that this progress completed adds its stars only once claimed: the bar shows the total as it is.
        if (data.isTaskCompleted) popup.SetUI(popup.controller->teamQuestEventCalculationData.totalStarsCollected);
        co_await PlayScrollAnimation(row);
        co_await rowAnimations->OnPlayProgressAnimation(
            {.startValue = start, .endValue = start + data.totalAddedProgress, .totalScore = data.totalTargetProgress});
    }
    Qor_DebugFile::DebugNormalMsg("Team Quest Progress Animation Over  1: " + data.taskID);
    if (!data.isTaskCompleted) co_return popup.UpdateView();

    // A failure in the burst is logged and passed over, since the claim still has to come at the
    // end of the star's flight.
    try {
        rowAnimations->OnPlayTaskCompleteAnimation();
    } catch (const std::exception& error) {
        Log(LogLevel::Error, std::string("Team Quest Progress Animation Over Error 1: ") + error.what());
    }
    co_await Seconds(rowAnimations ? rowAnimations->GetTaskCompleteAnimationTime() : 0);
    Qor_DebugFile::DebugNormalMsg("Team Quest Progress Animation Over  4: " + data.taskID);
    try {
        // The row is looked up again by its task, as it may have been replaced during the waits.
        co_await OnPlayStarCollectAnimation(popup.GetSingleQuestUIOfIndex(teamQuestProgressAnimationData.taskID));
    } catch (const std::exception& error) {
        Log(LogLevel::Error, std::string("Team Quest Progress Animation Over Error 2: ") + error.what());
    }
}

Routine Qor_SquadMissionMainPopUpUIAnimation::PlayScrollAnimation(Ref<Qor_SingleSquadMissionInfoUI> row) {
    const Qor_SquadMissionMainPopUp& popup = *teamQuestMainPopUp;
    const auto& rows = popup.generatedTeamQuestInfoObjects;
    // A row that is not in the list would give the list's size, which ScrollTargetFor still keeps
    // within the scroll's range.
    const int index = static_cast<int>(std::ranges::find(rows, row) - rows.begin());
    const Ref<ScrollView> scroll = popup.tasksScroll;
    const float target = ScrollTargetFor(index, row->GetNode().Size().y, scroll->MaxOffset());
    co_await tween::Value(*this, scroll->Offset(), target, scrollAnimationTime, [scroll](float offset) {
        if (scroll) scroll->JumpTo(offset);
    });
}

Routine Qor_SquadMissionMainPopUpUIAnimation::OnPlayStarCollectAnimation(Ref<Qor_SingleSquadMissionInfoUI> row) {
    if (!row) co_return;
    Node& star = *starObject;
    // One star serves every flight, and the last one left it shrunk at the team's bar, so place,
    // scale and rotation are all set anew.
    star.SetActive(true);
    star.SetPosition(row->starGameObject->Position());
    star.SetScale(starStartScale);
    star.SetRotation(0);
    co_await tween::Scale(starObject, starMidScale, midJumpDuration).Eased(midEase);
    co_await Seconds(midInterval);
    // The jump's height is in canvas units; the tween's are the world's.
    const Node& canvas = teamQuestMainPopUp->GetNode();
    // A canvas 1080 units wide that covers 540 in the world gives 0.5, so a jump of 220 units
    // rises 110. The max avoids dividing by a width of zero.
    const float worldPerUnit = canvas.WorldRect().Width() / std::max(canvas.Size().x, 1.f);
    // Not awaited: it runs beside the jump and for the same time, so the star reaches its end
    // scale as it lands.
    tween::Scale(starObject, starEndScale, endJumpDuration).Eased(endEase);
    co_await tween::Jump(starObject, targetPos->Position(), endJumpPower * worldPerUnit, 1, endJumpDuration)
        .Eased(endEase);
    OnAnimationOver();
    // The star has landed: the quest is claimed now, and its stars join the team's.
    if (row) row->OnButtonClick_ShowQuest();
    // OnAnimationOver drew the view before the claim; this draws it again with what the claim
    // changed.
    teamQuestMainPopUp->UpdateView();
}

void Qor_SquadMissionMainPopUpUIAnimation::OnAnimationOver() {
    starObject->SetActive(false);
    starParticle->Play();
    if (barClickAnimation) barClickAnimation->DoClickAnimation();
    teamQuestMainPopUp->UpdateView();
}

}  // namespace dm
