#pragma once

#include <string>
#include <vector>

#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/view.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm::kit {

/// Fills its parent, or the screen, and sorts on its own.
View Layer(std::string name, Sorting sorting);

/// A translated text; pass "" for one that code fills. With no size it is centred on its place.
View Label(std::string term, const TextStyle& style = type::Body(), Vec2 alignment = Place::Center);
/// A picture in its own proportions, within a square of `size`.
View Icon(Sprite sprite, float size);
/// A look or a picture stretched over the node.
View Plate(Sprite sprite);
View Plate(Color color);
/// Fills its parent with a picture, cropped rather than squeezed.
View Scenery(Sprite sprite);
/// Fills its parent and swallows the pointer; invisible unless given a colour.
View Shield(Color color = Color::Clear());

/// See `LayoutGroup`: a child's size of 0 is worked out for it, and a group with no size hugs its children.
struct Flow {
    float gap = Gap::Small;
    Insets padding;
    Align along = Align::Center, across = Align::Center;
};

View Group(LayoutGroup::Direction direction, const Flow& flow, int columns = 0);

template <class... Views>
View Row(const Flow& flow, Views&&... children) {
    return Group(LayoutGroup::Direction::Row, flow).Children(std::move(children)...);
}
template <class... Views>
View Column(const Flow& flow, Views&&... children) {
    return Group(LayoutGroup::Direction::Column, flow).Children(std::move(children)...);
}
template <class... Views>
View Grid(int columns, const Flow& flow, Views&&... children) {
    return Group(LayoutGroup::Direction::Column, flow, columns).Children(std::move(children)...);
}

/// Takes up the room that is left in a row or a column.
inline View Spring() {
    return View("Spring").Flex();
}

/// A row on a parchment card.
template <class... Views>
View Card(Views&&... children) {
    return Row({.gap = Gap::Medium, .padding = {Gap::Medium, 20, Gap::Medium, 26}}, std::move(children)...)
        .Named("Card")
        .template With<Image>(look::Card());
}

/// A clipped, scrolling column. `content` is its `Column`.
View Scroller(View&& content);
/// A clipped `ScrollView` with an empty content, and a `RecyclingList` to fill it.
View List(Template makeCell, int columns = 1, float gap = Gap::Small);

}  // namespace dm::kit
