#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "base/ambient.hpp"
#include "base/math.hpp"

namespace dm {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Copy };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels.
    Vec2 position, delta;
};

/// What the player is doing in this frame. The mouse is touch 0.
class Input : public Ambient<Input> {
public:
    /// While false, only the first finger down raises pointer events; `Touches` always has them all.
    bool multiTouchEnabled = true;

    std::span<const Touch> Touches() const { return touches_; }
    /// Where the mouse or a finger was last seen.
    Vec2 PointerPosition() const { return pointer_; }
    /// Notches, positive away from the player.
    float Wheel() const { return wheel_; }
    bool WasPressed(Key key) const;
    std::span<const Key> Keys() const { return keys_; }
    const std::string& TypedText() const { return typed_; }

    // From the window or the driver. A touch changes phase at most once a frame, so the quickest tap is still seen.

    void Press(int id, Vec2 position) { queue_.push_back({id, TouchPhase::Began, position}); }
    void Move(int id, Vec2 position) { queue_.push_back({id, TouchPhase::Moved, position}); }
    void Release(int id, Vec2 position) { queue_.push_back({id, TouchPhase::Ended, position}); }
    void TurnWheel(float notches) { nextWheel_ += notches; }
    void PressKey(Key key) { nextKeys_.push_back(key); }
    void Type(std::string_view text) { nextTyped_ += text; }

    void BeginFrame();

private:
    /// False when it must wait for the next frame.
    bool Apply(const Touch& report);

    std::deque<Touch> queue_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    float wheel_ = 0, nextWheel_ = 0;
    std::vector<Key> keys_, nextKeys_;
    std::string typed_, nextTyped_;
};

}  // namespace dm
