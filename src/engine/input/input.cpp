/*
 * Collects reports between frames and turns them into one fixed picture for each frame. Wheel,
 * keys and text are handed over whole, while touch reports are replayed in order until one has to
 * wait.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "base/changes.hpp"

namespace dm {

bool Input::WasPressed(Key key) const {
    return std::ranges::count(keys_, key) > 0;
}

void Input::BeginFrame() {
    // The pointer's handlers run while a touch lasts, and a touch that has ended still reaches them this frame.
    if (!queue_.empty() || !touches_.empty() || nextWheel_ != 0 || !nextKeys_.empty() || !nextTyped_.empty())
        Changes::Note();
    // Taking the values empties the collectors, so each input shows for one frame.
    wheel_ = std::exchange(nextWheel_, 0);
    keys_ = std::exchange(nextKeys_, {});
    typed_ = std::exchange(nextTyped_, {});

    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Resets the delta and clears last frame's `Began`, which lets a waiting move or release
    // through.
    for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position};
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
}

// For a press and release queued together, the press applies now and the release returns false. It
// stays at the front, so later reports, even of other fingers, wait behind it and keep their
// order.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
    } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    } else if (report.phase != TouchPhase::Began) {
        *touch = {report.id, report.phase, report.position, touch->delta + report.position - touch->position};
    }
    // Also reached by a move that belongs to no touch, so a hovering mouse updates the pointer.
    pointer_ = report.position;
    return true;
}

}  // namespace dm
