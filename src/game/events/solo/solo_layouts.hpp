#pragma once

#include "game/events/framework/event_look.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

/// The parts of an event's home button that change.
struct GoalButton {
    Ref<Image> icon, fill;
    Ref<Text> caption;
    Ref<Node> dot;
};

/// A side button with a small bar towards the next reward, and a dot for when it can be claimed. It starts hidden.
View GoalButtonLayout(GoalButton& parts, const EventLook& look, Action onTap);

/// A row in which a tester types an amount. `add` gets it only if it is a whole number.
View TesterAmountRow(std::function<void(int)> add);

}  // namespace dm
