#pragma once

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Text;

/// Seconds that the clock spends before the level's own, and the frost that shows them.
class FreezeTimer : public Component {
public:
    /// The frost over the screen, and the ice on the clock.
    std::vector<Ref<CanvasGroup>> frost;
    Ref<Node> _timeFreezeCounterRoot;
    Ref<Text> _timeFreezeCounterText;
    Ref<Image> _timeFreezeFillImage;
    /// When a freeze begins or ends.
    Event<> onChanged;

    bool IsFrozen() const { return _timeFreezeRemainingSeconds > 0; }
    /// Freezes do not add up: the longer one holds.
    void Freeze(int seconds);
    /// Spends one frozen second; false when there is none.
    bool TryConsumeTimeFreezeTick();
    void Thaw() { SetRemaining(0); }

    void Update() override;

private:
    void SetRemaining(int seconds);
    void FadeFrost(bool shown);

    int _timeFreezeRemainingSeconds = 0;
    float _timeFreezeTotalSecondsForUi = 0, _timeFreezeVisualRemainingSeconds = 0;
};

}  // namespace dm
