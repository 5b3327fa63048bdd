#pragma once

#include <vector>

#include "game/ads/ads_master.hpp"
#include "game/gameplay/skins/skins.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;

/// One skin in the popup.
class Qor_ThemeChangerSkinSlot : public Component {
public:
    Qor_ThemeChangerSkinSlot(ThemeCategory category, int index) : _category(category), _index(index) {}

    Ref<Node> selectionOutline, lockedOverlay, buyButton, watchAdButton, useLabel;

    const ThemeSkinData& Skin() const { return *Qor_ThemeChangerThemeDatabase::GetThemeData(_category, _index); }

    /// Equips a skin that is owned or free.
    void OnButtonClicked();
    void OnBuyClicked();
    void OnWatchAdClicked();

    void OnEnable() override;

private:
    bool IsUnlocked() const;
    bool IsOwned() const { return Qor_ThemeChangerSelectionStore::IsPurchased(_category, _index); }
    /// Says so when it is.
    bool RefuseIfLocked() const;
    void OwnAndEquip();
    void Refresh();

    ThemeCategory _category;
    int _index;
};

/// The walls and the shelves, on a tab each.
class Qor_ThemeChangerPopupController : public Component, public Qor_IAdRewardProvider {
public:
    static inline Ref<Qor_ThemeChangerPopupController> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    /// In the order of `ThemeCategory`.
    std::vector<Ref<Node>> pages;
    Ref<Text> coins;

    void ShowPopup();
    void HidePopup();
    void SetTheme(int categoryIndex);
    /// Owns and equips the skin once the ad has paid.
    void TryPurchaseWithAd(ThemeCategory category, int index);

    void WatchAds() override;
    void GiveAdWatchReward() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshCoins();
    void OnRewardedAdResult(bool shown);
    void ClearPendingRewardState();

    bool _isRewardedAdInProgress = false;
    /// The skin that the ad under way is for; -1 when none.
    ThemeCategory _pendingRewardCategory = ThemeCategory::Wall;
    int _pendingRewardIndex = -1;
};

}  // namespace dm
