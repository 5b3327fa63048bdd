/*
 * Carries a purchase from the tap through the store to the seller that stores the goods. `Buy`
 * checks the store and starts `Purchase`, which covers the screen and waits for the answer.
 * Delivery does not use that answer directly: `DeliverPendingOrders` walks the store's list of
 * open orders, both right after a purchase and on a repeating timer. That way an order left over
 * from earlier takes the same path as a new one. The failure popup, the price labels and the
 * country guess depend on the same billing service.
 */
#include "game/economy/purchase/purchases.hpp"

#include "base/run_end.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/app_open.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/home/panels/notices.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/billing/billing.hpp"
#include "services/device/system_ui.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

constexpr float FailureDelay = 1, PendingOrderPeriod = 0.5f;

/// The country of the run's store; until it answers, the device's stored one.
const bool putsBack = RunEnd::PutBack<Qor_GameUtilities::detectedCountry>();

void ReportPurchase(const std::string& productId, EventAction action) {
    // An id that matches no `MiscEvents` name goes unreported.
    if (const auto name = ParseEnum<MiscEvents>(productId)) Report::Misc(*name, action);
}

}  // namespace

void Qor_IAP_PurchaseHelper::Sell(
    const Object& owner, const std::string& productId, Action deliver, std::function<bool()> isReady) {
    // A second `Sell` for the same product replaces the first. The owner is kept by id, so a
    // registration does not keep it alive.
    sellers_[productId] = {owner.Id(), std::move(deliver), std::move(isReady)};
}

bool Qor_IAP_PurchaseHelper::PurchaseProcessOn() {
    return Instance && Instance->spawnedSpine->IsActiveSelf();
}

void Qor_IAP_PurchaseHelper::Start() {
    Qor_AppOpenAdShow::PurchaseProcessOn.AnswerWith(*this, PurchaseProcessOn);
    // Retries twice a second, which picks up orders whose seller or scene was not ready before.
    InvokeRepeating(PendingOrderPeriod, PendingOrderPeriod, [this] { DeliverPendingOrders(); });
}

void Qor_IAP_PurchaseHelper::Buy(const std::string& productId) {
    // A further tap is ignored while the spinner is up, so one purchase runs at a time.
    if (PurchaseProcessOn()) return;
    if (Billing::Get().IsReady()) {
        Instance->StartRoutine(Instance->Purchase(productId));
    } else if (!Qor_InternetConnection::IsInternetOff()) {
        // Online, but the store is not ready yet: a toast is enough. When offline, the connection
        // popup is preferred, and the failure popup stands in if there is none.
        Qor_ToastMessageController::ShowToastMessage("Please wait for sometime...");
    } else if (const auto popup = Qor_InternetConnectionPopUpUI::Instance) {
        popup->OnOpenPopup();
    } else {
        Qor_PurchaseUnsuccessfulPopupUI::Instance->OnOpenPopup();
    }
}

// Takes the id by value, because the routine outlives the call that started it.
Routine Qor_IAP_PurchaseHelper::Purchase(std::string productId) {
    spawnedSpine->SetActive(true);
    const Task<StoreOrder> order = Billing::Get().Purchase(productId);
    co_await order.Settled();
    if (!order.IsFaulted()) {
        spawnedSpine->SetActive(false);
        // Delivers at once instead of waiting for the timer. If the scene is loading, the order
        // stays pending and the timer tries again.
        co_return DeliverPendingOrders();
    }

    ReportPurchase(productId, EventAction::failure);
    // The spinner stays up through this delay, so new purchases remain blocked until the popup is
    // about to open.
    co_await Seconds(FailureDelay);
    spawnedSpine->SetActive(false);
    Qor_PurchaseUnsuccessfulPopupUI::Instance->OnOpenPopup();
}

