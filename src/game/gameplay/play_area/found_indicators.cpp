/*
 * Marks found differences with rings and later makes the rings pulse. SpawnFoundIndicators adds a
 * ring to each object of a spot, matches its sorting to that object and starts its fill. The list
 * it fills tells whether a spot already has rings, and it is also what clearing empties and what
 * the win pulse walks through.
 */
#include "game/gameplay/play_area/found_indicators.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"

namespace dm {
namespace {

constexpr int OrderAboveSpot = 3;
constexpr float WinPulseStepSeconds = 0.2f;

}  // namespace

void Qor_FoundDifferenceIndicator::Awake() {
    // Only the two fill states raise the event, so listeners hear nothing when a win pulse ends.
    m_animator->onComplete.Add(*this, [this](const std::string& state) {
        if (state == FillState || state == ComputerFillState) OnFillAnimationCompleted();
    });
}

void Qor_FoundDifferenceIndicator::PlayFillAnimation(bool foundByComputer) {
    m_animator->Play(foundByComputer ? ComputerFillState : FillState);
}

void Qor_FoundDifferenceIndicator::PlayWinPulse(bool foundByComputer) {
    m_animator->Play(foundByComputer ? ComputerWinPulseState : WinPulseState);
}

void Qor_FoundDifferenceIndicator::ApplyMaskAndSorting(const SpriteRenderer& reference) {
    for (const auto& renderer : m_maskedRenderers) {
        renderer->masked = true;
        renderer->sorting = Sorting{reference.sorting->layer, reference.sorting->order + OrderAboveSpot};
    }
}

void Qor_PlayareaFoundIndicatorController::SpawnFoundIndicators(int spot, bool foundByComputer) {
    if (std::ranges::count(_spawnedFoundIndicators, spot, &Spawned::spot) > 0) return;
    for (const auto& object : boards->SpotObjects(spot)) {
        Node& root = object->GetNode();
        const auto indicator = root.Add(indicatorTemplate(root.Size())).Get<Qor_FoundDifferenceIndicator>();
        indicator->ApplyMaskAndSorting(*object->ReferenceRenderer());
        indicator->PlayFillAnimation(foundByComputer);
        _spawnedFoundIndicators.push_back({indicator, spot, foundByComputer});
    }
}

void Qor_PlayareaFoundIndicatorController::ClearSpawnedIndicators() {
    // The list is emptied before the first node is destroyed, so code that runs during the loop
    // finds no old rings in it.
    for (const Spawned& each : std::exchange(_spawnedFoundIndicators, {})) {
        if (each.indicator) each.indicator->GetNode().Destroy();
    }
}

Routine Qor_PlayareaFoundIndicatorController::PlayWinPulseRoutine(bool useComputerVariant) {
    // Sorting a copy leaves the list as it was, and the list may change during the waits. A wait
    // follows each ring, the last included: six rings take about 1.2 seconds.
    auto order = _spawnedFoundIndicators;
    std::ranges::sort(order, {}, [](const Spawned& each) { return each.indicator->GetNode().Position().x; });
    for (const Spawned& each : order) {
        each.indicator->PlayWinPulse(useComputerVariant && each.foundByComputer);
        co_await Seconds(WinPulseStepSeconds);
    }
}

}  // namespace dm
