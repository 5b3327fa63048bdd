#pragma once

#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_PopOnOffHelper;
namespace kit {
class Progress;
}

/// Shows one of two looks on a watch-ad button, by whether an ad is ready. Either may be none.
class Qor_RewardedAdLoadController : public Component {
public:
    Ref<Node> LoadingObject, AdObject;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckAdCallback(bool loaded);
};

/// A chest for every ad watched, and a larger one for every fifth.
class Qor_FreeRewardWatchAdLogic : public Component, public Qor_IAdRewardProvider {
public:
    static constexpr int AdsInCycle = 5;

    Rewards m_rewards, m_finalReward;
    Ref<kit::Progress> m_pogress;
    Ref<Qor_PopOnOffHelper> detector;

    void Open();
    void Close();
    void WatchAds() override;
    void GiveAdWatchReward() override;
};

/// A watch-ad button that is offered until it has paid once.
class Qor_MovesWatchAdd : public Component, public Qor_IAdRewardProvider {
public:
    Ref<Node> adButton;
    Event<> onRewarded;

    void ShowAd();
    void HideAd();
    void WatchAds() override;
    void GiveAdWatchReward() override;

private:
    bool isWatchAd = false;
};

}  // namespace dm
