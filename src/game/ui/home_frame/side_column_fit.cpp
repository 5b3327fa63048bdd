#include "game/ui/home_frame/side_column_fit.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void SideColumnFit::LateUpdate() {
    int buttons = 0;
    for (const auto& column : columns)
        buttons = std::max(buttons, Qor_HomeUIButtonsSetter::GetActiveChildCount(*column->content));

    const float room = GetNode().Size().y - bottomMargin;
    const float height = std::max(room, static_cast<float>(std::min(buttons, MostButtonsShown)) * Pitch + Padding);
    for (const auto& column : columns) {
        Node& node = column->GetNode();
        if (node.Size().y == height && node.Scale().y == room / height) continue;
        node.SetSize({node.Size().x, height});
        node.SetScale(room / height);
    }
}

}  // namespace dm
