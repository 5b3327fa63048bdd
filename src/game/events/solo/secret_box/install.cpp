/*
 * Puts Zizo Rorazod into the home scene: a schedule whose callbacks run the controller's Init, the
 * entry panel, and a button on the right side that opens it.
 */
#include "game/events/solo/secret_box/install.hpp"

#include "game/events/framework/event_look.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/secret_box/secret_box.hpp"
#include "game/events/solo/secret_box/secret_box_layout.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallSecretBox(Node& scene) {
    const EventLook look{SecretBox::Title, "Pick a can, and mind the bomb!", "noto/canned-food", SecretBoxTone};
    // The schedule's own home button is off, since SecretBoxButton is added below.
    auto& timer = InstallSchedule(scene, "SecretHatEvent", look, {.homeButton = false});
    timer.isNetRequire = false;

    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("SecretBox");
    auto& controller = feature.Add<Qor_MeowMysteryController>();
    controller.weekTimer = timer;
    controller.secreatHatViewPrefab = SecretBoxGame;
    controller.hintPrefab = SecretBoxHint;
    controller.thisEvent = {.eventName = look.title,
        .eventIconSprite = look.icon,
        .eventInviteMessage = look.blurb,
        .eventCollectMessage = "Daily Free Play!"};
    // Init serves both callbacks, as it reads the current state from the timer. It uses playPanel,
    // EventButton and freeBadge, which the two views below fill in, so those have to exist before
    // either callback is raised.
    timer.OnEventInitializeCallBack.Add(controller, &Qor_MeowMysteryController::Init);
    timer.OnEventFinishedCallBack.Add(controller, &Qor_MeowMysteryController::Init);

    feature.Add(SecretBoxEntry(controller));
    home.AddSideButton(HomeFrame::Side::Right, SecretBoxButton(controller));
}

}  // namespace dm
