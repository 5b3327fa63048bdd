/*
 * Builds the node tree that tutorials are shown with: a dimming over the whole screen, and above
 * it a guide layer with the dialog, the arrow, the continue prompt and the skip button. As the
 * pieces are built, they are stored in the stage's fields, through which they are later shown,
 * moved and hidden. Taps on the controls go to the controller, which is given the stage here.
 */
#include "game/ui/tutorial/tutorial_layout.hpp"

#include "game/ui/kit/kit.hpp"
#include "game/ui/tutorial/spotlight.hpp"
#include "game/ui/tutorial/tutorial_controller.hpp"
#include "game/ui/tutorial/tutorial_stage.hpp"

namespace dm {
namespace {

using Controller = Qor_UITutorialController;

/// Over the popups that a tutorial explains, and under the alerts that may interrupt it.
constexpr Sorting Dimming{SortingLayer::UI, 250};
// One above the default order of lifted controls, 1002 against 1001 in the same sorting layer, so
// that the dialog and arrow stay on top of what is highlighted.
constexpr Sorting OverLifted{SortingLayer::Superlayer3, TutorialStage::LiftedOrder + 1};

/// While a step waits for this button, a tap anywhere presses it, so that nothing lifted can be used too early.
View Everywhere(View&& button) {
    // The hit area is a child of the button and 10000 units wide and high. It ignores layout, or
    // the dialog's column would grow to hold it.
    constexpr float BeyondAnyScreen = 10000;
    return button.Children(View("Everywhere").IgnoreLayout().With<HitArea>(Vec2(BeyondAnyScreen)));
}

View Dialog(Controller& controller, TutorialStage& stage) {
    return kit::Column({.gap = kit::Gap::Small, .padding = {48, 44, 48, 58}},
        kit::Row({.gap = kit::Gap::Medium}, kit::Icon("noto/cook", 150),
            kit::Label("", kit::type::Heading(50), Place::Left).Flex().Into(stage.hintText)),
        Everywhere(kit::Button("Continue",
                       {.size = {380, 120}, .onClick = Call(controller, &Controller::ContinueButtonClicked)}))
            .Into(stage.hintContinueBtn))
        .Named("Dialog")
        .Width(900)
        .With<Image>(kit::look::Frame())
        .Into(stage.DialogPanel);
}

}  // namespace

View TutorialLayout() {
    View view = kit::Layer("Tutorials", Dimming);
    // Both components come before the children, whose callbacks need the controller and whose
    // nodes are stored in the stage.
    auto& controller = view.Add<Controller>();
    auto& stage = view.Add<TutorialStage>();
    controller.stage = stage;

    // No holes are set here, so the shade starts out covering everything. The stage knows it only
    // as an image to enable and fade.
    View dimming = View("Dimming").Stretch().With<Qor_SpotlightOverlay>(kit::color::Shade);
    return view.Children(dimming.Into(stage.BackGroundImage),
        kit::Layer("Guide", OverLifted)
            .Children(Everywhere(kit::Tappable(kit::Label("Tap to continue", kit::type::Strong()).Size(600, 100),
                                     Call(controller, &Controller::ContinueButtonClicked)))
                          .Anchor(Place::Bottom, {0, 280})
                          .Into(stage.tabToContinueObject),
                Dialog(controller, stage), kit::Icon("tutorial/arrow", 140).Named("Arrow").Into(stage.hintArrow),
                kit::Button("Skip", {.tone = kit::Tone::Blue,
                                        .size = {210, 104},
                                        .onClick = Call(controller, &Controller::OnButtonClick_Skip)})
                    .At(410, 870)
                    .Into(stage.skipButton)));
}

}  // namespace dm
