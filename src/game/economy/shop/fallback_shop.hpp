#pragma once

#include "game/economy/shop/shop.hpp"

namespace dm {

/// The plainer shop, for a scene that has none: it opens by itself, on the short list, and pauses nothing.
class ShopPanelController : public Qor_ShopController {
public:
    void Start() override;

private:
    void OnOpenChanged(bool open) override;
};

/// Brings a shop up in any scene, for when an ad could not be shown. It lasts for the whole run.
class Qor_ShowOfferPacks : public Component {
public:
    static inline Ref<Qor_ShowOfferPacks> instance;

    /// Holds a `ShopPanelController`.
    Template ShopTabPrefab;

    /// Opens the scene's shop, or one of its own that lives until it is closed.
    void ShowShopOnAdFail();
    /// Of a shop of its own.
    bool IsActiveOnScreen() const { return spawnedShop && spawnedShop->IsOpen(); }

    void Awake() override { instance = this; }

private:
    Routine DestroyOnceClosed();

    Ref<Qor_ShopController> spawnedShop;
};

}  // namespace dm
