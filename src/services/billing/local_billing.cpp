#include "services/billing/local_billing.hpp"

#include <nlohmann/json.hpp>

#include "base/parse.hpp"
#include "engine/assets/data.hpp"
#include "services/device/device.hpp"
#include "services/later.hpp"
#include "services/settings.hpp"
#include "services/sheets/sheet.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr char LedgerKey[] = "device.storeOrders";

struct Catalogue {
    struct Currency {
        std::string symbol;
        double perDollar = 1;
        DM_RECORD(symbol, perDollar);
    };
    struct Item {
        std::string id, title;
        double dollars = 0;
        DM_RECORD(id, title, dollars);
    };

    std::map<std::string, Currency> currencies;
    std::vector<Item> products;
    DM_RECORD(currencies, products);
};

struct Ledger {
    struct Line {
        std::string id, productId;
        int quantity = 1;
        DM_RECORD(id, productId, quantity);
    };

    int64_t ordersTaken = 0;
    std::vector<Line> pending;
    DM_RECORD(ordersTaken, pending);

    static Ledger Load() {
        return FromJson<Ledger>(KeyValueStore::Get().ValueOr<std::string>(LedgerKey, "{}")).value_or(Ledger());
    }
    void Save() const { KeyValueStore::Get().Set(LedgerKey, ToJson(*this)); }
};

// As a phone's store does, the receipt holds its payload as text, and the payload holds the purchase as text.
StoreOrder OrderOf(const Ledger::Line& line) {
    const Json purchase = {{"quantity", line.quantity}, {"orderId", line.id}, {"productId", line.productId}};
    const Json payload = {{"json", purchase.dump()}};
    const Json receipt = {{"Payload", payload.dump()}, {"Store", "TestStore"}, {"TransactionID", line.id}};
    return {line.id, line.productId, receipt.dump()};
}

}  // namespace

LocalBilling::LocalBilling() {
    const Catalogue catalogue = LoadData<Catalogue>("store_catalogue");
    std::string code = Setting("StoreCurrency");
    if (!catalogue.currencies.contains(code)) {
        LogError("The store has no prices in {}", code);
        code = "USD";
    }
    const Catalogue::Currency& currency = catalogue.currencies.at(code);
    for (const Catalogue::Item& item : catalogue.products) {
        const double price = item.dollars * currency.perDollar;
        products_.push_back({item.id, item.title, price, fmt::format("{}{:.2f}", currency.symbol, price), code});
    }
}

const StoreProduct* LocalBilling::Find(const std::string& productId) const {
    const auto found = std::ranges::find(products_, productId, &StoreProduct::id);
    return ready_ && found != products_.end() ? &*found : nullptr;
}

Task<StoreOrder> LocalBilling::Purchase(std::string productId) {
    co_await Reach("purchase", "The store");
    const StoreProduct* product = Find(productId);
    if (!product) throw std::runtime_error("The store does not sell " + productId);
    if (std::exchange(sheetOpen_, true)) throw std::runtime_error("Another purchase is under way");

    const int quantity = std::max(1, ParseInt(Setting("StorePurchaseQuantity")).value_or(1));
    const std::string price = quantity == 1 ? product->priceText : fmt::format("{} x {}", quantity, product->priceText);
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/shopping-bags",
        .title = product->title,
        .message = price + "\nThis is a test order. You will not be charged.",
        .accept = "Buy",
        .decline = "Cancel"});
    sheetOpen_ = false;
    if (!answer.accepted) throw PurchaseCancelled();
    if (!Device::Get().IsOnline()) throw std::runtime_error("The connection to the store was lost");

    Ledger ledger = Ledger::Load();
    ledger.pending.push_back({fmt::format("TEST.{:06}", ++ledger.ordersTaken), productId, quantity});
    ledger.Save();
    co_return OrderOf(ledger.pending.back());
}

std::vector<StoreOrder> LocalBilling::PendingOrders() const {
    std::vector<StoreOrder> orders;
    for (const Ledger::Line& line : Ledger::Load().pending) orders.push_back(OrderOf(line));
    return orders;
}

void LocalBilling::Confirm(const std::string& orderId) {
    Ledger ledger = Ledger::Load();
    if (std::erase_if(ledger.pending, [&](const Ledger::Line& line) { return line.id == orderId; })) ledger.Save();
}

void LocalBilling::Update() {
    ready_ = ready_ || Device::Get().IsOnline();
}

}  // namespace dm
