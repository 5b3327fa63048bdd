#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

enum class SlideDirection { up, down, left, right };

/// Slides a bar or a button of the home screen out of view, and back to where it was.
class Qor_SlideAnimation : public Component {
public:
    Qor_SlideAnimation(SlideDirection direction, float distance) : slideDirection(direction), slideDistance(distance) {}

    SlideDirection slideDirection;
    float slideDistance;

    /// An inactive node stays where it is when sent out, and is put back at once.
    void PlaySlideAnimation(bool moveOut);

private:
    /// Where the node belongs, while it is away from there.
    std::optional<Vec2> home_;
    Tween slide_;
};

}  // namespace dm
