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

/// Asks for the banner when its node is enabled, and, with a delay, once more after that.
class Qor_BannerAdDisplay : public Component {
public:
    explicit Qor_BannerAdDisplay(
        BannedAdPopupTypes screen = BannedAdPopupTypes::Initial, std::optional<float> afterDelay = {})
        : screen_(screen), afterDelay(afterDelay) {}

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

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
