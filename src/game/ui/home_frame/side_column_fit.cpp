/*
 * Sizes and scales the side columns so that they end on a whole button. `LateUpdate` takes the
 * fullest column's count, `Room` gives the height and `ButtonsShown` the number that fits; then
 * all columns get the same height and scale.
 */
#include "game/ui/home_frame/side_column_fit.hpp"

#include <algorithm>

#include "base/changes.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/scrolling/scroll_helpers.hpp"

namespace dm {
namespace {

// Its step changes the picture only through the columns' setters.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(SideColumnFit));

}  // namespace

int SideColumnFit::ButtonsShown(int buttons, float room) {
    // Dividing by the smallest scale gives the room as measured in buttons shrunk to the limit.
    const int fitting = static_cast<int>((room / SmallestScale - Padding) / Pitch);
    // At least 1, even without buttons or room, which keeps the height that `LateUpdate` divides
    // by above zero.
    return std::clamp(std::min(buttons, fitting), 1, MostButtonsShown);
}

float SideColumnFit::Room() const {
    const Node& node = GetNode();
    float room = node.Size().y - bottomMargin;
    const Rect area = node.WorldRect();
    // Before the first layout the sizes may be zero, and the ratio below would divide by them.
    if (node.Size().y <= 0 || area.Height() <= 0) return room;
    const float unitsPerWorld = node.Size().y / area.Height();
    for (const auto& clear : keptClear) {
        if (!clear || !clear->IsActiveInHierarchy()) continue;
        room = std::min(room, (area.max.y - clear->WorldRect().max.y) * unitsPerWorld - Gap);
    }
    return room;
}

void SideColumnFit::LateUpdate() {
    int buttons = 0;
    for (const auto& column : columns)
        buttons = std::max(buttons, Qor_HomeUIButtonsSetter::GetActiveChildCount(*column->content));

    const float room = Room();
    const int shown = ButtonsShown(buttons, room);
    // With more buttons below, a column ends on the last one shown, even short of the room, so that none peeps in.
    const float whole = static_cast<float>(shown) * Pitch - Gap + Padding;
    // Four buttons need 4 * 196 - 16 + 24 = 792; in a room of 1000 they get all 1000, at scale 1.
    const float height = buttons > shown ? whole : std::max(room, whole);
    const float scale = std::min(1.f, room / height);
    for (const auto& column : columns) {
        Node& node = column->GetNode();
        if (const auto strip = node.Get<Qor_ButtonScrollEnabler>()) strip->ButtonsRequiredForScollEnable = shown + 1;
        if (node.Size().y == height && node.Scale().y == scale) continue;
        node.SetSize({node.Size().x, height});
        node.SetScale(scale);
    }
}

}  // namespace dm
