/*
 * Builds the hidden shield of the first move tutorial with one pointer, a ring and a hand, for
 * each board. The tutorial shows the shield when its step starts, then moves and sizes the
 * pointers every frame.
 */
#include "game/gameplay/first_move/first_move_tutorial.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/tutorial/spotlight.hpp"

namespace dm {
namespace {

using Pointer = Qor_UITutorial_PlayAreaFirstMove::Pointer;

View PointerLayout(Pointer& pointer) {
    // The ring overlaps the edge of the hole, which is cut in steps.
    constexpr float Overlap = -8;
    // A share of the icon's size. As the pivot, it makes the hand's position that of the
    // fingertip, and the tilt of 20 degrees turns about it.
    constexpr Vec2 Fingertip{0.42f, 0.95f};
    return View("Pointer").Children(
        View("Ring")
            .Into(pointer.ring)
            .Children(kit::Plate(kit::look::Ring(kit::Tone::Green, 22)).Stretch(Overlap),
                View("Rim").Stretch(2 * Overlap).Set<Qor_PlayAreaTutorialRingGraphic>([](auto& rim) {
                    rim.color = kit::color::Cream, rim.thickness = 9;
                })),
        View("Hand")
            .Into(pointer.hand)
            .Children(kit::Bobbing(
                kit::Icon("noto/backhand-index-pointing-up", 150).Pivot(Fingertip).Rotated(20), {10, -26}, 0.9f)));
}

}  // namespace

View FirstMoveLayout(Qor_UITutorial_PlayAreaFirstMove& tutorial) {
    return kit::Shield()
        .Named("FirstMove")
        .Hidden()
        .Into(tutorial.tutorialUiBlocker)
        .Children(Each(tutorial.pointers, PointerLayout));
}

}  // namespace dm
