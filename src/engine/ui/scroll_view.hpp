#pragma once

#include <optional>

#include "base/event.hpp"
#include "engine/input/pointer.hpp"

namespace dm {

/// Moves `content` along one axis behind its node. A drag along the other axis is left to a view further out.
/// The content hangs from the node's top, or its left; clipping is a `ClipMask`'s job.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(static_cast<int>(axis)) {}

    Ref<Node> content;
    /// While false, the player cannot move it.
    bool interactable = true;
    /// Also raised, by the next frame, when other code moves the content.
    Event<> onScrolled;
    Event<> onBeginDrag, onEndDrag;

    /// How much of the content lies before the node's edge.
    float Offset() const;
    float MaxOffset() const;
    float ViewLength() const;
    /// 0 at the start of the content, 1 at its end.
    float Progress() const { return InverseLerp(0, MaxOffset(), Offset()); }
    bool IsDragging() const { return dragOffset_.has_value(); }
    /// Where the content comes to rest: a glide's goal, or the end of a flick's run; its offset while a finger holds
    /// it or it stays.
    float Destination() const;

    /// Both stop any movement, and stay within the content, which may have been filled a moment ago.
    void JumpTo(float offset);
    void GlideTo(float offset);
    void StopMovement();
    /// Keeps the content within its ends, which may have moved, and lets any glide or flick go on.
    void StayWithin();

    bool CatchPress() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(float notches) override;
    void Update() override;
    void OnDisable() override;

protected:
    float Velocity() const { return velocity_; }
    void SetOffset(float offset);

private:
    float Clamped(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }
    float Sign() const { return axis_ == 0 ? -1 : 1; }

    int axis_;
    /// Where the finger would have the content, were there no ends.
    std::optional<float> dragOffset_;
    std::optional<float> goal_;
    float velocity_ = 0, lastOffset_ = 0, announcedOffset_ = 0;
};

/// A horizontal scroll view that comes to rest on pages as wide as itself.
class Pager : public ScrollView {
public:
    Pager() : ScrollView(Axis::Horizontal) {}

    Event<int> onPageChanged;

    int Page() const { return page_; }
    void GoToPage(int page, bool glide = true);

    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float) override { return false; }
    void OnLayoutChanged() override;

private:
    int page_ = 0;
    float pageWidth_ = 0;
};

}  // namespace dm
