/*
 * Builds the purchase cart, the failure popup and the waiting spinner, and binds their nodes to
 * the components that run them. The cart's clips and the item list made here form a contract with
 * `UnloadItems`, which needs a picture and a point for each item. The popup and the spinner are
 * built once and then shown or hidden by their components.
 */
#include "game/economy/purchase/purchase_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/purchases.hpp"

namespace dm {
namespace {

using Cart = Qor_CommonPurchaseCartAnimation;
using FailurePopup = Qor_PurchaseUnsuccessfulPopupUI;

/// Rides on the cart.
View Badges(const CartBadges& badges) {
    // Both badges are built each time and hidden when there is nothing to show: an empty picture
    // name, or a life count of zero or less.
    return kit::Row({.gap = kit::Gap::Small},
        kit::Icon(badges.frameBadge, 190).Named("Frame Badge").Hidden(badges.frameBadge.empty()),
        kit::Icon("noto/red-heart", 150)
            .Named("Lives")
            .Hidden(badges.maxLivesCount <= 0)
            .Children(kit::Label(ToText(badges.maxLivesCount), kit::type::Strong(kit::Tone::Red)).Stretch(20)))
        .At(-20, 250);
}

}  // namespace

View PurchaseCart(const Rewards& rewards, const CartBadges& badges) {
    constexpr float OffStage = 1100, Spacing = 250;
    Ref<Node> body, shade;
    View view = View("Purchase Cart").Stretch().Children(kit::Shield(kit::color::Shade.WithAlpha(0)).Into(shade));
    Cart& cart = view.Add<Cart>();
    // Centres the row: three rewards land at -250, 0 and 250, four at -375, -125, 125 and 375.
    float x = -Spacing * (rewards.size() - 1) / 2;
    for (const RewardDataType& reward : rewards) {
        // This reference holds until the next `emplace_back`, which may move the items, so it must
        // not be kept beyond this pass.
        Cart::Item& item = cart.Items.emplace_back(Cart::Item{reward.SelectRewardType});
        view.Append(View("Point").At(std::exchange(x, x + Spacing), 380).Into(item.point));
        // Starts at scale 0 for `UnloadItems` to grow it, and carries the `CanvasGroup` that lets
        // it fade.
        view.Append(kit::RewardIcon(reward, 210)
                .Scaled(0)
                .With<CanvasGroup>()
                .Children(kit::SparkleBurst())
                .Into(item.picture));
    }
    view.Append(kit::Icon("noto/shopping-cart", 520).At(OffStage, -100).Into(body).Children(Badges(badges)));

    cart.cartAnimator = view.Add<Animator>();
    // Keeps the clips on the same clock as the unscaled tweens and real-time waits of
    // `UnloadItems`.
    cart.cartAnimator->unscaledTime = true;
    cart.cartAnimator->defaultState = Cart::InState;
    // The entry cue at 0.45 s starts the unloading just before the cart stops at 0.5 s. The exit
    // cue at 0.65 s comes after the cart has left at 0.55 s and the shade has cleared at 0.6 s.
    // The exit clip begins with the values the entry clip ends on, position 0 and shade 0.8, so
    // nothing jumps between them.
    cart.cartAnimator->clips = {
        {Cart::InState,
            {{body, Property::X, {{0, OffStage}, {0.5f, 0, Ease::OutBack}}},
                {shade, Property::Alpha, {{0, 0}, {0.3f, 0.8f}}}},
            {{0.45f, Call(cart, &Cart::OnPlayAnimation)}}},
        {Cart::ExitState,
            {{body, Property::X, {{0, 0}, {0.55f, -OffStage, Ease::InBack}}},
                {shade, Property::Alpha, {{0.1f, 0.8f}, {0.6f, 0}}}},
            {{0.65f, Call(cart, &Cart::OnAnimationOver)}}},
    };
    return view;
}

View PurchaseFailedOverlay(FailurePopup& popup) {
    const Action close = Call(popup, &FailurePopup::OnClosePopUp);
    const Vec2 half(380, 140);
    // Back, the dialog's own close and the OK button share one action. The two pictures are
    // alternatives; `OnOpenPopup` picks one and fills in the texts.
    return kit::Overlay("Purchase Failed", {.onBack = close, .sorting = kit::AlertSorting},
        kit::Dialog("", {.onClose = close}, kit::Icon("noto/satellite-antenna", 240).Into(popup.NoInterNetImage),
            kit::Icon("noto/credit-card", 240).Into(popup.failImage), kit::Label("").Into(popup.middleText),
            kit::Row({.gap = kit::Gap::Medium},
                kit::Button("Support", {kit::Tone::Blue, half, {}, Call(popup, &FailurePopup::OpenLiveSupport)}),
                kit::Button("OK", {kit::Tone::Green, half, {}, close})))
            .Into(popup.headerText))
        .Into(popup.popUpDetector);
}

View PurchaseSpinner(Qor_IAP_PurchaseHelper& helper) {
    // More than decoration: `PurchaseProcessOn` reads whether this node is active, and `Buy`
    // refuses while it is. It therefore has to start hidden.
    return kit::Shield(kit::color::Shade.WithAlpha(0.6f))
        .Named("Spinner")
        .Hidden()
        .Into(helper.spawnedSpine)
        .Children(kit::Spinning(kit::Icon("noto/doughnut", 200), 1.6f));
}

}  // namespace dm
