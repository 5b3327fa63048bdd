/*
 * Supplies the plain building blocks of the screens, each a new `View` that the caller goes on to
 * size, place and fill. The larger ones rest on the smaller: `Shield` is a coloured `Plate`, and
 * `List` is a `Scroller` whose empty content a `RecyclingList` fills.
 */
#include "game/ui/kit/basics.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm::kit {

View Layer(std::string name, Sorting sorting) {
    return View(std::move(name)).Stretch().With<Canvas>(sorting);
}

View Label(std::string term, const TextStyle& style, Vec2 alignment) {
    // The function holds `term` by reference and moves from it, so it has to run before `Label`
    // returns.
    return View("Label").With<Text>(style).Set<Text>([&](Text& text) {
        text.SetTerm(std::move(term));
        text.SetAlignment(alignment);
    });
}

View Icon(Sprite sprite, float size) {
    return View("Icon").Size(size).With<Image>(std::move(sprite), Image::Fit::Contain);
}
View Plate(Sprite sprite) {
    return View("Plate").With<Image>(std::move(sprite));
}
View Plate(Color color) {
    return View("Plate").With<Image>(Sprite(), Image::Fit::Stretch, color);
}
View Scenery(Sprite sprite) {
    return View("Scenery").Stretch().With<Image>(std::move(sprite), Image::Fit::Cover);
}

View Shield(Color color) {
    // The default colour is clear, so it is `raycastTarget`, not anything drawn, that stops the
    // pointer.
    return Plate(color).Named("Shield").Stretch().Set<Image>([](Image& image) { image.raycastTarget = true; });
}

View Group(LayoutGroup::Direction direction, const Flow& flow, int columns) {
    return View(direction == LayoutGroup::Direction::Row ? "Row" : "Column")
        .With<LayoutGroup>(LayoutGroup::Settings{direction, flow.gap, flow.padding, flow.along, flow.across, columns});
}

View Scroller(View&& content) {
    View scroller("Scroller");
    ScrollView& scroll = scroller.Add<ScrollView>();
    // Pinned to the top and stretched only across, the content keeps its own height.
    return scroller.With<HitArea>().With<ClipMask>().Children(content.Pin(Place::Top).StretchX().Into(scroll.content));
}

View List(Template makeCell, int columns, float gap) {
    return Scroller(View("Content")).Set<RecyclingList>([&](RecyclingList& list) {
        list.makeCell = std::move(makeCell);
        list.columns = columns;
        list.gap = gap;
    });
}

}  // namespace dm::kit
