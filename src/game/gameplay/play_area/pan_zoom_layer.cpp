/*
 * Turns touches into the scale and position of a layer. Update sends two fingers to Pinch and one
 * finger to a plain pan. Both end in ApplyAnchoredPosition, which holds the position within limits
 * that depend on the current scale.
 */
#include "game/gameplay/play_area/pan_zoom_layer.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/view.hpp"

namespace dm {
namespace {

/// The movement of a slower frame would make the layer jump.
constexpr float LongestFrame = 1 / 55.f;
constexpr float LeastPanScale = 1.05f;

}  // namespace

void Qor_PanZoomLayer::Awake() {
    Node& node = GetNode();
    if (const auto image = node.Get<Image>()) image->SetAlpha(0);
    // With opposite corners as anchors and the pivot at the bottom left, scaling grows the layer
    // up and to the right, as the limits in ApplyAnchoredPosition expect.
    node.SetAnchors(Place::BottomLeft, Place::TopRight);
    node.SetPivot(Place::BottomLeft);
    node.SetOffsets({}, {});
}

void Qor_PanZoomLayer::Update() {
    const auto touches = Input::Get().Touches();
    if (IsHolding || Time::Delta() > LongestFrame || touches.empty()) return;
    if (touches.size() >= 2) return Pinch(touches[0], touches[1]);
    if (GetNode().Scale().x > LeastPanScale && touches[0].phase == TouchPhase::Moved)
        ApplyAnchoredPosition(GetNode().AnchoredPosition() + touches[0].delta);
}

void Qor_PanZoomLayer::Pinch(const Touch& first, const Touch& second) {
    // Taking off the deltas gives the earlier finger distance. Fingers that go from 100 to 120
    // apart turn scale 1 into 1.2.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    if (before < 0.01f) return;

    Node& node = GetNode();
    const float old = node.Scale().x, scale = Limited(glm::distance(first.position, second.position) / before * old);
    node.SetScale(scale);
    const Vec2 middle = node.ToLocal(Camera::ScreenToWorld((first.position + second.position) / 2.f));
    ApplyAnchoredPosition(node.AnchoredPosition() - (scale - old) * middle + (first.delta + second.delta) / 2.f);
}

void Qor_PanZoomLayer::ApplyScale(float scale) {
    GetNode().SetScale(Limited(scale));
    // The limits move with the scale, so the old position has to be checked again.
    ApplyAnchoredPosition(GetNode().AnchoredPosition());
}

void Qor_PanZoomLayer::ApplyAnchoredPosition(Vec2 position) {
    Node& node = GetNode();
    if (_panBoundsRect != Rect()) {
        // For a width of 1000 and bounds from -1000 to 0, scale 1.5 allows x from -500 to 0, while
        // scale 1 allows only 0.
        const Vec2 low = node.Scale().x * _panBoundsRect.min + node.Size(), high = node.Scale().x * _panBoundsRect.max;
        position.x = position.x > high.x ? high.x : std::max(position.x, low.x);
        position.y = position.y < low.y ? low.y : std::min(position.y, high.y);
    }
    node.SetAnchoredPosition(position);
}

}  // namespace dm
