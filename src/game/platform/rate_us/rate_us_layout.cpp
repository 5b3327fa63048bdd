/*
 * Builds the rating dialog around Qor_RateUs: five tappable stars, a Submit button and the overlay
 * they lie in, each handed to the panel that drives them.
 */
#include "game/platform/layouts.hpp"
#include "game/platform/rate_us/rate_us.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View RateUsLayout() {
    View root = View("Rate Us").Stretch();
    auto& panel = root.Add<Qor_RateUs>();
    // Shared by the back key and the close button, so both run the panel's onClose action.
    const Action close = Call(panel, &Qor_RateUs::CloseMenuWithoutActionButton);
    // The index counts from 0 but ChooseStars takes a number of stars: index 2 is named "Star 3"
    // and chooses 3. The icons have to enter panel.stars in this order.
    const auto star = [&](int index) {
        return kit::Tappable(kit::Icon("noto/star", 128).Named(Format("Star {0}", index + 1)).Into(panel.stars),
            Call(panel, &Qor_RateUs::ChooseStars, index + 1));
    };
    return root.Children(kit::Overlay("Rate Us", {.onBack = close, .sorting = kit::AlertSorting},
        kit::Dialog("Rate Us", {.onClose = close, .picture = "noto/smiling-face-with-heart-eyes"},
            kit::Label("How do you like Dunmarrow?", kit::type::Heading()), kit::Card(Repeat(Qor_RateUs::Stars, star)),
            kit::Button("Submit", {.onClick = Call(panel, &Qor_RateUs::Submit)}).Into(panel.submitButton)))
            .Into(panel.PanelAnimationHelper));
}

}  // namespace dm
