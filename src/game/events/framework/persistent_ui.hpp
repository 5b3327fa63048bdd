#pragma once

#include "base/event.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Canvas;

/// A canvas for the events that lasts for the whole run. Like every root canvas, it follows the scene's camera.
class Qor_EventPersistantUI : public Component {
public:
    static inline Ref<Qor_EventPersistantUI> Instance;

    Ref<Canvas> uiCanvas;

    void Awake() override;
};

/// Says on which layer the events' lasting UI is drawn in its scene.
class Qor_EventPersistantUICameraAssigner : public Component {
public:
    static inline Ref<Qor_EventPersistantUICameraAssigner> Instance;

    explicit Qor_EventPersistantUICameraAssigner(SortingLayer layer) : sortingLayerToAssign(layer) {}

    SortingLayer sortingLayerToAssign;

    void Awake() override { Instance = this; }
    void Start() override;
};

/// Keeps its node's canvas and particles on the layer that the present scene gives the events.
class Qor_EventSortingLayerChanger : public Component {
public:
    static void RaiseOnChangeEventSortingLayer() { onChangeSortingLayer(); }

    void OnEnable() override;
    void OnDisable() override { onChangeSortingLayer.RemoveAll(*this); }

private:
    static inline Event<> onChangeSortingLayer;

    void ChangeSortingLayerToCurrentSceneLayer();
};

class Qor_EventSortingOrderChangeInvoker : public Component {
public:
    void OnEnable() override { Qor_EventSortingLayerChanger::RaiseOnChangeEventSortingLayer(); }
};

}  // namespace dm
