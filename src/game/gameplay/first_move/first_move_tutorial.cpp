/*
 * Leads the player to tap one highlighted difference, shown on both boards at once.
 * `StartTutorialStep` picks the spot, limits the play area to it, pauses the timer and opens the
 * dialog. `LateUpdate` then redraws the holes and passes a tap inside either one to the play area.
 * Once the spot has left `SpotIndexRemain` it asks the controller for the next step, and any step
 * but the first ends the tutorial. `CleanupTutorial` gives the play area back.
 */
#include "game/gameplay/first_move/first_move_tutorial.hpp"

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/time.hpp"
#include "game/core/game_session.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/tutorial/spotlight.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

// Its step notes the pulse that it draws.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_UITutorial_PlayAreaFirstMove));

using FirstMove = Qor_UITutorial_PlayAreaFirstMove;

constexpr auto differenceTutorialText = "Tap the highlighted difference.";
constexpr float DimAlpha = 0.78f, LeastRadius = 40, extraRingPadding = 28;
constexpr float circlePulseScale = 1.24f, circlePulseSpeed = 4.5f;
constexpr Vec2 handOffset{0, -36};

// The sine is moved from -1..1 to 0..1, so the factor runs from 1 to 1.24 and never shrinks a hole
// below its radius. One beat takes about 1.4 seconds of real time.
float Pulse() {
    return Lerp(1.f, circlePulseScale, static_cast<float>(std::sin(Time::RealNow() * circlePulseSpeed) + 1) / 2);
}

}  // namespace

bool FirstMove::HasRequiredReferences() {
    if (!tutorialsController) tutorialsController = Qor_UITutorialController::Instance;
    const auto wired = [](const Pointer& pointer) { return pointer.ring && pointer.hand; };
    // Both pointers are placed in the same frame, so a ring or hand shared between them would end
    // up on the second board only.
    const bool ready = tutorialsController && gameplay && backgroundSpotlightOverlay && tutorialUiBlocker &&
                       std::ranges::all_of(pointers, wired) && pointers[0].ring != pointers[1].ring &&
                       pointers[0].hand != pointers[1].hand;
    if (!ready) LogError("UITutorial_PlayAreaFirstMove is missing required inspector references.");
    return ready;
}

// A `tutorialLevel` of 0 or less allows any level. `forceTutorial` skips only the check that the
// hint was shown before.
bool FirstMove::CanPlayTutorial() {
    return HasRequiredReferences() && (forceTutorial || !Status().isShowedGameplayFirstMoveHint) &&
           (tutorialLevel <= 0 || tutorialLevel == Qor_GameSession::SelectedLevel) && TryGetTutorialSpotIndex();
}

std::optional<int> FirstMove::TryGetTutorialSpotIndex() const {
    const std::vector<int>& remaining = gameplay->SpotIndexRemain;
    if (remaining.empty()) return {};
    // The fixed spot counts only in the tutorial's own level; elsewhere, or when it is negative,
    // the first remaining spot is taken.
    if (fixedTutorialSpotIndex < 0 || tutorialLevel != Qor_GameSession::SelectedLevel) return remaining.front();
    if (std::ranges::count(remaining, fixedTutorialSpotIndex) > 0) return fixedTutorialSpotIndex;
    LogError("UITutorial_PlayAreaFirstMove not find fixed spot index {0} in level {1}.", fixedTutorialSpotIndex,
        Qor_GameSession::SelectedLevel);
    return {};
}

void FirstMove::StartTutorialStep(int tutorialStep) {
    // A missing reference or spot also ends the tutorial instead of leaving it half open.
    const auto spot = tutorialStep == 1 && HasRequiredReferences() ? TryGetTutorialSpotIndex() : std::nullopt;
    spot ? StartDifferenceStep(*spot) : CompleteTutorial();
}

