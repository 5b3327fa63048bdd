#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"

namespace dm {

namespace Qor_IronSourceCountryDetector {
/// Whether the stored country is one of the setting "IronSourceCountries".
bool IsIronSourceCountry();
}  // namespace Qor_IronSourceCountryDetector

/// Stands for the mediation network, which never has an ad.
class Qor_IronSourceAdsProvider : public Component {
public:
    static inline Ref<Qor_IronSourceAdsProvider> Instance;

    std::string FinalAppKey;

    /// Tells the player, and the analytics record.
    void RefuseRewardedAd(Qor_WatchAdTypes watchAdType) const;

    void Awake() override;
};

}  // namespace dm
