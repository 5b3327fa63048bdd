#pragma once

#include <optional>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"

namespace dm {

/// Keeps every canvas of the game clear of the banner while that shows, and takes away a banner that may no longer.
/// There is one, for the whole run, so that no screen has to think of the banner.
class Qor_BannerAdMarginSpace : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void Refresh();
};

/// Asks for the banner when its node is enabled and whenever its base opens as a popup, and, with a delay, once
/// more after it is enabled.
class Qor_BannerAdDisplay : public Component {
public:
    explicit Qor_BannerAdDisplay(
        BannedAdPopupTypes screen = BannedAdPopupTypes::Initial, std::optional<float> afterDelay = {})
        : screen_(screen), afterDelay(afterDelay) {}

    /// The popup whose opening asks again; its own node unless set.
    Ref<Node> myBase;
    /// What a margin space that reads this display assumes while the banner shows.
    BannerAdPoss bannerAdType = BannerAdPoss::Bottom;
    Vec2 scaleAfterBannerShow{0.9f, 0.9f};

    /// Unless the start banner is already meant to show.
    void ShowBannerAd();
    void CheckCurrentPanel(int popupId);
    /// The position as the network numbers it.
    int GetAdPostition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    BannedAdPopupTypes screen_;
    std::optional<float> afterDelay;
};

/// Lifts its node by `margin` once the banner has shown.
class Qor_BannedAdArea : public Component {
public:
    float margin = 10;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveUpward(bool shown);

    bool lifted_ = false;
};

}  // namespace dm
