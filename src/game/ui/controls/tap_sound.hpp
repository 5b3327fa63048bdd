#pragma once

#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Gives the button on its node a tap sound.
class Qor_TapSoundScript : public Component {
public:
    void Start() override;
};

/// Gives the dropdown on its node a tap sound on every click.
class DropdownClick : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent&) override { PlayTapSound(); }
    void PlayTapSound();
};

/// Draws a dropdown's opened list, whose node holds a `Canvas`, above everything else.
class Qor_FixDropDown : public Component {
public:
    static constexpr int ListOrder = 500;

    void OnEnable() override;
};

}  // namespace dm
