/*
 * Runs the hint and the magic wand, which point out differences still to be found. Each Try method
 * picks its spots and starts a routine that waits for the boards to return to their base view,
 * then checks again, because finds can come in meanwhile. A hint marker or a pending wand spot
 * keeps both boosters from starting. ClearBoosterMarkersForSpot removes one spot's marks and with
 * them that hold.
 */
#include "game/gameplay/play_area/board_boosters.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/time.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

constexpr float HintTravelSeconds = 0.45f, HintPulseDelay = 0.2f;
constexpr float WandMarkDelay = 0.25f, WandBurstSeconds = 1, WandTouchBlock = 0.3f;

}  // namespace

// The routine is stopped first, as it moves or pulses what the marker belongs to. The fields are
// not reset, so the busy checks rely on the reference reading as none once its node is gone.
void BoardBoosters::Mark::Clear() const {
    pulse.Stop();
    if (marker) marker->DestroyNow();
}

void BoardBoosters::Awake() {
    boards->onViewportChanged.Add(*this, &BoardBoosters::UpdateHintMarkerVisibility);
}

bool BoardBoosters::IsUnfound(int spot) const {
    const auto objects = boards->SpotObjects(spot);
    // A spot that lacks its object on one of the boards is not offered either.
    return std::ranges::all_of(objects, [](const auto& object) { return object && !object->IsFound; });
}

// Keeps the order of ActiveTargets: with targets 4, 7 and 2, and 7 found, a `most` of 2 gives 4
// and 2, and a `most` of 1 gives 4.
std::vector<int> BoardBoosters::UnfoundTargets(size_t most) const {
    std::vector<int> spots;
    for (const int spot : playarea->ActiveTargets())
        if (spots.size() < most && IsUnfound(spot)) spots.push_back(spot);
    return spots;
}

bool BoardBoosters::CanUseHintBooster() const {
    const bool busy = hintStart_ || hint_.marker || !_magicWandPendingSpotIndexes.empty();
    return !busy && playarea->IsPlayOpen() && !UnfoundTargets(1).empty();
}

bool BoardBoosters::TryUseHintBooster(Vec2 from) {
    if (!CanUseHintBooster()) return false;
    hintStart_ = StartRoutine(ShowHint(UnfoundTargets(1).front(), from));
    return true;
}

Routine BoardBoosters::ShowHint(int spot, Vec2 from) {
    co_await boards->PlayBoardResetToBaseRoutine();
    // The first difference that is left now, which the player may have found meanwhile: with none left, or the
    // level over, a marker would pulse on pictures that the end of the level takes away.
    const std::vector<int> left = UnfoundTargets(1);
    if (hint_.marker || playarea->IsLevelCompleted || left.empty()) co_return;
    spot = left.front();
    // ClearBoosterMarkersForSpot and UpdateHintMarkerVisibility know the hint's spot only by this
    // index.
    _activeHintMarkerSpotIndex = spot;
    hint_.marker = SpawnEffect(GetNode(), _hintBoosterTargetPrefab, from);
    // Flight and pulse run in a routine of their own, kept beside the marker so that Clear can end
    // both together.
    hint_.pulse = StartRoutine(MoveHintMarkerToTarget(spot));
}

Routine BoardBoosters::MoveHintMarkerToTarget(int spot) {
    const Vec2 start = hint_.marker->Position();
    for (float elapsed = 0; elapsed < HintTravelSeconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        // The spot's position is read anew each frame, so the marker follows if the boards move
        // during its flight. After 0.225 seconds it is halfway.
        hint_.marker->SetPosition(Lerp(start, boards->SpotPosition(spot), elapsed / HintTravelSeconds));
    }
    hint_.marker->Get<Animator>()->Play(HintReachedState);
    co_await Seconds(HintPulseDelay);
    co_await KeepPulsing(spot, {.scale = 1.12f, .seconds = 0.3f, .gap = 0.35f});
}

