#include "game/gameplay/skins/skins_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

namespace Store = Qor_ThemeChangerSelectionStore;

void Qor_ThemeChangerSkinSlot::OnEnable() {
    Store::OnThemeSelectionChanged.AddOnce(*this, &Qor_ThemeChangerSkinSlot::Refresh);
    Refresh();
}

bool Qor_ThemeChangerSkinSlot::IsUnlocked() const {
    return std::max(1, Qor_MyDB::ReachedLevel()) >= Skin().unlockLevel;
}

void Qor_ThemeChangerSkinSlot::Refresh() {
    const bool selected = Store::GetSelectedThemeIndex(_category) == _index;
    const ThemePurchaseType price = IsOwned() ? ThemePurchaseType::Free : Skin().purchaseType;
    selectionOutline->SetActive(selected);
    lockedOverlay->SetActive(!IsUnlocked());
    buyButton->SetActive(IsUnlocked() && price == ThemePurchaseType::Coins);
    watchAdButton->SetActive(IsUnlocked() && price == ThemePurchaseType::RewardedAd);
    useLabel->SetActive(IsUnlocked() && price == ThemePurchaseType::Free && !selected);
}

bool Qor_ThemeChangerSkinSlot::RefuseIfLocked() const {
    if (IsUnlocked()) return false;
    Qor_ToastMessageController::ShowToastMessage(
        Format("{0} {1}", Translate("It will Unlocked at level"), Skin().unlockLevel));
    return true;
}

void Qor_ThemeChangerSkinSlot::OwnAndEquip() {
    Store::MarkPurchased(_category, _index);
    Store::SaveSelectedThemeIndex(_category, _index);
}

void Qor_ThemeChangerSkinSlot::OnButtonClicked() {
    if (!RefuseIfLocked() && (IsOwned() || Skin().purchaseType == ThemePurchaseType::Free)) OwnAndEquip();
}

void Qor_ThemeChangerSkinSlot::OnBuyClicked() {
    if (RefuseIfLocked()) return;
    if (!IsOwned()) {
        if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < Skin().coinCost)
            return Qor_ToastMessageController::ShowToastMessage("No Enough Coin!");
        Qor_MyDB::AddReward(RewardTypes::Coin, -Skin().coinCost);
    }
    OwnAndEquip();
}

void Qor_ThemeChangerSkinSlot::OnWatchAdClicked() {
    if (!IsUnlocked()) return;
    if (IsOwned()) return OwnAndEquip();
    Qor_AdsMaster::WatchAdFor(*this, Qor_WatchAdTypes::BlockSkin, Call(*this, &Qor_ThemeChangerSkinSlot::OwnAndEquip));
}

void Qor_ThemeChangerPopupController::Awake() {
    Instance = this;
    Qor_MyDB::RewardTypeAmountChange.Add(*this, &Qor_ThemeChangerPopupController::RefreshCoins);
    SetTheme(0);
}

void Qor_ThemeChangerPopupController::ShowPopup() {
    RefreshCoins();
    detector->SetActive(true);
}

void Qor_ThemeChangerPopupController::HidePopup() {
    detector->SetActive(false);
}

void Qor_ThemeChangerPopupController::SetTheme(int categoryIndex) {
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == categoryIndex);
}

void Qor_ThemeChangerPopupController::RefreshCoins() {
    coins->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}

}  // namespace dm
