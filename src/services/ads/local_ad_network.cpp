#include "services/ads/local_ad_network.hpp"

#include "services/ads/house_ads.hpp"
#include "services/later.hpp"
#include "services/sheets/sheet.hpp"

namespace dm {

Task<> LocalAdNetwork::Initialize() {
    return Later();
}

Task<std::shared_ptr<FullScreenAd>> LocalAdNetwork::Load(FullScreenAd::Format format, std::string unitId) {
    co_return MakeHouseAd(format, co_await Request(unitId));
}

std::shared_ptr<BannerAd> LocalAdNetwork::CreateBanner(std::string unitId, Vec2 place) {
    return MakeHouseBanner(place, [this, unitId] { return Request(unitId); });
}

Task<> LocalAdNetwork::OpenInspector() {
    co_await sheets::Ask({.picture = "noto/magnifying-glass-tilted-left",
        .title = "Ad inspector",
        .message = fmt::format("Ads served: {}\nLast unit: {}\nTest devices: {}", served_,
            requests_.empty() ? "none" : requests_.back(), testDevices_.size()),
        .accept = "Close"});
}

Task<int> LocalAdNetwork::Request(std::string unitId) {
    constexpr size_t RequestsKept = 100;
    if (requests_.size() == RequestsKept) requests_.erase(requests_.begin());
    requests_.push_back(unitId);
    co_await Reach("ad.load", "The ad network");
    if (unitId.empty()) throw std::runtime_error("The ad unit id is empty");
    co_return served_++;
}

}  // namespace dm
