#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_InfinityTreasureController;

EventLook InfinityTreasureLook();
/// The chain of offers on three tabs, and the templates of its cards.
View InfinityTreasurePopup(Qor_InfinityTreasureController& controller);
/// The side button, with a badge while there is something new.
View InfinityTreasureButton(Qor_InfinityTreasureController& controller);

}  // namespace dm
