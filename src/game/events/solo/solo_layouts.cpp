/*
 * Builds an event's hidden home button with its bar and dot, and a row that passes on a typed
 * number.
 */
#include "game/events/solo/solo_layouts.hpp"

#include "base/parse.hpp"
#include "engine/ui/text_field.hpp"

namespace dm {

using namespace kit;

View GoalButtonLayout(GoalButton& parts, const EventLook& look, Action onTap) {
    View bar = ProgressBar(Tone::Green, 28).Width(128).Anchor(Place::Bottom, {0, 58});
    parts.fill = bar.GetNode().Get<Progress>()->fill;
    View button = SideButton(look.title, look.icon, std::move(onTap)).Hidden().Into(parts.caption);
    // The icon is found by its position inside the side button, so a change to that button's
    // nesting breaks this line.
    parts.icon = button.GetNode().Child(0).Child(0).Get<Image>();
    return button.Children(bar, Badge().Hidden().Into(parts.dot));
}

View TesterAmountRow(std::function<void(int)> add) {
    constexpr int MostDigits = 6;
    Ref<TextField> field;
    View input = InputField("Amount", MostDigits).Flex().Into(field);
    // Runs on a tap, after this function has returned, so it holds the field and the callback by
    // value.
    const Action submit = [field, add = std::move(add)] {
        if (const auto amount = ParseInt(field->GetText())) add(*amount);
    };
    return Row({}, input, kit::Button("Add", {Tone::Grey, {220, 108}, {}, submit}));
}

}  // namespace dm
