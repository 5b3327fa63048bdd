#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Button;

/// Shows one effect of a pool for each click, so that quick clicks do not cut each other short.
class Qor_ClickParticlePlayer : public Component {
public:
    std::vector<Ref<Node>> particleSystems;
    float particlePlayTime = 1;

    void PlayclickParticleSystem();

    void OnEnable() override { OnDisable(); }
    void OnDisable() override;

private:
    Routine PlayOne(Ref<Node> effect);
};

/// The pulse of a button that is clicked, or of a counter that something has landed on.
class Qor_ClickAnimation : public Component {
public:
    enum class Sizes { Default, Size2, Size3, Size4, Size5 };

    explicit Qor_ClickAnimation(Sizes size = Sizes::Default) : SelectSize(size) {}

    Sizes SelectSize;
    /// Listened to when the node has no button of its own.
    Ref<Button> clickToListenOnButton;
    Ref<Qor_ClickParticlePlayer> clickParticlePlayer;

    void DoClickAnimation();
    void DoClickWithParticle();

    void OnEnable() override;
};

/// Tells the layout when its node comes and goes.
class Qor_ObjectEnableEvent : public Component {
public:
    Event<> OnEnableEvent, OnDisableEvent;

    void OnEnable() override { OnEnableEvent(); }
    void OnDisable() override { OnDisableEvent(); }
};

}  // namespace dm
