#pragma once

#include <optional>
#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/ads/ads_master.hpp"

namespace dm {

class Canvas;

/// Sets the anchors of its rectangles to the screen, or its safe area, and while the banner shows keeps 7 % of the
/// screen's height free for it, scaling its node, or its canvas, as it says. It also takes away a banner that is
/// still meant to show when it may no longer.
class Qor_BannerAdMarginSpace : public Component {
public:
    static constexpr float BannerShare = 0.07f;

    /// Its own node, from when it wakes.
    std::vector<Ref<Node>> registeredTransforms;
    /// While the banner shows, unless a display is read.
    Vec2 scaleObject{1, 1};
    BannerAdPoss bannerAdPoss = BannerAdPoss::Bottom;
    /// Scales the canvas above rather than its own node.
    bool IsCanvasScaler = false;
    bool IsSafeArea = false;
    /// Takes the position and scale from the first banner display below it.
    bool isCheckBannerAdDisplay = false;
    /// Applies anchors that reach beyond the screen too.
    bool ReverseMargin = false;
    /// Also registers every root canvas as it is enabled, but for the system's own.
    bool registersRootCanvases = false;
    /// In pixels, at the last refresh.
    float ScreenWidth = 0, ScreenHeight = 0;

    void Refresh();
    void Test() { Refresh(); }
    /// The reference resolution that draws a canvas at this scale.
    static Vec2 GetCanvasScaler(float scaleX, float scaleY);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyScale(Vec2 scale);
    void ApplyAnchors(Node& rect) const;
    void Register(Canvas& root);

    Vec2 anchorMin_{0, 0}, anchorMax_{1, 1};
    bool anchored_ = false;
};

/// Places a world object for a game with the banner or one without ads, once, when it starts.
class Qor_BannerWorldObjectMarginSpace : public Component {
public:
    Ref<Node> transformObject;
    Vec2 showBannerPos{0, 0}, hideBannerPos{0, 0};
    Vec2 showBannerScale{0.8f, 0.8f}, hideBannerScale{1, 1};

    void Start() override;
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