void FirstMove::StartDifferenceStep(int spot) {
    // Set before anything else, since `HoleOn` reads it unchecked.
    _targetSpotIndex = spot;
    _phase = TutorialPhase::Difference;
    gameplay->SetTutorialAllowedSpot(spot);
    gameplay->SetTutorialTimerPaused(true);
    tutorialUiBlocker->SetActive(true);
    Stage().Dim(DimAlpha);

    // The difference may lie anywhere on the boards; halfway between its two places the dialog hides neither.
    const Vec2 between(0, (HoleOn(0).center.y + HoleOn(1).center.y) / 2 + handOffset.y);
    Stage().OpenHintDialog(backgroundSpotlightOverlay->GetNode().ToWorld(between), differenceTutorialText, false);
    PlacePointers();
}

void FirstMove::LateUpdate() {
    if (_phase != TutorialPhase::Difference) return;
    Changes::Note();
    // Checked before the pointers are placed, so a spot that has just been found is not drawn
    // again.
    if (std::ranges::count(gameplay->SpotIndexRemain, *_targetSpotIndex) == 0)
        return tutorialsController->NextHintStep();
    PlacePointers();
    TryHandleTutorialTargetTap();
}

// Measured in the overlay's own space, where the holes are cut. A picture of 100 by 60 gives
// max(50, 30, 40) + 28 = 78; without a picture the least radius gives 68.
FirstMove::Hole FirstMove::HoleOn(int board) const {
    const Affine toOverlay = backgroundSpotlightOverlay->GetNode().LocalToWorld().Inverse();
    const auto picture = gameplay->GetSpotReferenceRenderer(board, *_targetSpotIndex);
    const Vec2 size = picture ? toOverlay.Bounds(picture->WorldBounds()).Size() : Vec2(0);
    return {toOverlay.Point(gameplay->GetSpotRoot(board, *_targetSpotIndex)->Position()),
        std::max({size.x / 2, size.y / 2, LeastRadius}) + extraRingPadding};
}

void FirstMove::PlacePointers() {
    // Measured again each frame, so the holes follow the boards if these move or change scale.
    const std::array holes{HoleOn(0), HoleOn(1)};
    const float pulse = Pulse();
    backgroundSpotlightOverlay->SetDualHole(
        holes[0].center, holes[0].radius * pulse, holes[1].center, holes[1].radius * pulse);
    for (size_t board = 0; board < holes.size(); ++board) {
        pointers[board].ring->SetLocalPosition(holes[board].center);
        pointers[board].ring->SetSize(Vec2(2 * holes[board].radius * pulse));
        pointers[board].hand->SetLocalPosition(holes[board].center + handOffset);
    }
}

void FirstMove::TryHandleTutorialTargetTap() {
    const auto touches = Input::Get().Touches();
    // Only the first touch counts, and only in the frame it begins, so holding or dragging into a
    // hole does nothing.
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    const Vec2 tap = Camera::ScreenToWorld(touches.front().position);
    const Vec2 onOverlay = backgroundSpotlightOverlay->GetNode().ToLocal(tap);
    for (const Hole& hole : {HoleOn(0), HoleOn(1)}) {
        // Tested against the radius without the pulse, so the target keeps its size: a hole of 78
        // is drawn up to about 97 wide from its center, but takes taps within 78.
        if (glm::distance(onOverlay, hole.center) <= hole.radius)
            return gameplay->HandleSpotClick(*_targetSpotIndex, tap);
    }
}

void FirstMove::CompleteTutorial() {
    // Cleared so that a forced tutorial plays once and then follows the usual check.
    forceTutorial = false;
    CleanupTutorial();
    TutorialEnded();
}

void FirstMove::CleanupTutorial() {
    // The phase is reset before the rest, so a repeated call, even one made from within the
    // cleanup, returns here.
    if (std::exchange(_phase, TutorialPhase::None) == TutorialPhase::None) return;
    _targetSpotIndex.reset();
    backgroundSpotlightOverlay->ClearHoles();
    tutorialUiBlocker->SetActive(false);
    tutorialsController->TutorialEnded();
    // The play area goes first when the scene is taken down.
    if (!gameplay || !gameplay->IsActiveInHierarchy()) return;
    gameplay->ClearTutorialAllowedSpot();
    gameplay->SetTutorialTimerPaused(false);
}

}  // namespace dm
