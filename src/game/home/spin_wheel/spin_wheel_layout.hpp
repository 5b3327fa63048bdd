/*
 * Builders for the wheel's screen, chances popup and home button.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_SpinWheelView;

View SpinWheelScreen(Qor_SpinWheelView& view);
View SpinWheelChances(Qor_SpinWheelView& view);
View SpinWheelButton(Qor_SpinWheelView& view);

}  // namespace dm
