/*
 * Runs the opening steps as a chain of callbacks. The runner copies the willing steps into
 * currentAniamations and hands each one PlayNextAnimation as its end action, so one step's end
 * starts the next. When the list runs out or a step declines, the blocker is released and the
 * caller's action runs.
 */
#include "game/ui/start_sequence/start_sequence.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "game/core/debug_file.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {
namespace {

using Runner = Qor_LevelSceneStartAnimationPlayerSystem;

// A missing step, or one whose check fails, counts as unwilling, since wants stays false.
bool WantsToPlay(const Ref<BaseLevelSceneStartAnimation>& step) {
    bool wants = false;
    Attempt("", [&] { wants = step && step->CheckForAnimationPlay(); });
    return wants;
}

}  // namespace

void BaseLevelSceneStartAnimation::OnPlayAnimation(Action onOver) {
    if (CanBlocker) Qor_UICanvasController::BlockInput(true);
    actionToCallOnAnimationOver = std::move(onOver);
}

void BaseLevelSceneStartAnimation::OnAnimationOver() {
    // Released before the action runs, as that action may start the next step, which may take the
    // blocker for itself.
    if (CanBlocker) Qor_UICanvasController::BlockInput(false);
    if (!Attempt("", [this] { CallIfSet(actionToCallOnAnimationOver); })) actionToCallOnAnimationOver = nullptr;
}

void Runner::Awake() {
    if (!instance) instance = this;
}

bool Runner::CanPlayAnimations() const {
    return std::ranges::any_of(levelSceneStartAnimations, WantsToPlay);
}

void Runner::OnPlayLevelSceneStartAnimationSystem(Action onAllOver, bool isWait) {
    actionToCallOnAllAnimationsOver = std::move(onAllOver);
    // PlayNextAnimation advances before it reads, so the first turn is 0.
    index = -1;
    currentAniamations.clear();
    std::ranges::copy_if(levelSceneStartAnimations, std::back_inserter(currentAniamations), WantsToPlay);
    for (const auto& step : currentAniamations)
        Qor_DebugFile::DebugNormalMsg("|=>| LevelAdd Anim: " + step->GetNode().name + " is added!!");
    isWait ? void(StartRoutine(WaitAndCall())) : PlayNextAnimation();
}

Routine Runner::WaitAndCall() {
    co_await Frames(2);
    PlayNextAnimation();
}

void Runner::PlayNextAnimation() {
    const int turn = ++index;
    if (turn >= std::ssize(currentAniamations) || !WantsToPlay(currentAniamations[turn])) return OnAllAnimationsOver();

    const auto step = currentAniamations[turn];
    const bool started = Attempt("", [&] { step->OnPlayAnimation(Call(*this, &Runner::PlayNextAnimation)); });
    // A changed index means that the step reported its end before it failed, so the run has
    // already moved on, and going on here would skip a step.
    if (started || index != turn) return;
    // A step that failed to start will never report its end, and may have taken the blocker.
    Qor_UICanvasController::BlockInput(false);
    PlayNextAnimation();
}

void Runner::OnAllAnimationsOver() {
    Qor_UICanvasController::BlockInput(false);
    CallIfSet(actionToCallOnAllAnimationsOver);
}

}  // namespace dm
