/*
 * Builds the views of the special, starter, no-ads and bundle offers. Each function takes a
 * controller, binds its methods to the taps that open or close the offer, and uses Into to store
 * the created nodes in the fields through which the controller shows and hides them. The store
 * buttons get only a product id, with no callback to the controller.
 */
#include "game/economy/offers/offers_layout.hpp"

#include "game/economy/offers/offers.hpp"
#include "game/economy/purchase/purchase_views.hpp"

namespace dm {
namespace {

using kit::Tone;

constexpr Tone BundleTones[] = {Tone::Green, Tone::Teal, Tone::Purple};
constexpr int BundlesOfAKind = 2;

View ProductDialog(const Product& product, Tone tone, Action onClose, const char* pitch) {
    return kit::Dialog(product.title, {.onClose = std::move(onClose), .tone = tone, .picture = product.picture},
        kit::Label(pitch), kit::Card(RewardRow(product.giveRewards, 160)), StoreButton(product.id));
}

}  // namespace

View SpecialOfferOverlay(Qor_SpecialOfferController& offer) {
    // The overlay and the dialog share this action, so both ways of closing run the callback that
    // the start sequence is waiting for.
    const Action close = Call(offer, &ArrivalOffer::Close);
    return kit::Overlay("Special Offer", {close},
        ProductDialog(Products::Get().specialOffer, Tone::Purple, close, "A treat for coming this far!"))
        .Into(offer.detector);
}

View StarterOfferPopup(Qor_StarterPackOfferUI& offer) {
    // The label takes its number from `offer.Coins`, the same constant that OnOfferPurchased pays
    // out, so the two cannot drift apart.
    return kit::Popup("Starter Offer",
        {.onClose = Call(offer, &ArrivalOffer::Close), .tone = Tone::Gold, .picture = "noto/purse"},
        kit::Label("", kit::type::Prize()).Set<Text>([&](Text& text) { text.SetTerm("{0} Coins", {offer.Coins}); }),
        kit::Label("Yours only once, and it removes the ads too."), StoreButton(offer.ProductId))
        .Into(offer.detector);
}

View NoAdsOverlay(Qor_NoAdsPanelController& offer) {
    const Action close = Call(offer, &Qor_NoAdsPanelController::Show, false);
    View dialog = ProductDialog(
        Products::Get().noAds, Tone::Blue, close, "No more banners or breaks. Any purchase removes them.");
    // The extra icon goes on while `dialog` still holds the view; the next line moves it into the
    // overlay.
    dialog.GetNode().Find("Showpiece")->Add(kit::Icon("noto/prohibited", 170).At(90, -60));
    return kit::Overlay("No Ads Offer", {close}, std::move(dialog)).Into(offer.detector);
}

View NoAdsButton(Qor_NoAdsPanelController& offer) {
    View button =
        kit::SideButton("No Ads", Products::Get().noAds.picture, Call(offer, &Qor_NoAdsPanelController::Show, true));
    // On the medallion, so that it squashes with it and stays below the caption.
    button.GetNode().Child(0).Add(kit::Icon("noto/prohibited", 72).At(34, -18));
    return button.Into(offer.NoAdsBtn);
}

View BundlesOverlay(Qor_StarterPacksShopBundles& bundles) {
    const Action close = Call(bundles, &Qor_StarterPacksShopBundles::HideView);
    View cards = View("Bundles").Stretch();
    // Walks the products in step with the cards. Three tones with two cards each take six
    // products, so the list must hold at least that many, grouped by kind.
    auto product = Products::Get().bundles.begin();
    for (const Tone tone : BundleTones) {
        // This reference is good only until the next emplace_back, which may move the elements, so
        // the cards are stored within the same pass.
        auto& kind = bundles.kinds.emplace_back();
        for (int i = 0; i < BundlesOfAKind; ++i)
            cards.Append(ProductDialog(*product++, tone, close, "Stock up and save!").Hidden().Into(kind.cards));
    }
    return kit::Overlay("Bundle Offer", {close}, std::move(cards)).Into(bundles.Detector);
}

View BundlesButton(Qor_StarterPacksShopBundles& bundles) {
    View button = kit::SideButton("Bundle", {}, Call(bundles, &Qor_StarterPacksShopBundles::OpenPack));
    // Each kind of bundle brings its own picture.
    button.GetNode().Find("Icon")->SetActive(false);
    auto product = Products::Get().bundles.begin();
    for (auto& kind : bundles.kinds) {
        button.Append(kit::Icon(product->picture, 96).At(0, 20).Into(kind.PackObject));
        // Skips to the first product of the next kind: the pictures come from products 0, 2 and 4.
        product += BundlesOfAKind;
    }
    return button.Into(bundles.button);
}

}  // namespace dm
