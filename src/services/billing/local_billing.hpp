#pragma once

#include "services/billing/billing.hpp"

namespace dm {

/// Sells what assets/data/store_catalogue.json lists, through a sheet that charges nothing. Pending orders are kept
/// in the device's store.
class LocalBilling final : public Billing, public Object {
public:
    LocalBilling();

    bool IsReady() const override { return ready_; }
    const StoreProduct* Find(const std::string& productId) const override;
    Task<StoreOrder> Purchase(std::string productId) override;
    std::vector<StoreOrder> PendingOrders() const override;
    void Confirm(const std::string& orderId) override;

    void Update();

private:
    std::vector<StoreProduct> products_;
    bool ready_ = false, sheetOpen_ = false;
};

}  // namespace dm
