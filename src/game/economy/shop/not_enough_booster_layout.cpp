/*
 * Builds the booster popup with two cards of the same form, one for coins and one for an ad, and
 * binds their buttons to the popup component. That component sits on the layer, outside
 * `mainPanel`, so it stays active while the popup is hidden.
 */
#include "game/economy/shop/shop_layout.hpp"

#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/shop/not_enough_booster.hpp"

namespace dm {

View BoosterOfferLayer() {
    using Popup = Qor_NotEnoughBooster;
    View view = kit::Layer("Booster Offer", kit::PopupSorting);
    Popup& popup = view.Add<Popup>();
    const auto offer = [&](Ref<Text>& name, View&& button) -> View {
        return kit::Column({.padding = Insets::All(kit::Gap::Medium)}, kit::Icon({}, 190).Into(popup.boosterImages),
            kit::Label("", kit::type::Heading(48)).Size(320, 64).Into(name), button)
            .With<Image>(kit::look::Card());
    };
    const Vec2 button(320, 130);
    // Build this card first: each call to `offer` appends to `boosterImages`, and the claim
    // animation starts from the first image.
    View forCoins = offer(
        popup.BoosterName, kit::Button("", {kit::Tone::Green, button, "noto/coin", Call(popup, &Popup::BuyButton)})
                               .Named("Buy Boosters")
                               .Into(popup.buyAmountText));
    View forAd = offer(
        popup.BoosterName2, kit::Button("Free", {kit::Tone::Blue, button, "kit/ad", Call(popup, &Popup::WatchAds)}));
    return view.Children(kit::Popup("Get Boosters", {.onClose = Call(popup, &Popup::OpenClosePanel, false)},
        CoinCounter(), kit::Label("").Into(popup.description), kit::Row({.gap = kit::Gap::Medium}, forCoins, forAd))
            .Into(popup.mainPanel));
}

}  // namespace dm
