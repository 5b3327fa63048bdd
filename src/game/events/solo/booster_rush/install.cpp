/*
 * Puts the event into the game at three points: its logic on the lasting node, its panel and win
 * animations in the home scene, and its baskets in a level. The event has to be installed before
 * the home scene's start steps ask for it. Components are created before the layouts that take
 * references to them and fill them in.
 */
#include "game/events/solo/booster_rush/install.hpp"

#include "engine/animation/animator.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/booster_rush/booster_cart.hpp"
#include "game/events/solo/booster_rush/booster_rush_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

void InstallBoosterRushEvent(Node& lasting) {
    Qor_EventsStarterController::In(lasting).Install<Qor_BoosterRushEvent>("BoosterRush");
}

void InstallBoosterRush(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("BoosterRush");
    auto& panel = feature.Add<Qor_BoosterRushPanelHandler>();
    feature.Add(BoosterRushPanel(panel));
    home.AddSideButton(HomeFrame::Side::Left, BoosterRushButton(panel));
    // The jump step finds this controller through its static instance, which Awake sets, and ends
    // at once if there is none.
    AddWinFlourish(*home.playButtonSlot->Find("Play"), feature.Add<Qor_BoosterRushAnimationController>());

    auto& jump = feature.Add<Qor_LevelButttonAnimationPlayer>();
    jump.CanBlocker = true;
    home.AddStartStep(jump, StartOrder::LevelWin);
    auto& gain = feature.Add<Qor_BoosterRushPopupOpen>();
    gain.panel = panel;
    home.AddStartStep(gain, StartOrder::EventPopup);
}

void InstallBoosterRushProps(Node& scene) {
    constexpr float Spacing = 300;
    View view = kit::Layer("Booster Rush Props", kit::PopupSorting).Hidden();
    auto& booster = view.Add<Qor_BoosterRushBoosterAnimation>();
    auto& baskets = view.Add<Qor_BoosterRushPABasketManager>();
    booster.boosterRushPaBasketManager = baskets;
    baskets.basketAnimator = view.Add<Animator>();
    // Fully transparent at first, and appended before the baskets so that it lies behind them.
    view.Append(kit::Shield(kit::color::Shade.WithAlpha(0)).Into(booster.BlackBG));
    for (int step = 1; step <= Qor_BoosterRushEvent::TopStep; ++step) {
        // Steps 1, 2 and 3 land at -300, 0 and 300, a row centred for three baskets.
        View basket =
            View(Format("Basket {0}", step))
                .At(Spacing * static_cast<float>(step - 2), 0)
                .Hidden()
                .Into(baskets.allBasketParent)
                .Children(kit::Icon("noto/basket", 220), kit::Icon(Qor_BoosterRushEvent::HatOf(step), 120).At(0, 130),
                    View("Boosters").At(0, 40).Into(baskets.allBasketBoosterParent));
        // The clip needs the basket's node, so it is made before the basket is moved into the
        // layer. It grows from nothing to 1.12 at 0.3 seconds and settles at 1 by 0.45.
        baskets.basketAnimator->clips.push_back({.name = "Booster_RushBasket" + std::to_string(step),
            .tracks = {{basket.GetNode(), Property::Scale, {{0, 0}, {0.3f, 1.12f}, {0.45f, 1}}}}});
        view.Append(std::move(basket));
    }
    scene.Add(std::move(view));
}

}  // namespace dm
