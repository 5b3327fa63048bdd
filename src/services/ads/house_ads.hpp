#pragma once

#include "services/ads/ad_network.hpp"

namespace dm {

/// `number` picks one of the house's pitches.
std::shared_ptr<FullScreenAd> MakeHouseAd(FullScreenAd::Format format, int number);
/// Each load calls `request` for the number of its pitch.
std::shared_ptr<BannerAd> MakeHouseBanner(Vec2 place, std::function<Task<int>()> request);

}  // namespace dm
