/*
 * Turns touches into presses, clicks, drags and wheel turns on the nodes beneath them. A touch
 * that begins opens a gesture, which remembers the node that was hit and the node that was
 * pressed; later frames update that gesture until the touch ends. Once a drag handler takes the
 * gesture, the press is released, so it can no longer click.
 */
#include "engine/input/pointer_router.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace dm {
namespace {

/// In canvas units.
constexpr float DragThreshold = 20;

// Only the frontmost hit counts: if it is not interactable, the result is null and nothing behind
// it is tried.
Node* FrontNodeAt(Vec2 point, const std::vector<DrawItem>& order = CollectDrawOrder()) {
    const auto hits = RaycastAll(point, order);
    return !hits.empty() && hits.front().state.interactable ? &hits.front().drawable->GetNode() : nullptr;
}

/// The first enabled handler from `node` upwards that `accepts`.
template <class Handler, class Accepts>
Component* Bubble(Node* node, Accepts accepts) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            // `accepts` may act as well as answer, as with `OnWheel`, so it is called last, and no
            // further handler is asked after the first that says yes.
            if (handler && component->IsActiveAndEnabled() && accepts(*handler)) return component.get();
        }
    }
    return nullptr;
}

// Gives the node and not the component, because `Tell` then informs every enabled press handler on
// it.
Node* PressTargetOf(Node* hit) {
    const Component* handler = Bubble<PressHandler>(hit, [](PressHandler&) { return true; });
    return handler ? &handler->GetNode() : nullptr;
}

// A handler may destroy the node or change its components, so the node and the count are checked
// again on each turn, and the loop goes by index because an iterator could become invalid.
void Tell(Ref<Node> node, void (PressHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        auto* handler = dynamic_cast<PressHandler*>(component);
        if (handler && component->IsActiveAndEnabled()) Attempt("", [&] { (handler->*step)(event); });
    }
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const {
    return Camera::ScreenToWorld(position);
}

Vec2 PointerEvent::DeltaIn(const Node& node) const {
    // Inverts the whole way from node to screen: where a node's unit covers 2 pixels, a motion of
    // 10 pixels is 5 units.
    return (Camera::WorldToScreen() * node.LocalToWorld()).Inverse().Vector(delta);
}

Rect HitArea::Bounds() const {
    const Rect rect = Drawable::Bounds();
    // Each axis grows by itself around the centre: a rectangle of 50 by 100 with a least size of
    // 80 by 80 becomes 80 by 100.
    return Rect::FromCenter(rect.Center(), glm::max(rect.Size(), leastSize));
}

Ref<Node> PointerRouter::PressTargetAt(Vec2 point, const std::vector<DrawItem>& order) {
    return PressTargetOf(FrontNodeAt(point, order));
}

bool PointerRouter::Holds(const Node& node) const {
    return std::ranges::any_of(
        gestures_, [&](const Gesture& gesture) { return gesture.pressed && gesture.pressed->IsChildOf(node); });
}

void PointerRouter::LetGo(const Node& node) {
    for (Gesture& gesture : gestures_) {
        // The press is emptied before the handlers hear of it, so the end of the touch brings
        // neither a second `OnPointerUp` nor a click. The gesture itself stays and may still
        // become a drag.
        if (gesture.pressed && gesture.pressed->IsChildOf(node))
            Tell(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
    }
}

// A touch can end unseen, while the game is suspended.
void PointerRouter::DropLostGestures() {
    const auto touches = Input::Get().Touches();
    std::erase_if(gestures_, [&](Gesture& gesture) {
        const auto touch = std::ranges::find(touches, gesture.event.id, &Touch::id);
        // A gesture is opened in the frame in which its touch begins, so an existing one whose
        // touch is at `Began` belongs to an earlier touch with the same id. It ends without a
        // click.
        const bool lost = touch == touches.end() || touch->phase == TouchPhase::Began;
        if (lost) Attempt("", [&] { End(gesture, false); });
        return lost;
    });
}

void PointerRouter::Update() {
    // Has to come first, or a new touch that reuses an id would continue the old gesture instead
    // of opening its own.
    DropLostGestures();
    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches()) {
        const auto gesture = std::ranges::find(gestures_, touch.id, [](const Gesture& each) { return each.event.id; });
        if (gesture == gestures_.end()) {
            // `Began` lasts a single frame, so a second finger that is turned away here stays
            // without a gesture until it is lifted.
            if (touch.phase == TouchPhase::Began && (input.multiTouchEnabled || gestures_.empty())) Begin(touch);
            continue;
        }
        gesture->event.position = touch.position;
        gesture->event.delta = touch.delta;
        // Runs for an ending touch too, so the last stretch of motion reaches the drag before
        // `OnEndDrag`.
        if (touch.delta != Vec2()) Attempt("", [&] { Move(*gesture); });
        if (touch.phase != TouchPhase::Ended) continue;
        Attempt("", [&] { End(*gesture, true); });
        gestures_.erase(gesture);
    }

    if (input.Wheel() == 0) return;
    Bubble<WheelHandler>(
        FrontNodeAt(input.PointerPosition()), [&](WheelHandler& handler) { return handler.OnWheel(input.Wheel()); });
}

void PointerRouter::Begin(const Touch& touch) {
    Node* hit = FrontNodeAt(touch.position);
    // A caught press leaves the gesture without a pressed node but keeps the hit, from which a
    // drag can still be offered.
    const bool caught = Bubble<DragHandler>(hit, [](DragHandler& handler) { return handler.CatchPress(); });
    const Gesture& gesture = gestures_.emplace_back(
        Gesture{{touch.id, touch.position, {}, touch.position}, hit, caught ? nullptr : PressTargetOf(hit)});
    Tell(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
}

void PointerRouter::Move(Gesture& gesture) {
    const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
    // The threshold is converted to pixels: at a scale factor of 1.5, the pointer must travel more
    // than 30.
    if (!gesture.dragOffered && glm::length(travel) > DragThreshold * Canvas::ScaleFactor()) {
        // Set before anyone is asked, so a gesture is offered as a drag once. If all decline, the
        // press goes on and can still click.
        gesture.dragOffered = true;
        Component* taker =
            Bubble<DragHandler>(gesture.hit.Get(), [&](DragHandler& handler) { return handler.AcceptsDrag(travel); });
        if (!taker) return;
        gesture.dragged = dynamic_cast<DragHandler*>(taker);
        // The press ends before the drag begins, and emptying it is what rules out a click in
        // `End`.
        Tell(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
        if (gesture.dragged) gesture.dragged->OnBeginDrag(gesture.event);
    }
    // The frame that begins a drag also delivers its first `OnDrag`.
    if (gesture.dragged) gesture.dragged->OnDrag(gesture.event);
}

void PointerRouter::End(Gesture& gesture, bool mayClick) {
    // Decided before `OnPointerUp`, whose handlers may change what lies under the pointer. The
    // target is looked up afresh, so a release over another node is no click.
    const bool clicked = mayClick && gesture.pressed && PressTargetAt(gesture.event.position) == gesture.pressed;
    Tell(gesture.pressed, &PressHandler::OnPointerUp, gesture.event);
    if (clicked) Tell(gesture.pressed, &PressHandler::OnPointerClick, gesture.event);
    if (gesture.dragged) gesture.dragged->OnEndDrag(gesture.event);
}

}  // namespace dm
