/*
 * Builds the two views that mark the events page as new: a label on its tab, and a cover whose
 * parts are handed back through references for the caller to show and animate.
 */
#include "game/home/tutorials/tutorials_layout.hpp"

#include "game/home/tutorials/event_unlock.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View NewIndicator(Ref<Button> tab) {
    View view = View("NewIndicator").Anchor(Place::Top, {-26, 40});
    auto& indicator = view.Add<Qor_NewIndicatorItem>();
    // The condition comes from the unlock tutorial itself, so the label and that tutorial agree on
    // when the page is new.
    indicator.myEventCondition = Qor_UIT_OnEventUnlocks::CanPlayTutorial;
    indicator.ListenOnButton = tab;
    return view.Children(kit::Label("New", kit::type::Outlined(48, kit::Tone::Red)).Into(indicator.label));
}

View UnlockCover(Ref<Node>& cover, Ref<Qor_LockUnlockAnimation>& padlock) {
    View lock = Qor_LockUnlockAnimation::Layout(320).At(0, 80);
    // Taken before `lock` is moved into the children below, after which it must not be read.
    padlock = lock.GetNode().Get<Qor_LockUnlockAnimation>();
    return kit::Plate(kit::color::Shade.WithAlpha(0.55f))
        .Named("EventsUnlock")
        .Stretch()
        .Hidden()
        .Into(cover)
        .Children(std::move(lock), kit::Label("Events Unlocked!", kit::type::Title())
                                       .Size(900, 130)
                                       .At(0, -180)
                                       .Set<Qor_TestAnimate>([](Qor_TestAnimate& letters) {
                                           letters.scaleValue = 1;
                                           letters.duration = 0.3f;
                                           letters.gap = 0.04f;
                                       }));
}

}  // namespace dm
