#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_FreePackController;
class Qor_PopOnOffHelper;

/// The full-screen shop. A level waits while it is open.
class Qor_ShopController : public Component {
public:
    static inline Ref<Qor_ShopController> instance;

    Ref<Qor_PopOnOffHelper> panel;
    /// The column of cards.
    Ref<Node> contetHolder;
    /// The cards that only the short list has, and those that only the full list has.
    std::vector<Ref<Node>> BeforeSeeMore, AfterSeeMore;
    Ref<Node> BackpackIconTransform;
    Ref<Qor_FreePackController> freePack;

    bool IsOpen() const;
    void OpenShopTab(bool value);
    void CloseBtnClicked();
    void SeeMoreOffers();
    /// Offers the free coins a moment later, unless the backpack is open.
    void HandleShowFreeCoinPack();
    void OpenBoosterBackPack();
    /// For another feature's card, which that feature hides or destroys when it is no longer wanted.
    Node& AddGameObjectToView(View&& card, int index);
    /// Hides such a card, which the feature may show again.
    void RemoveGameObjectFromView(Node& card);
    static void ShowPurchaseFailedToast();

    void Awake() override;
    void Start() override;

protected:
    void ShowFullList(bool full);

private:
    virtual void OnOpenChanged(bool open);
    void PopCardsIn();
};

/// Coins for watching an ad.
class Qor_FreePackController : public Component {
public:
    static constexpr int Coins = 100;

    Ref<Qor_PopOnOffHelper> freePackPanelDetetor;

    void OpenFreePackPanel();
    void CloseFreePackPanel();
    void WatchAds();

private:
    void GiveAdWatchReward();
};

}  // namespace dm
