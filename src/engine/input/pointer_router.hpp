#pragma once

#include <vector>

#include "base/ambient.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/draw_order.hpp"

namespace dm {

struct Touch;

/// Turns the frame's touches into pointer events.
class PointerRouter : public Ambient<PointerRouter> {
public:
    /// The node whose `PressHandler`s would hear a press at that screen point, if any.
    static Ref<Node> PressTargetAt(Vec2 point, const std::vector<DrawItem>& order = CollectDrawOrder());
    /// Whether a finger presses `node` or a node below it.
    bool Holds(const Node& node) const;
    /// Ends the presses on `node` and below without a click, as when it comes to show something else.
    void LetGo(const Node& node);

    void Update();

private:
    struct Gesture {
        PointerEvent event;
        Ref<Node> hit, pressed;
        Ref<DragHandler> dragged;
        bool dragOffered = false;
    };

    void Begin(const Touch& touch);
    void Move(Gesture& gesture);
    void End(Gesture& gesture, bool mayClick);
    void DropLostGestures();

    std::vector<Gesture> gestures_;
};

}  // namespace dm
