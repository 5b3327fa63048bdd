#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

/// After a level was given up, the next one opens with an offer of extra time for an ad.
class Qor_LevelStartExtraMovePopup : public Component {
public:
    static constexpr int Seconds = 60;
    static inline Ref<Qor_LevelStartExtraMovePopup> Instance;

    Ref<Node> root, _rectTransform;
    Ref<CanvasGroup> bg;
    /// Runs once when the offer closes without a reward.
    Action CloseAction;

    void Show();
    void Hide();
    void WatchAds();
    void GiveAdWatchReward();

    void Awake() override { Instance = this; }
    void Start() override;

private:
    Tween Slide(float y, Ease ease, float backdropAlpha);
    void HoldTheClock(bool hold);

    Tween motion_;
    bool holdsTheClock_ = false;
};

}  // namespace dm
