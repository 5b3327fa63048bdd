#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class ScrollView;

struct IScrollPositionMessagesReceiver {
    virtual ~IScrollPositionMessagesReceiver() = default;

    virtual void OnScrollStartPassed() = 0;
    virtual void OnScrollNormalPositionAchieved() = 0;
};

/// Tells the receiver on its node, once for each crossing, that a list has been pulled beyond its start or is back.
class ScrollPositionDetector : public Component {
public:
    Ref<ScrollView> targetScrollRect;
    float allowedHeightOffset = 100;

    void Awake() override;
    void Update() override;

private:
    Ref<IScrollPositionMessagesReceiver> scrollPositionMessagesReceiver;
    /// None before the first frame.
    std::optional<bool> beyondStart_;
};

}  // namespace dm
