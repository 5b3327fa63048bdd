#pragma once

#include <chrono>

namespace dm {

class Game;

/// The program's frames. Each runs the game, no faster than a display shows them, and draws it only where the picture
/// has changed. While the device is in the background nothing is drawn, and a frame runs only when the window has news
/// or half a second has passed.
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
