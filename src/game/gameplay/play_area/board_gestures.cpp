/*
 * Reads the input every frame and turns it into zooming and panning of the boards. The wheel is
 * handled first, then either a pinch of the first two touches or a drag of a single one. A gesture
 * leaves behind a number of taps to ignore, which ConsumeSuppressedTap takes down one at a time.
 */
#include "game/gameplay/play_area/board_gestures.hpp"

#include <algorithm>

#include "base/changes.hpp"
#include "engine/input/input.hpp"
#include "game/gameplay/play_area/boards.hpp"

namespace dm {
namespace {

// Its steps act only on the input, which counts as a change by itself.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(BoardGestures));

constexpr float ZoomPerNotch = 0.08f;
/// In pixels; a shorter drag still counts as a tap.
constexpr float TapSlack = 12;

}  // namespace

void BoardGestures::Update() {
    const Input& input = Input::Get();
    if (input.Wheel() != 0 && boards->IsScreenPointInsideViewport(input.PointerPosition())) {
        boards->AdjustBoardZoom(input.Wheel() * ZoomPerNotch, input.PointerPosition());
        _suppressedTaps = 1;
    }

    const auto touches = input.Touches();
    if (touches.size() >= 2) return Pinch(touches[0], touches[1]);
    // Forgetting the start distance makes the next pinch measure itself afresh.
    _pinchStartDistance = 0;
    if (!touches.empty()) Drag(touches[0]);
}

bool BoardGestures::ConsumeSuppressedTap() {
    if (_suppressedTaps == 0) return false;
    --_suppressedTaps;
    return true;
}

void BoardGestures::OnDisable() {
    _pointerPressed = false;
    _suppressedTaps = 0;
    _pinchStartDistance = 0;
}

void BoardGestures::Pinch(const Touch& first, const Touch& second) {
    const float distance = glm::distance(first.position, second.position);
    // The first frame of a pinch only records its base, which also keeps the division below away
    // from zero.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began || _pinchStartDistance <= 0.001f) {
        _pinchStartDistance = distance;
        _pinchStartZoom = boards->Zoom();
    } else {
        // Measured from the start, so errors do not add up: fingers going from 200 to 300 pixels
        // apart at zoom 1.2 ask for 1.8.
        const float wanted = distance / _pinchStartDistance * _pinchStartZoom;
        boards->AdjustBoardZoom(wanted - boards->Zoom(), (first.position + second.position) / 2.f);
    }
    // The finger that remains after a pinch cannot pan until a new touch begins.
    _pointerPressed = false;
    // Each finger that is still down will end the pinch with a tap of its own.
    _suppressedTaps = static_cast<int>(std::ranges::count_if(
        Input::Get().Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; }));
}

void BoardGestures::Drag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _beganPoint = touch.position;
        _pointerPressed = true;
        // A count left over from the wheel or a pinch must not swallow the tap of this new touch.
        _suppressedTaps = 0;
    } else if (touch.phase == TouchPhase::Ended) {
        _pointerPressed = false;
    } else if (touch.phase == TouchPhase::Moved && _pointerPressed && boards->IsZoomedIn() &&
               boards->IsScreenPointInsideViewport(touch.position)) {
        boards->PanBoards(touch.delta);
        if (glm::distance(_beganPoint, touch.position) > TapSlack) _suppressedTaps = 1;
    }
}

}  // namespace dm
