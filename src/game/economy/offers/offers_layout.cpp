#include "game/economy/install.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/economy/purchase/purchase_views.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using kit::Tone;

View ProductDialog(const Product& product, Tone tone, Action onClose, const char* pitch) {
    return kit::Dialog(product.title, {.onClose = std::move(onClose), .tone = tone, .picture = product.picture},
        kit::Label(pitch), kit::Card(RewardRow(product.giveRewards, 160)), StoreButton(product.id));
}

void AddSpecialOffer(HomeFrame& home, Node& feature) {
    auto& offer = feature.Add<Qor_SpecialOfferController>();
    const Action close = Call(offer, &ArrivalOffer::Close);
    feature.Add(kit::Overlay("Special Offer", {close},
        ProductDialog(Products::Get().specialOffer, Tone::Purple, close, "A treat for coming this far!"))
            .Into(offer.detector));
    home.AddStartStep(offer, StartOrder::Offer);
}

void AddStarterOffer(HomeFrame& home, Node& feature) {
    auto& offer = feature.Add<Qor_StarterPackOfferUI>();
    feature.Add(kit::Popup("Starter Offer",
        {.onClose = Call(offer, &ArrivalOffer::Close), .tone = Tone::Gold, .picture = "noto/purse"},
        kit::Label("", kit::type::Prize()).Set<Text>([&](Text& text) { text.SetTerm("{0} Coins", {offer.Coins}); }),
        kit::Label("Yours only once, and it removes the ads too."), StoreButton(offer.ProductId))
            .Into(offer.detector));
    home.AddStartStep(offer, StartOrder::Offer);
}

void AddNoAds(HomeFrame& home, Node& feature) {
    auto& offer = feature.Add<Qor_NoAdsPanelController>();
    const Product& product = Products::Get().noAds;
    const Action close = Call(offer, &Qor_NoAdsPanelController::Show, false);
    View dialog = ProductDialog(product, Tone::Blue, close, "No more banners or breaks. Any purchase removes them.");
    dialog.GetNode().Find("Showpiece")->Add(kit::Icon("noto/prohibited", 170).At(90, -60));
    feature.Add(kit::Overlay("No Ads Offer", {close}, std::move(dialog)).Into(offer.detector));
    home.AddSideButton(HomeFrame::Side::Left,
        kit::SideButton("No Ads", product.picture, Call(offer, &Qor_NoAdsPanelController::Show, true))
            .Into(offer.NoAdsBtn)
            .Children(kit::Icon("noto/prohibited", 72).At(34, -4)));
}

void AddBundles(HomeFrame& home, Node& feature) {
    constexpr Tone Tones[] = {Tone::Green, Tone::Teal, Tone::Purple};
    constexpr int BundlesOfAKind = 2;
    auto& bundles = feature.Add<Qor_StarterPacksShopBundles>();
    const Action close = Call(bundles, &Qor_StarterPacksShopBundles::HideView);
    View button = kit::SideButton("Bundle", {}, Call(bundles, &Qor_StarterPacksShopBundles::OpenPack));
    // Each kind of bundle brings its own picture.
    button.GetNode().Find("Icon")->SetActive(false);
    View cards = View("Bundles").Stretch();

    auto product = Products::Get().bundles.begin();
    for (const Tone tone : Tones) {
        auto& kind = bundles.kinds.emplace_back();
        button.Append(kit::Icon(product->picture, 96).At(0, 20).Into(kind.PackObject));
        for (int i = 0; i < BundlesOfAKind; ++i)
            cards.Append(ProductDialog(*product++, tone, close, "Stock up and save!").Hidden().Into(kind.cards));
    }
    feature.Add(kit::Overlay("Bundle Offer", {close}, std::move(cards)).Into(bundles.Detector));
    home.AddSideButton(HomeFrame::Side::Right, button.Into(bundles.button));
}

}  // namespace

void InstallOffers(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Offers");
    for (const auto add : {AddSpecialOffer, AddStarterOffer, AddNoAds, AddBundles}) add(home, feature);
}

}  // namespace dm