void Qor_IAP_PurchaseHelper::DeliverPendingOrders() {
    // The goods are shown as they are delivered, which takes a scene at rest.
    if (!Qor_ItemMover::instance || Qor_SceneController::IsLoadingState()) return;
    for (const StoreOrder& order : Billing::Get().PendingOrders()) {
        // A copy, so a delivery that calls `Sell` again cannot replace the action while it runs.
        const Seller seller = sellers_[order.productId];
        // Skipping leaves the order unconfirmed, so a later pass can still deliver it. A seller
        // without `isReady` counts as ready.
        if (!seller.owner.IsAlive() || (seller.isReady && !seller.isReady())) continue;

        Billing::Get().Confirm(order.id);
        // Has to run before `deliver`, which may read the quantity through `PurchaseQuantity`. It
        // has its own `Attempt`, apart from the one around the delivery.
        Attempt("Error in ProcessPurchaseQuantity: ", [&] { ProcessPurchaseQuantity(order); });
        Attempt("", seller.deliver);
        // Back to 1, so that rewards shown outside an order are not multiplied by the quantity of
        // the last one.
        quantity_ = 1;
        ReportPurchase(order.productId, EventAction::success);
    }
}

// Any purchase turns the ads off.
void Qor_IAP_PurchaseHelper::ProcessPurchaseQuantity(const StoreOrder& order) {
    quantity_ = Qor_GameUtilities::GetPurchaseQuantity(order);
    Qor_MyDB::SETDATA(Qor_DBKeys::NoAds_PurchasedKey, 1);
    Qor_AdsMaster::HideStartBannerAD();
    Qor_GameDelegates::Raise_OnBannerAdViewRefresh();
}

void Qor_PurchaseUnsuccessfulPopupUI::OnOpenPopup() {
    // Read once, so that the title, the text and the picture agree even if the connection changes
    // meanwhile.
    const bool offline = Qor_InternetConnection::IsInternetOff();
    headerText->SetTerm(offline ? "No Connection!" : "Purchase Failed");
    middleText->SetTerm(offline
                            ? "There is no internet access"
                            : "Your purchase wasn't completed and no charges were made. You can try again anytime.");
    NoInterNetImage->SetActive(offline);
    failImage->SetActive(!offline);
    popUpDetector->SetActive(true);
}

void Qor_PurchaseUnsuccessfulPopupUI::OnClosePopUp() {
    popUpDetector->SetActive(false);
}

void Qor_PurchaseUnsuccessfulPopupUI::OpenLiveSupport() {
    SystemUi::OpenUrl(Setting("LiveSupportLink"));
}

Routine Qor_SetInAppPrice::SetPriceText() {
    const Ref<Text> priceText = GetNode().GetInChildren<Text>();
    // Stands until the store is ready, and stays if the store does not know the product. The
    // routine starts anew each time the component is enabled, so the price is looked up again
    // then.
    priceText->SetTerm("N/A");
    co_await Until([] { return Billing::Get().IsReady(); });
    if (const StoreProduct* product = Billing::Get().Find(productId_))
        priceText->SetText(product->priceText);
    else
        LogWarning("Invalid product data or missing price text component");
}

Routine Qor_GeoCountry::WaitForIAPInit() {
    static const std::map<std::string, std::string> CountryOfCurrency = {
        {"USD", "United States"}, {"EUR", "Germany"}, {"GBP", "United Kingdom"}, {"INR", "India"}};
    constexpr auto ReferenceProduct = "Coinbundle_1";

    co_await RealSeconds(3.5f);
    const double deadline = Time::RealNow() + 5;
    const auto offline = Qor_InternetConnection::IsInternetOff;
    // Ends when the store is ready, the device is offline or 5 s have passed. With the 3.5 s
    // before it, the guess comes after about 8.5 s at the latest.
    co_await Until([=] { return Billing::Get().IsReady() || offline() || Time::RealNow() > deadline; });

    const StoreProduct* product = offline() ? nullptr : Billing::Get().Find(ReferenceProduct);
    const auto country = product ? CountryOfCurrency.find(product->currencyCode) : CountryOfCurrency.end();
    // Prices in INR give India, while a currency outside the table, such as JPY, gives the default
    // country. So does being offline or finding no reference product. One country stands for each
    // currency, so any price in EUR gives Germany.
    Qor_GameUtilities::detectedCountry =
        country == CountryOfCurrency.end() ? Qor_DBKeys::DefaultCountry : country->second;
    // Replaces the stored country even when the guess fell back to the default.
    SPrefs::SetString(Qor_DBKeys::Country, Qor_GameUtilities::detectedCountry);
}

}  // namespace dm
