/*
 * Keeps the events' lasting canvas, and the canvas and particles of other nodes, on the sorting
 * layer that the current assigner names.
 */
#include "game/events/framework/persistent_ui.hpp"

#include "engine/animation/particles.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/view.hpp"

namespace dm {

void Qor_EventPersistantUI::Awake() {
    // The first one to wake keeps the place, whereas each new assigner replaces the last.
    if (!Instance) Instance = this;
}

void Qor_EventPersistantUICameraAssigner::Start() {
    if (const auto ui = Qor_EventPersistantUI::Instance) ui->uiCanvas->sorting.layer = sortingLayerToAssign;
}

void Qor_EventSortingLayerChanger::OnEnable() {
    onChangeSortingLayer.Add(*this, &Qor_EventSortingLayerChanger::ChangeSortingLayerToCurrentSceneLayer);
    // The event only tells of later changes, so the layer already in force is taken here.
    ChangeSortingLayerToCurrentSceneLayer();
}

void Qor_EventSortingLayerChanger::ChangeSortingLayerToCurrentSceneLayer() {
    const auto assigner = Qor_EventPersistantUICameraAssigner::Instance;
    if (!assigner) return;
    const SortingLayer layer = assigner->sortingLayerToAssign;
    if (const auto canvas = GetNode().Get<Canvas>()) canvas->sorting.layer = layer;
    // Only the layer changes; the particles keep their own order within it.
    if (const auto particles = GetNode().Get<Particles>())
        particles->sorting = Sorting{layer, particles->sorting.value_or(Sorting()).order};
}

}  // namespace dm
