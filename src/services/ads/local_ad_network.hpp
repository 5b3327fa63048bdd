#pragma once

#include "services/ads/ad_network.hpp"

namespace dm {

/// Serves house ads for any unit id but the empty one.
class LocalAdNetwork final : public AdNetwork, public Object {
public:
    void SetTestDevices(std::vector<std::string> deviceIds) override { testDevices_ = std::move(deviceIds); }
    Task<> Initialize() override;
    Task<std::shared_ptr<FullScreenAd>> Load(FullScreenAd::Format format, std::string unitId) override;
    std::shared_ptr<BannerAd> CreateBanner(std::string unitId, Vec2 place) override;
    Task<> OpenInspector() override;

    /// The unit id of every full-screen ad and banner asked for, oldest first; at most the last hundred.
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    /// Fails as a load does. The result picks the house ad.
    Task<int> Request(std::string unitId);

    std::vector<std::string> testDevices_, requests_;
    int served_ = 0;
};

}  // namespace dm
