/*
 * Decides when the offers appear on the home screen and what happens when they are bought or
 * closed. The two arrival offers are start steps: CheckForAnimationPlay says whether to show,
 * OnPlayAnimation keeps the callback and opens the popup, and Close runs that callback. Their
 * showings are recorded through SPrefs and Qor_MyDB. The no-ads and bundle controllers open from
 * side buttons instead.
 */
#include "game/economy/offers/offers.hpp"

#include "base/random.hpp"
#include "base/run_end.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/purchase/products.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {
namespace {

constexpr int SpecialOfferLevelGap = 15;
constexpr int StarterOfferLevel = 20, StarterOfferLevelGap = 5;
constexpr int BundleButtonAfterLevel = 20;
constexpr auto StarterOfferPurchasedKey = "StarterOfferPackPurchasedState";

// The reached level is part of the key, so a mark set at level 19 does not block the showing at
// level 24.
std::string GetOfferShowedSaveKey() {
    return "StarterOfferPackShowedState" + std::to_string(Qor_MyDB::ReachedLevel());
}

// The callback keeps `product` by reference and can run long after this function has returned, so
// the product has to outlive the registration.
void SellAndClose(const Object& owner, const Product& product, Action close) {
    Qor_IAP_PurchaseHelper::Sell(owner, product.id, [&product, close] {
        Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(product.giveRewards);
        close();
    });
}

/// The next run's offer opens by itself only once one of its own interstitials has closed.
const bool forgets = RunEnd::Forget([] { Qor_NoAdsPanelController::IsAutoOpenActive = false; });

}  // namespace

void ArrivalOffer::OnPlayAnimation(Action onOver) {
    actionToCallOnAnimationOver = std::move(onOver);
    MarkShown();
    Qor_UICanvasController::EnableInput();
    detector->SetActive(true);
}

// The callback is taken out before it is called, so it runs at most once per showing. An offer
// opened by OpenSpecialOfferPopup has stored none of its own.
void ArrivalOffer::Close() {
    detector->SetActive(false);
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

void Qor_SpecialOfferController::Awake() {
    instance = this;
    SellAndClose(*this, Products::Get().specialOffer, [this] { Close(); });
}

bool Qor_SpecialOfferController::CheckForAnimationPlay() {
    // The stored number is a threshold. With 0 stored, reaching level 1 is enough; MarkShown then
    // raises it to 15, and the next showing needs level 16.
    return Qor_MyDB::GetIntData(Qor_DBKeys::LastTimeShowedSpecialOffer) < Qor_MyDB::ReachedLevel();
}

void Qor_SpecialOfferController::OpenSpecialOfferPopup() {
    Qor_UICanvasController::EnableInput();
    detector->SetActive(true);
}

void Qor_SpecialOfferController::MarkShown() {
    const int last = Qor_MyDB::GetIntData(Qor_DBKeys::LastTimeShowedSpecialOffer);
    Qor_MyDB::SETDATA(Qor_DBKeys::LastTimeShowedSpecialOffer, last + SpecialOfferLevelGap);
}

void Qor_StarterPackOfferUI::Awake() {
    Qor_IAP_PurchaseHelper::Sell(*this, ProductId, [this] { OnOfferPurchased(); });
}

bool Qor_StarterPackOfferUI::CheckForAnimationPlay() {
    const int levelsPast = Qor_MyDB::ReachedLevel() + 1 - StarterOfferLevel;
    // The first showing comes with level 19 reached (0 past) and the next with 24 (5 past). The
    // sign has to be tested too, since -5 % 5 is also 0.
    return levelsPast >= 0 && levelsPast % StarterOfferLevelGap == 0 && SPrefs::GetInt(GetOfferShowedSaveKey()) == 0 &&
           SPrefs::GetInt(StarterOfferPurchasedKey) == 0;
}

void Qor_StarterPackOfferUI::MarkShown() {
    SPrefs::SetInt(GetOfferShowedSaveKey(), 1);
}

void Qor_StarterPackOfferUI::OnOfferPurchased() {
    SPrefs::SetInt(StarterOfferPurchasedKey, 1);
    Qor_MyDB::AddReward(RewardTypes::Coin, Coins);
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(Coins, {});
    Close();
}

void Qor_NoAdsPanelController::Awake() {
    instance = this;
}

void Qor_NoAdsPanelController::Start() {
    isAdShwon = IsAutoOpenActive || SPrefs::GetBool("isAdShowedKey");
    SellAndClose(*this, Products::Get().noAds, [this] { Show(false); });
    // Every delivered order refreshes the banner.
    Qor_GameDelegates::onBannerAdViewRefresh.Add(*this, &Qor_NoAdsPanelController::UpdateButton);
    // Sets the button once by hand, so that it is right before the first refresh event arrives.
    UpdateButton();
}

void Qor_NoAdsPanelController::Show(bool shown) {
    detector->SetActive(shown);
}

void Qor_NoAdsPanelController::UpdateButton() {
    if (NoAdsBtn) NoAdsBtn->SetActive(!Qor_GameUtilities::IsPurchasedNoAds());
}

void Qor_StarterPacksShopBundles::Start() {
    button->SetActive(Qor_MyDB::ReachedLevel() > BundleButtonAfterLevel);
    EnableOneRandomButton();
}

Qor_StarterPacksShopBundles::Kind Qor_StarterPacksShopBundles::EnableOneRandomButton() {
    const Kind chosen = Random().Pick(kinds);
    for (const Kind& kind : kinds) kind.PackObject->SetActive(kind.PackObject == chosen.PackObject);
    return chosen;
}

void Qor_StarterPacksShopBundles::OpenPack() {
    const Ref<Node> chosen = Random().Pick(EnableOneRandomButton().cards);
    for (const Kind& kind : kinds) {
        // Cards of every kind are visited, so one left showing by an earlier opening is hidden.
        for (const auto& card : kind.cards) card->SetActive(card == chosen);
    }
    Detector->SetActive(true);
}

void Qor_StarterPacksShopBundles::HideView() {
    Detector->SetActive(false);
}

}  // namespace dm
