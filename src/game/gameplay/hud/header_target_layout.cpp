/*
 * Builds the three rows of marks, one for each kind of header, and the number that flashes for a
 * new chance. The parts are written into the list, its items and the animation player as they are
 * made. The rows and the number start hidden: `Initialize` shows one row, and a request for the
 * animation shows the number.
 */
#include "game/gameplay/hud/header_target_item.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

// A row cannot show more than this: for 12 targets the list logs a warning and uses 10.
constexpr int MarksInRow = 10;
constexpr float MarkSize = 70;

View Disc(Color fill) {
    return kit::Plate(Shape{.radius = Shape::Round, .fill = fill, .border = kit::color::Cream, .borderWidth = 5})
        .Stretch();
}

View Mark() {
    View view = View("Target").Size(MarkSize);
    auto& item = view.Add<Qor_HeaderTargetItem>();
    const kit::Shades &red = kit::ShadesOf(Tone::Red), &green = kit::ShadesOf(Tone::Green);
    // The first disc is bound to no reference, so it stays as the ground of the mark in every
    // look.
    return view.Children(Disc(red.ink),
        kit::Label("?", kit::type::Small(Tone::Red)).Stretch().Into(item.idleQuestionMark),
        Disc(green.base).Into(item.foundRightMark).Children(kit::Icon("kit/tick", 44)),
        Disc(red.base)
            .Into(item.redBackground)
            .Children(
                kit::Icon("kit/tick", 44).Into(item.redRightMark), kit::Icon("kit/cross", 38).Into(item.redWrongMark)),
        View("Fill")
            .Stretch(5)
            .With<Image>("gameplay/disc", Image::Fit::Stretch, green.base)
            .Set<Image>([](Image& fill) { fill.fill = Image::Fill::Radial; })
            .Into(item.greenFillImage),
        kit::Label("", kit::type::Small(Tone::Green)).Stretch().Into(item.counterLabel));
}

View Row(std::string name, Qor_HeaderTargetList::Row& row) {
    // Marks are collected in the order they are made, so an index in `row.items` is also the place
    // in the row.
    return kit::Row({.gap = kit::Gap::Small}, Repeat(MarksInRow, [&](int) -> View { return Mark().Into(row.items); }))
        .Named(std::move(name))
        .Stretch()
        .Hidden()
        .Into(row.root);
}

}  // namespace

View TargetRowsLayout() {
    View view("Targets");
    auto& list = view.Add<Qor_HeaderTargetList>();
    return view.Children(Row("defaultHeaderItems", list.defaultHeader), Row("timerHeaderItems", list.timerHeader),
        Row("computerHeaderItems", list.computerHeader));
}

View ChanceNumberLayout(Playarea& play) {
    View view("ChanceNumber");
    auto& player = view.Add<Qor_RapidHeaderIndexAnimationPlayer>();
    player.headerTargetList = play._headerTargetList;
    // The number grows until 0.25, holds until 0.8 and is gone at 1, which fits the player's
    // default `visibleDuration` of 1.
    return view.Children(
        kit::Playing(kit::Plate(kit::look::Disc(Tone::Orange)).Size(190).Hidden().Into(player.animationRoot),
            {{Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.8f, 1}, {1, 0, Ease::InBack}}}})
            .Children(kit::Label("", kit::type::Banner(Tone::Orange)).Into(player.currentIndexLabel)));
}

}  // namespace dm
