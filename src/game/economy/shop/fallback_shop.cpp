/*
 * Opens a plainer shop as soon as it starts, and after a failed ad spawns one if the scene has
 * none, polling until it closes.
 */
#include "game/economy/shop/fallback_shop.hpp"

#include "game/backend/analytics/reports.hpp"

namespace dm {

void ShopPanelController::Start() {
    Qor_ShopController::Start();
    OpenShopTab(true);
}

void ShopPanelController::OnOpenChanged(bool open) {
    if (!open) {
        for (const auto& card : BeforeSeeMore) card->SetActive(false);
        return;
    }
    ShowFullList(false);
    Report::Screen(UiEvents::shop);
}

void Qor_ShowOfferPacks::ShowShopOnAdFail() {
    if (Qor_ShopController::instance) return Qor_ShopController::instance->OpenShopTab(true);
    spawnedShop = GetNode().Add(ShopTabPrefab()).Get<Qor_ShopController>();
    spawnedShop->OpenShopTab(true);
    StartRoutine(DestroyOnceClosed());
}

// Start this only after opening the shop; otherwise the loop ends at once and destroys it.
Routine Qor_ShowOfferPacks::DestroyOnceClosed() {
    while (IsActiveOnScreen()) co_await Seconds(0.1f);
    spawnedShop->GetNode().DestroyNow();
}

}  // namespace dm
