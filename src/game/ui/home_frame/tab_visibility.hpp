#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Canvas;

/// Shows a page's canvas only while its node is in view and no full-screen panel covers it.
class Qor_IsObjectVisible : public Component {
public:
    Ref<Canvas> tabCanvas;
    Event<> onVisible, onInvisible;

    void StartCheck() { checking_ = true; }
    void StopCheck() { checking_ = false; }
    bool IsCurrentViewVisible() const { return isVisble; }
    /// That node is active while the page shows.
    void SetRelatedObject(Node& related) { GameObjectToControll = related; }
    void RemoveRelatedObject() { GameObjectToControll = nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnTabStatusChange(bool shown);
    void OnFullScreenUIOpen();
    void OnFullScreenUIClose();

    Ref<Node> GameObjectToControll;
    bool checking_ = false, activeStatus = false, isVisble = false;
};

}  // namespace dm