void BoardBoosters::UpdateHintMarkerVisibility() {
    const bool shown = !boards->IsZoomedIn();
    // The boards can report many changes during one zoom; those that leave the marker's visibility
    // as it is stop at the next line.
    if (!hint_.marker || hint_.marker->IsActiveSelf() == shown) return;
    hint_.marker->SetActive(shown);
    if (!shown) return;
    // The spot may have moved on screen while the marker was hidden, so it is placed afresh and
    // shown as already arrived.
    hint_.marker->SetPosition(boards->SpotPosition(_activeHintMarkerSpotIndex));
    hint_.marker->Get<Animator>()->Play(HintReachedState);
}

// Returns how many spots were chosen, or 0 when nothing was started: asking for 3 with 2 left
// gives 2. The count is taken before the boards are reset.
int BoardBoosters::TryUseMagicWandBooster(int revealCount) {
    // A wand taken while a hint is on its way would find the hint shown and mark nothing, yet be spent.
    const bool busy = wandStart_ || hintStart_ || hint_.marker || !_magicWandPendingSpotIndexes.empty();
    if (revealCount <= 0 || busy || !playarea->IsPlayOpen()) return 0;
    std::vector<int> spots = UnfoundTargets(static_cast<size_t>(revealCount));
    if (spots.empty()) return 0;
    wandStart_ = StartRoutine(ShowMagicWandMarkers(spots));
    playarea->PanelObj->TouchMethod(WandTouchBlock);
    return static_cast<int>(spots.size());
}

Routine BoardBoosters::ShowMagicWandMarkers(std::vector<int> spots) {
    co_await boards->PlayBoardResetToBaseRoutine();
    if (playarea->IsLevelCompleted || !_magicWandPendingSpotIndexes.empty() || hint_.marker) co_return;
    // Spots found during the reset are dropped, and unlike the hint, the wand picks no others in
    // their place.
    std::erase_if(spots, [this](int spot) { return !IsUnfound(spot); });
    if (spots.empty()) co_return;

    // Filled before the delay, so that a find during it can erase its spot and the loop below then
    // skips it.
    _magicWandPendingSpotIndexes = {spots.begin(), spots.end()};
    SpawnEffect(GetNode(), _magicWandCenterPrefab, boards->sides[0].content->Position()).Destroy(WandBurstSeconds);
    co_await Seconds(WandMarkDelay);
    for (const int spot : spots) {
        if (!_magicWandPendingSpotIndexes.contains(spot)) continue;
        const auto object = boards->GetSpotObject(0, spot);
        // The marker hangs on the spot's object on side 0 and moves with it, so it needs no
        // repositioning as the hint's does. The pulse plays on each board's object.
        _magicWandMarkers[spot] = {object->GetNode().Add(_magicWandTargetPrefab()),
            StartRoutine(KeepPulsing(spot, {.scale = 1.1f, .seconds = 0.25f, .gap = 0.35f}))};
    }
}

Routine BoardBoosters::KeepPulsing(int spot, Pulse pulse) {
    // Has no end of its own and runs until Mark::Clear stops it. The wait covers the pulse and the
    // gap, so the wand's pulses start 0.25 + 0.35 = 0.6 seconds apart.
    for (;;) {
        for (const auto& object : boards->SpotObjects(spot))
            if (object) object->PlayScalePulseEffect(pulse.scale, pulse.seconds);
        co_await Seconds(pulse.seconds + pulse.gap);
    }
}

void BoardBoosters::ClearBoosterMarkersForSpot(int spot) {
    if (spot == _activeHintMarkerSpotIndex) {
        hint_.Clear();
        _activeHintMarkerSpotIndex = -1;
    }
    // Takes the mark out of the map and hands it over in one step; a spot without a mark gives an
    // empty handle and is passed by.
    if (const auto mark = _magicWandMarkers.extract(spot)) mark.mapped().Clear();
    _magicWandPendingSpotIndexes.erase(spot);
}

}  // namespace dm
