#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
struct StoreOrder;

/// Takes a purchase from the tap to the goods. An order is confirmed in the frame in which it is delivered, and one
/// that a kill left open is delivered as soon as its seller is there again.
class Qor_IAP_PurchaseHelper : public Component {
public:
    static inline Ref<Qor_IAP_PurchaseHelper> Instance;

    /// Covers the screen while the store is being asked.
    Ref<Node> spawnedSpine;

    /// For as long as `owner` lives, `deliver` stores the goods of that product. An order waits while `isReady` says
    /// no.
    static void Sell(
        const Object& owner, const std::string& productId, Action deliver, std::function<bool()> isReady = {});
    /// Tells the player when the store cannot be asked, or the purchase fails.
    static void Buy(const std::string& productId);
    static bool PurchaseProcessOn();
    /// Of the order that is being delivered; 1 at any other time.
    static int PurchaseQuantity() { return Instance->quantity_; }

    void Awake() override { Instance = this; }
    void Start() override;

private:
    struct Seller {
        ObjectId owner;
        Action deliver;
        std::function<bool()> isReady;
    };

    Routine Purchase(std::string productId);
    void DeliverPendingOrders();
    void ProcessPurchaseQuantity(const StoreOrder& order);

    static inline std::map<std::string, Seller> sellers_;
    int quantity_ = 1;
};

class Qor_PurchaseUnsuccessfulPopupUI : public Component {
public:
    static inline Ref<Qor_PurchaseUnsuccessfulPopupUI> Instance;

    Ref<Qor_PopOnOffHelper> popUpDetector;
    Ref<Text> headerText, middleText;
    Ref<Node> NoInterNetImage, failImage;

    void OnOpenPopup();
    void OnClosePopUp();
    void OpenLiveSupport();

    void Awake() override { Instance = this; }
};

/// Shows a product's price in the first text on or below its node, as soon as the store knows it.
class Qor_SetInAppPrice : public Component {
public:
    explicit Qor_SetInAppPrice(std::string productId) : productId_(std::move(productId)) {}

    void OnEnable() override { StartRoutine(SetPriceText()); }

private:
    Routine SetPriceText();

    std::string productId_;
};

/// Guesses the player's country from the currency of the store's prices.
class Qor_GeoCountry : public Component {
public:
    void Start() override { StartRoutine(WaitForIAPInit()); }

private:
    Routine WaitForIAPInit();
};

}  // namespace dm
