#pragma once

#include <chrono>

namespace dm {

class Game;

/// The program's frames. Each runs the game and draws it, no faster than a display shows them. While the device is in
/// the background nothing is drawn, and a frame runs only when the window has news or half a second has passed.
class FrameLoop {
public:
    explicit FrameLoop(Game& game) : game_(game) {}

    /// Until the engine is asked to quit.
    void Run();
    void Step();

private:
    using Clock = std::chrono::steady_clock;

    Game& game_;
    Clock::time_point last_ = Clock::now();
};

}  // namespace dm
