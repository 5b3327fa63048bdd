/*
 * Lets the player equip a skin, buy it with coins or earn it with an ad. The slots work out what
 * to show from the store and refresh whenever a selection is announced. All three ways end by
 * marking the skin as owned and then selecting it. The ad's way leads through the popup
 * controller, which remembers the wanted skin until the reward comes.
 */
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

namespace {

// A player who has reached nothing yet counts as level 1, so skins that unlock at level 0 or 1 are
// open from the start.
bool IsUnlockedAtLevel(const ThemeSkinData& skin) {
    return std::max(1, Qor_MyDB::ReachedLevel()) >= std::max(0, skin.unlockLevel);
}

}  // namespace

void Qor_ThemeChangerSkinSlot::OnEnable() {
    Store::OnThemeSelectionChanged.AddOnce(*this, &Qor_ThemeChangerSkinSlot::Refresh);
    // The selection, the purchases or the reached level may have changed while the slot was off.
    Refresh();
}

bool Qor_ThemeChangerSkinSlot::IsUnlocked() const {
    return IsUnlockedAtLevel(Skin());
}

void Qor_ThemeChangerSkinSlot::Refresh() {
    const bool selected = Store::GetSelectedThemeIndex(_category) == _index;
    // An owned skin counts as free, which hides its price. An unlocked coin skin thus shows its
    // price, then "Use" once owned, and neither while it is selected.
    const ThemePurchaseType price = IsOwned() ? ThemePurchaseType::Free : Skin().purchaseType;
    selectionOutline->SetActive(selected);
    lockedOverlay->SetActive(!IsUnlocked());
    buyButton->SetActive(IsUnlocked() && price == ThemePurchaseType::Coins);
    watchAdButton->SetActive(IsUnlocked() && price == ThemePurchaseType::RewardedAd);
    useLabel->SetActive(IsUnlocked() && price == ThemePurchaseType::Free && !selected);
}

// Returns true once the player has been told which level is needed, so that the caller stops
// there.
bool Qor_ThemeChangerSkinSlot::RefuseIfLocked() const {
    if (IsUnlocked()) return false;
    Qor_ToastMessageController::ShowToastMessage(
        Format("{0} {1}", Translate("It will Unlocked at level"), std::max(1, Skin().unlockLevel)));
    return true;
}

void Qor_ThemeChangerSkinSlot::OwnAndEquip() {
    // Ownership comes first, because the selection's event makes the slots refresh at once, and
    // they should find the skin already owned.
    Store::MarkPurchased(_category, _index);
    Store::SaveSelectedThemeIndex(_category, _index);
}

void Qor_ThemeChangerSkinSlot::OnButtonClicked() {
    // A tap on the card does nothing for an unlocked skin that still has a price. That takes its
    // own button.
    if (!RefuseIfLocked() && (IsOwned() || Skin().purchaseType == ThemePurchaseType::Free)) OwnAndEquip();
}

void Qor_ThemeChangerSkinSlot::OnBuyClicked() {
    if (RefuseIfLocked()) return;
    // An owned skin is equipped without being charged again. At a cost of 400, a balance of 399 is
    // refused and one of 400 is spent down to 0.
    if (!IsOwned()) {
        if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < Skin().coinCost)
            return Qor_ToastMessageController::ShowToastMessage("No Enough Coin!");
        Qor_MyDB::AddReward(RewardTypes::Coin, -Skin().coinCost);
    }
    OwnAndEquip();
}

void Qor_ThemeChangerSkinSlot::OnWatchAdClicked() {
    if (const Ref<Qor_ThemeChangerPopupController> popup = Qor_ThemeChangerPopupController::Instance)
        popup->TryPurchaseWithAd(_category, _index);
}

void Qor_ThemeChangerPopupController::TryPurchaseWithAd(ThemeCategory category, int index) {
    const ThemeSkinData* skin = Qor_ThemeChangerThemeDatabase::GetThemeData(category, index);
    if (!skin || !IsUnlockedAtLevel(*skin)) return;
    // A skin that is already owned is equipped without an ad.
    if (Store::IsPurchased(category, index)) return Store::SaveSelectedThemeIndex(category, index);
    // Both must be set before WatchAds, which does nothing while the index is negative.
    _pendingRewardCategory = category;
    _pendingRewardIndex = index;
    WatchAds();
}

// One ad at a time: a second tap while one is on screen asks for none. An ad closed before it paid does not hold the
// next one back.
void Qor_ThemeChangerPopupController::WatchAds() {
    if ((_isRewardedAdInProgress && Qor_AdsMaster::IsShowingAds()) || _pendingRewardIndex < 0) return;
    _isRewardedAdInProgress = true;
    Qor_AdsMaster::ShowRewardedAd(
        *this, Call(*this, &Qor_ThemeChangerPopupController::OnRewardedAdResult), Qor_WatchAdTypes::BlockSkin);
}

void Qor_ThemeChangerPopupController::OnRewardedAdResult(bool shown) {
    // A shown ad changes nothing yet, since the skin is given in GiveAdWatchReward. If none was
    // shown, the wanted skin is forgotten.
    if (!shown) ClearPendingRewardState();
}

void Qor_ThemeChangerPopupController::GiveAdWatchReward() {
    _isRewardedAdInProgress = false;
    if (_pendingRewardIndex < 0) return;
    // Copied before the clearing, which resets both fields. Clearing first also means that a
    // second call finds -1 and gives nothing.
    const auto [category, index] = std::pair(_pendingRewardCategory, _pendingRewardIndex);
    ClearPendingRewardState();
    Store::MarkPurchased(category, index);
    Store::SaveSelectedThemeIndex(category, index);
}

void Qor_ThemeChangerPopupController::ClearPendingRewardState() {
    _isRewardedAdInProgress = false;
    _pendingRewardCategory = ThemeCategory::Wall;
    // -1 means that no skin is waiting for an ad. The index alone decides this, as Wall is also a
    // real category.
    _pendingRewardIndex = -1;
}

void Qor_ThemeChangerPopupController::OnDestroy() {
    // A newer popup may have taken the place already, and it must not be cleared by the older
    // one's end.
    if (Instance == this) Instance = nullptr;
}

void Qor_ThemeChangerPopupController::Awake() {
    Instance = this;
    Qor_MyDB::RewardTypeAmountChange.Add(*this, &Qor_ThemeChangerPopupController::RefreshCoins);
    SetTheme(0);
}

void Qor_ThemeChangerPopupController::ShowPopup() {
    // Brings the balance up to date before the popup appears.
    RefreshCoins();
    detector->SetActive(true);
}

void Qor_ThemeChangerPopupController::HidePopup() {
    detector->SetActive(false);
}

void Qor_ThemeChangerPopupController::SetTheme(int categoryIndex) {
    // Exactly the page with this number is shown. A number without a page, such as 2 with two
    // pages, hides them all.
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == categoryIndex);
}

void Qor_ThemeChangerPopupController::RefreshCoins() {
    coins->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}

}  // namespace dm
