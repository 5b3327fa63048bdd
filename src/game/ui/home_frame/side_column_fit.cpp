#include "game/ui/home_frame/side_column_fit.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/scrolling/scroll_helpers.hpp"

namespace dm {

int SideColumnFit::ButtonsShown(int buttons, float room) {
    const int fitting = static_cast<int>((room / SmallestScale - Padding) / Pitch);
    return std::clamp(std::min(buttons, fitting), 1, MostButtonsShown);
}

void SideColumnFit::LateUpdate() {
    int buttons = 0;
    for (const auto& column : columns)
        buttons = std::max(buttons, Qor_HomeUIButtonsSetter::GetActiveChildCount(*column->content));

    const float room = GetNode().Size().y - bottomMargin;
    const int shown = ButtonsShown(buttons, room);
    const float height = std::max(room, static_cast<float>(shown) * Pitch - Gap + Padding);
    for (const auto& column : columns) {
        Node& node = column->GetNode();
        if (const auto strip = node.Get<Qor_ButtonScrollEnabler>()) strip->ButtonsRequiredForScollEnable = shown + 1;
        if (node.Size().y == height && node.Scale().y == room / height) continue;
        node.SetSize({node.Size().x, height});
        node.SetScale(room / height);
    }
}

}  // namespace dm
