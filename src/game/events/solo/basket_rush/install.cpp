/*
 * Installs the event in two halves: its logic on a lasting node, and its schedule, button and
 * screens in the home scene. The screens reach the logic through the event's static instance, so
 * the logic has to be installed first.
 */
#include "game/events/solo/basket_rush/install.hpp"

#include "engine/assets/data.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"
#include "game/events/solo/basket_rush/basket_rush_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallBasketRushEvent(Node& lasting) {
    Qor_EventsStarterController::In(lasting).Install<Qor_BasketRushEvent>(
        "BasketRush", LoadData<Qor_BasketRushData>("events/basket_rush"));
}

void InstallBasketRush(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("BasketRush");
    auto& button = feature.Add<Qor_BasketRushEventUIButton>();
    const EventLook look = BasketRushLook();
    // One action serves both the schedule's tap and the side button.
    const Action open = Call(button, &Qor_BasketRushEventUIButton::OnButtonClick_EventButton);

    // Must come before the lines below, which read its lock, and before BasketRushLayout, which
    // dereferences it. The schedule adds no home button because the feature places its own.
    button.weekTimer =
        InstallSchedule(scene, Qor_BasketRushEvent::ScheduleKey, look, {.homeButton = false, .onTap = open});
    button.eventPopupPanelLock = button.weekTimer->LockedButton;
    button.eventPopupPanelParent =
        home.AddSideButton(HomeFrame::Side::Right, GoalButtonLayout(button.parts, look, open));

    auto& step = feature.Add<Qor_BasketRushEventProgressAnimationPlayer>();
    // The start step plays the same flight that the layout linked to the button.
    step.santasFortuneUIButtonAnimation = feature.Add(BasketRushLayout(button)).Get<Qor_BasketRushUIButtonAnimation>();
    home.AddStartStep(step, StartOrder::EndsTheRun);
}

}  // namespace dm
