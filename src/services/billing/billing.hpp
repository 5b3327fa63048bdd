#pragma once

#include <string>
#include <vector>

#include "base/ambient.hpp"
#include "base/task.hpp"

namespace dm {

struct StoreProduct {
    std::string id, title;
    double price = 0;
    /// As the player should see it, such as "$1.99".
    std::string priceText;
    /// ISO 4217.
    std::string currencyCode;
};

struct StoreOrder {
    std::string id, productId;
    /// The store's own text, which holds the quantity.
    std::string receipt;
};

/// How a purchase fails when the player backs out.
struct PurchaseCancelled : std::runtime_error {
    PurchaseCancelled() : std::runtime_error("The purchase was cancelled") {}
};

/// The in-app purchase store. It connects by itself once the device is online.
class Billing : public Ambient<Billing> {
public:
    virtual ~Billing() = default;

    virtual bool IsReady() const = 0;
    /// Null for an unknown product, and until the store is ready.
    virtual const StoreProduct* Find(const std::string& productId) const = 0;

    /// One at a time. The order is pending until `Confirm`.
    virtual Task<StoreOrder> Purchase(std::string productId) = 0;
    /// Paid for but not confirmed, in this run or an earlier one.
    virtual std::vector<StoreOrder> PendingOrders() const = 0;
    /// Call it in the frame that grants the goods: a kill then leaves both or neither.
    virtual void Confirm(const std::string& orderId) = 0;
};

}  // namespace dm
