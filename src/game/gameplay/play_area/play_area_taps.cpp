/*
 * Judges taps and finds while a level runs. A tap on a current target goes through
 * ResolveCorrectSpotTap, the rival's find through FindObjectByComputer, and both share MarkFound
 * for the boards and CountFind for the panel and the header. Other accepted taps, and timeouts
 * outside TimerMode, end in HandleWrongTap.
 */
#include "engine/render/camera.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/board_boosters.hpp"
#include "game/gameplay/play_area/board_gestures.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

constexpr float FoundBlinkSeconds = 2, WrongTapBlockSeconds = 0.3f;

}  // namespace

bool Playarea::IsPlayOpen() const {
    return _touchEnabled && !IsLevelCompleted && PanelObj->IsTapAllowed();
}

bool Playarea::ConsumeSuppressedTap() {
    return gestures->ConsumeSuppressedTap();
}

void Playarea::HandleSpotClick(int spot, std::optional<Vec2> tapWorldPosition) {
    // During a tutorial, a tap on another spot is dropped here and costs no life. Spot 0 is a
    // valid index, so only negative values mean no restriction.
    if (!IsPlayOpen() || (_tutorialAllowedSpotIndex >= 0 && spot != _tutorialAllowedSpotIndex)) return;
    // In TimerMode this also catches a spot whose turn has not come: it is still in
    // SpotIndexRemain but not yet a target.
    if (std::ranges::count(_spotIndex, spot) == 0) return HandleWrongTap(tapWorldPosition);
    ResolveCorrectSpotTap(spot, tapWorldPosition.value_or(boards->SpotPosition(spot)));
}

void Playarea::HandleBoardBackgroundClick(std::optional<Vec2> screenPoint) {
    if (!IsPlayOpen() || _tutorialAllowedSpotIndex >= 0) return;
    HandleWrongTap(screenPoint ? std::optional(Camera::ScreenToWorld(*screenPoint)) : std::nullopt);
}

void Playarea::ResolveCorrectSpotTap(int spot, Vec2 position) {
    // This must come before ActivateNextTimerModeSpot, which takes the front of the list and would
    // otherwise bring the same spot back.
    std::erase(SpotIndexRemain, spot);
    MarkFound(spot, false);
    Qor_GameDelegates::RaiseOnPlayareaDifferenceFound(position);
    PlaySound(Qor_PlayAreaAudioName::ObjectFind);
    CountFind(position, false);

    if (!PanelObj->IsTimerMode()) return;
    _headerTargetList->RequestRapidHeaderAnimation(_headerTargetList->CurrentRapidHeaderIndex());
    ActivateNextTimerModeSpot();
}

void Playarea::FindObjectByComputer() {
    // IsPlayOpen is not asked, so the rival can score while the player's taps are blocked.
    if (IsLevelCompleted || _spotIndex.empty()) return;
    const int spot = _spotIndex.back();
    MarkFound(spot, true);
    CountFind(boards->SpotPosition(spot), true);
}

void Playarea::MarkFound(int spot, bool byComputer) {
    // Once it is no longer a target, the spot cannot be counted a second time by either side.
    std::erase(_spotIndex, spot);
    boosters->ClearBoosterMarkersForSpot(spot);
    for (const auto& object : boards->SpotObjects(spot)) {
        object->IsFound = true;
        object->PlayFoundBlinkEffect(FoundBlinkSeconds);
    }
    _foundIndicatorController->SpawnFoundIndicators(spot, byComputer);
    Qor_GameDelegates::RaiseOnPlayareaObjectFound();
}

void Playarea::CountFind(Vec2 position, bool byComputer) {
    PanelObj->ObjectFindEffect(byComputer);
    // The totals are read after ObjectFindEffect has run. The same mark serves as the end of the
    // flight and as the target whose state is shown on arrival.
    const Ref<Node> mark = _headerTargetList->GetLastCompletedTargetTransform(
        PanelObj->TotalObjectFind, PanelObj->TotalObjectFindComputer);
    effects->PlayFoundIndicatorMissile(position, mark, byComputer,
        Call(_headerTargetList, &Qor_HeaderTargetList::ShowStateForTargetTransform, mark, byComputer));
}

void Playarea::HandleWrongTap(std::optional<Vec2> position) {
    // Without a position, as after a timeout, just the cross is left out; the life, the sound and
    // the touch block still follow.
    if (position) effects->PlayWrongTapParticle(*position);
    if (PanelObj->DecreaseLife()) effects->PlayLifeDecreaseParticle(PanelObj->GetLifeCounterTransform().Position());
    PlaySound(Qor_PlayAreaAudioName::WrongTap);
    PanelObj->TouchMethod(WrongTapBlockSeconds);
}

void Playarea::FindNextObject(bool isTimeover) {
    if (isTimeover && !PanelObj->IsTimerMode()) HandleWrongTap({});
}

void Playarea::SetTutorialAllowedSpot(int spot) {
    _tutorialAllowedSpotIndex = spot;
    // SetFrozen works the same switch, so the later of the two calls decides whether gestures are
    // on.
    gestures->SetEnabled(spot < 0);
}

void Playarea::SetTutorialTimerPaused(bool paused) {
    if (paused)
        PanelObj->PauseForTutorial();
    else
        PanelObj->ResumeAfterTutorial();
}

}  // namespace dm
