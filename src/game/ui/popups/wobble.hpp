#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

/// The mild pulse with which a popup lands, from full size.
inline Tween OnlyPanelMildScaleEffect(const Object& owner, Node& popup) {
    popup.SetScale(1);
    const Tween pulse = Sequence(owner);
    for (const float scale : {1.03f, 1.f, 1.01f, 1.f}) pulse.Append(tween::Scale(popup, scale, 0.1f));
    return pulse;
}

/// The swell and shrink with which one leaves.
inline Tween PopAway(const Object& owner, Node& popup, float swellSeconds = 0.12f) {
    return Sequence(owner).Append(tween::Scale(popup, 1.15f, swellSeconds)).Append(tween::Scale(popup, 0.3f, 0.08f));
}

}  // namespace dm
