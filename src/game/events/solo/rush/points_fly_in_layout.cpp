/*
 * Builds the flying icon with its points label, and the sparkles, and stores them in the
 * RushPointsFlyIn; the icon stays hidden until a flight starts.
 */
#include "game/events/solo/rush/points_fly_in_layout.hpp"

#include "game/events/solo/rush/points_fly_in.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View FlyInLayout(RushPointsFlyIn& flyIn, Sprite icon) {
    return View("FlyIn").Stretch().Children(
        kit::Icon(std::move(icon), 170)
            .Hidden()
            .Into(flyIn.rewardObjectParent)
            .Children(kit::Label("", kit::type::Prize(84)).Anchor(Place::BottomRight).Into(flyIn.progressText)),
        kit::SparkleBurst().Into(flyIn.starParticleSystem));
}

}  // namespace dm
