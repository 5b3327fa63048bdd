#include "game/gameplay/play_area/board_boosters.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/time.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/effects/shines.hpp"

namespace dm {
namespace {

constexpr float HintTravelSeconds = 0.45f, HintPulseDelay = 0.2f;
constexpr float WandMarkDelay = 0.25f, WandBurstSeconds = 1, WandTouchBlock = 0.3f;

}  // namespace

void BoardBoosters::Mark::Clear() const {
    pulse.Stop();
    if (marker) marker->DestroyNow();
}

void BoardBoosters::Awake() {
    boards->onViewportChanged.Add(*this, &BoardBoosters::UpdateHintMarkerVisibility);
}

bool BoardBoosters::CanUseHintBooster() const {
    const bool busy = starting_ || hint_.marker || !_magicWandMarkers.empty();
    return !busy && playarea->IsPlayOpen() && !playarea->ActiveTargets().empty();
}

bool BoardBoosters::TryUseHintBooster(Vec2 from) {
    if (!CanUseHintBooster()) return false;
    starting_ = StartRoutine(ShowHint(from));
    return true;
}

Routine BoardBoosters::ShowHint(Vec2 from) {
    co_await boards->PlayBoardResetToBaseRoutine();
    if (playarea->ActiveTargets().empty()) co_return;

    _activeHintMarkerSpotIndex = playarea->ActiveTargets().front();
    hint_.marker = SpawnEffect(GetNode(), _hintBoosterTargetPrefab, from);
    hint_.pulse = StartRoutine(MoveHintMarkerToTarget(_activeHintMarkerSpotIndex));
}

Routine BoardBoosters::MoveHintMarkerToTarget(int spot) {
    const Vec2 start = hint_.marker->Position();
    for (float elapsed = 0; elapsed < HintTravelSeconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        hint_.marker->SetPosition(Lerp(start, boards->SpotPosition(spot), elapsed / HintTravelSeconds));
    }
    hint_.marker->Get<Animator>()->Play(HintReachedState);
    for (const auto& object : boards->SpotObjects(spot))
        if (const auto piece = object->ReferenceRenderer())
            piece->GetNode().GetOrAdd<Qor_BlocksGlowHintShine>().StartAnimation();
    co_await Seconds(HintPulseDelay);
    co_await KeepPulsing(spot, {.scale = 1.12f, .seconds = 0.3f, .gap = 0.35f});
}

void BoardBoosters::UpdateHintMarkerVisibility() {
    const bool shown = !boards->IsZoomedIn();
    if (!hint_.marker || hint_.marker->IsActiveSelf() == shown) return;
    hint_.marker->SetActive(shown);
    if (!shown) return;
    hint_.marker->SetPosition(boards->SpotPosition(_activeHintMarkerSpotIndex));
    hint_.marker->Get<Animator>()->Play(HintReachedState);
}

int BoardBoosters::TryUseMagicWandBooster(int revealCount) {
    if (revealCount <= 0 || !CanUseHintBooster()) return 0;
    std::vector<int> spots = playarea->ActiveTargets();
    const int count = std::min(revealCount, static_cast<int>(spots.size()));
    spots.resize(count);
    starting_ = StartRoutine(ShowMagicWandMarkers(std::move(spots)));
    playarea->PanelObj->TouchMethod(WandTouchBlock);
    return count;
}

Routine BoardBoosters::ShowMagicWandMarkers(std::vector<int> spots) {
    co_await boards->PlayBoardResetToBaseRoutine();
    if (playarea->IsLevelCompleted) co_return;
    SpawnEffect(GetNode(), _magicWandCenterPrefab, boards->sides[0].content->Position()).Destroy(WandBurstSeconds);
    co_await Seconds(WandMarkDelay);

    for (const int spot : spots) {
        const auto object = boards->GetSpotObject(0, spot);
        if (object->IsFound) continue;
        _magicWandMarkers[spot] = {object->GetNode().Add(_magicWandTargetPrefab()),
            StartRoutine(KeepPulsing(spot, {.scale = 1.1f, .seconds = 0.25f, .gap = 0.35f}))};
    }
}

Routine BoardBoosters::KeepPulsing(int spot, Pulse pulse) {
    for (;;) {
        for (const auto& object : boards->SpotObjects(spot)) object->PlayScalePulseEffect(pulse.scale, pulse.seconds);
        co_await Seconds(pulse.seconds + pulse.gap);
    }
}

void BoardBoosters::ClearBoosterMarkersForSpot(int spot) {
    if (spot == _activeHintMarkerSpotIndex) {
        hint_.Clear();
        _activeHintMarkerSpotIndex = -1;
    }
    if (const auto mark = _magicWandMarkers.extract(spot)) mark.mapped().Clear();
}

}  // namespace dm
