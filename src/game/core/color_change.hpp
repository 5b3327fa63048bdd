#pragma once

#include "engine/render/sprite_renderer.hpp"

namespace dm {

/// Recolours a sprite when it wakes, and again on request.
class Qor_ColorChangeScript : public Component {
public:
    Ref<SpriteRenderer> CurrentSpriteRenderer;
    float Alpha = 1, HueShift = 360, Saturation = 1, ValueBrightness = 1;

    void CallUpdate() {
        if (!CurrentSpriteRenderer) return;
        CurrentSpriteRenderer->SetAlpha(Alpha);
        CurrentSpriteRenderer->material = {
            .hueShift = HueShift, .saturation = Saturation, .brightness = ValueBrightness};
    }

    void Awake() override { CallUpdate(); }
};

}  // namespace dm
