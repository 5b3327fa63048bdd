/*
 * Builds the shop screen as a tree of views and wires its controls to controllers on the root.
 * ShopView puts the two controllers on the layer first, then builds the shelves and popups, which
 * store nodes in the controllers' fields through Into and send clicks back through Call. Both
 * public screens take this path; they differ in the controller's type and in whether the bundle
 * cards are built at once or handed over as functions. Product cards are filled from Products.
 */
#include "game/economy/shop/shop_layout.hpp"

#include "game/economy/purchase/purchase_views.hpp"
#include "game/economy/purchase/reward_master.hpp"
#include "game/economy/shop/fallback_shop.hpp"
#include "game/economy/shop/shop.hpp"
#include "game/ui/hooks.hpp"

namespace dm {
namespace {

using kit::Tone;

/// Over the popups that send the player here, and under the alerts.
constexpr Sorting ShopSorting{SortingLayer::UI, 150}, OverShop{SortingLayer::UI, 160};

View Heading(const char* term) {
    return kit::Plate(kit::look::DarkPill()).Size(480, 84).Children(kit::Label(term, kit::type::Strong()).Stretch());
}

// The title's right inset of 340 keeps a long name clear of the 300-wide StoreButton, which is
// pinned to the right edge of the same plate.
View BundleCard(const Product& product, Tone tone) {
    View card = kit::Plate(kit::look::Card(tone))
                    .Named(product.title)
                    .Height(330)
                    .Children(kit::Showpiece(product.picture, 150).Anchor(Place::TopLeft, {150, -112}),
                        RewardRow(product.giveRewards, 140).Anchor(Place::TopRight, {-360, -108}),
                        kit::Plate(kit::look::Plate(tone))
                            .DockBottom(124)
                            .Children(kit::Label(product.title, kit::type::Strong(tone), Place::Left)
                                          .Stretch({kit::Gap::Large, 0, 340, 8}),
                                StoreButton(product.id, {300, 104}).Pin(Place::Right, {-kit::Gap::Small, 4})));
    // The component is added to every card, but inappSticker is bound only when the product has a
    // sticker text, so code that reads it must allow for an unset reference.
    auto& master = card.Add<Qor_InappRewardMaster>();
    if (!product.sticker.empty()) {
        card.Append(kit::Plate(kit::look::Plate(Tone::Red, 20))
                .Size(220, 60)
                .Anchor(Place::TopLeft, {130, -14})
                .Rotated(4)
                .Into(master.inappSticker)
                .Children(kit::Label(product.sticker, kit::type::Small(Tone::Red)).Stretch({8, 0, 8, 6})));
    }
    return card;
}

// Prints the amount of the first reward alone, so giveRewards must hold at least one entry;
// front() on an empty list is undefined.
View CoinCard(const Product& product) {
    return kit::Plate(kit::look::Card(Tone::Gold))
        .Named(product.title)
        .Size(320, 390)
        .Children(kit::Icon(product.picture, 160).Pin(Place::Top, {0, -20}),
            kit::Row({.gap = kit::Gap::Tiny}, kit::Icon("noto/coin", 56),
                kit::Label(ToText(product.giveRewards.front().Amount, "n0"), kit::type::Heading()))
                .At(0, -28),
            StoreButton(product.id, {270, 108}).Pin(Place::Bottom, {0, 24}));
}

std::vector<View> BundleCards() {
    return Each(Products::Get().bundles, [](const Product& product) { return BundleCard(product, Tone::Purple); });
}

/// The same cards, built only when they are first shown.
std::vector<View> BundleShelf() {
    std::vector<View> shelf;
    // The whole shelf is one column in a one-element vector, so that it fits the same ShopView
    // parameter as the finished cards do.
    auto& stock = shelf.emplace_back(kit::Column({.gap = kit::Gap::Medium})).Add<Qor_SwipeHandler>();
    // The lambda refers to the product in the catalogue, not to a copy, so the bundles must stay
    // in place for as long as a card may still be built from them.
    for (const Product& product : Products::Get().bundles)
        stock.allInAppCards.push_back([&product] { return BundleCard(product, Tone::Purple); });
    return shelf;
}

// A view put into BeforeSeeMore or AfterSeeMore belongs to one form of the list. The free pack
// card, the coin heading and the coin grid go into neither, so they stay in both.
View Shelves(Qor_ShopController& shop, Qor_FreePackController& freePack, std::vector<View> bundles) {
    const Products& products = Products::Get();
    // The nodes are collected here because bundles is moved into the column below. They enter
    // AfterSeeMore ahead of their own heading, so the order of that list is not the order on
    // screen.
    for (const View& card : bundles) shop.AfterSeeMore.emplace_back(card.GetNode());
    return kit::Scroller(kit::Column({.gap = kit::Gap::Medium, .padding = Insets::Symmetric(0, kit::Gap::Small)},
        kit::Card(kit::RewardIcon({RewardTypes::Coin, freePack.Coins}, 110),
            kit::Label("Free Coins", kit::type::Heading(), Place::Left).Flex(),
            kit::Button(
                "Free", {Tone::Blue, {300, 112}, "kit/ad", Call(shop, &Qor_ShopController::HandleShowFreeCoinPack)})
                .Named("Free Pack")),
        Heading("Coins"), kit::Grid(3, {}, Each(products.coins, CoinCard)),
        kit::Button("See More", {.tone = Tone::Orange, .onClick = Call(shop, &Qor_ShopController::SeeMoreOffers)})
            .Into(shop.BeforeSeeMore),
        Heading("Bundles").Into(shop.AfterSeeMore), std::move(bundles), Heading("Boosters").Into(shop.AfterSeeMore),
        Each(products.boosters, [&](const Product& product) -> View {
            return BundleCard(product, Tone::Teal).Into(shop.AfterSeeMore);
        })).Into(shop.contetHolder));
}

View FreePackPopup(Qor_FreePackController& freePack) {
    const Action close = Call(freePack, &Qor_FreePackController::CloseFreePackPanel);
    return kit::Overlay("Free Pack Offer", {.onBack = close, .sorting = OverShop},
        kit::Dialog("Free Coins", {.onClose = close, .picture = "noto/money-bag"},
            kit::Label("").Set<Text>([](Text& text) {
                // The constant fills the placeholder: with Coins at 100 the text reads "get 100
                // Coin", and it follows when the constant changes.
                text.SetTerm("Watch a Recommended ad to get {0} Coin for FREE", {Qor_FreePackController::Coins});
            }),
            kit::Button(
                "Watch Ad", {Tone::Blue, {480, 140}, "kit/ad", Call(freePack, &Qor_FreePackController::WatchAds)})))
        .Into(freePack.freePackPanelDetetor);
}

// Controller must derive from Qor_ShopController, since the rest of the function works through a
// reference to that base. Both controllers have to exist before the content is built, because the
// builders write into their fields.
template <class Controller>
View ShopView(std::vector<View> bundles) {
    // The scroller starts this far down, which leaves a strip for the coin counter and the
    // backpack button.
    constexpr float BarHeight = 130;
    View view = kit::Layer("Shop", ShopSorting);
    Qor_ShopController& shop = view.Add<Controller>();
    auto& freePack = view.Add<Qor_FreePackController>();
    shop.freePack = freePack;
    const Action close = Call(shop, &Qor_ShopController::CloseBtnClicked);

    View content = View("Wares").Children(Shelves(shop, freePack, std::move(bundles)).Stretch({.top = BarHeight}),
        CoinCounter().Width(340).Pin(Place::TopLeft, {kit::Gap::Medium, -kit::Gap::Small}),
        kit::IconButton(
            "Backpack", "noto/backpack", Call(shop, &Qor_ShopController::OpenBoosterBackPack), Tone::Gold, 108)
            .Anchor(Place::TopRight, {-58, -54})
            .Into(shop.BackpackIconTransform));
    // The free pack popup is a sibling of the shop page, not its child, so it does not depend on
    // the page's node. Its sorting of 160 against 150 draws it on top.
    return view.Children(kit::Overlay("Shop Page", {close, PopUpAnimationType::SLIDE_ANIMATION, ShopSorting},
                             kit::Page("Shop", {.onClose = close, .picture = "noto/shopping-cart"}, std::move(content)))
                             .Into(shop.panel),
        FreePackPopup(freePack));
}

}  // namespace

View ShopScreen() {
    return ShopView<Qor_ShopController>(BundleCards());
}

View FallbackShopScreen() {
    return ShopView<ShopPanelController>(BundleShelf());
}

// Only raises the shopWanted hook, so the button needs no reference to either kind of shop.
View ShopButton() {
    return kit::SideButton("Shop", "noto/shopping-cart", [] { ui_hooks::shopWanted(); });
}

}  // namespace dm
