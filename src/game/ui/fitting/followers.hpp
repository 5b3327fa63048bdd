#pragma once

#include <optional>

#include "base/event.hpp"
#include "base/math.hpp"
#include "engine/scene/component.hpp"

/// Components that take their node's place or size from another node. Without a target they do nothing.
namespace dm {

class Slider;

/// Keeps to its target's place, after every frame's updates.
class Qor_ContentFollower : public Component {
public:
    enum class FollowerType { ANCHORED_POSITION_FOLLOWER, WORLD_POSITION_FOLLOWER };

    Ref<Node> targetRectTransform;
    FollowerType followerType = FollowerType::WORLD_POSITION_FOLLOWER;
    /// In the units of that kind of position.
    Vec2 offset{0};

    void UpdateContentFollower();
    /// Makes every enabled follower catch up now.
    static void RaiseOnUpdateContentFollower() { onUpdateContentFollower(); }

    void OnEnable() override { onUpdateContentFollower.Add(*this, &Qor_ContentFollower::UpdateContentFollower); }
    void OnDisable() override { onUpdateContentFollower.RemoveAll(*this); }
    void LateUpdate() override { UpdateContentFollower(); }

private:
    static inline Event<> onUpdateContentFollower;
};

using Qor_ContentTransformFollower = Qor_ContentFollower;

/// Takes its target's width, height or both, with a margin and within limits.
class Qor_ContentSizeFollower : public Component {
public:
    struct Rule {
        float extra = 0, min = 0, max = 1e6f;
    };

    Ref<Node> targetRectTransform;
    /// An axis with no rule is left alone.
    std::optional<Rule> width, height;
    /// Follows every frame, and not only when asked.
    bool isUpdate = false;

    /// Follows even if the target has not changed.
    void OnRefresh();
    /// Asks every enabled follower.
    static void RaiseOnSizeChange() { onSizeChange(); }

    void OnEnable() override { onSizeChange.Add(*this, &Qor_ContentSizeFollower::ContentSizeFollower_onSizeChange); }
    void OnDisable() override { onSizeChange.RemoveAll(*this); }
    void Update() override;

private:
    void ContentSizeFollower_onSizeChange();

    static inline Event<> onSizeChange;
    Vec2 lastSavedSizeDelta{0};
};

/// Takes its target's height when asked.
class Qor_ContentHeightSetter : public Component {
public:
    Ref<Node> targetRectTransform;
    float heightOffset = 0;

    void OnSetObjectHeight();
};

/// Spans a fill across its parent up to a slider's share, or with `isInvert` from there on, as for a bar that fills
/// from the right. Only the horizontal anchors move.
class Qor_SizeDeltaFollower : public Component {
public:
    Ref<Slider> targetSlider;
    bool isInvert = false;
    /// Its own node, unless set.
    Ref<Node> myRect;

    void Awake() override;
    void Update() override;
};

}  // namespace dm
