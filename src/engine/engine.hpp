#pragma once

#include <memory>

#include "base/ambient.hpp"
#include "base/object.hpp"

namespace dm {

class Node;

/// Owns the engine's systems, and runs them in the order of a frame.
class Engine : public Ambient<Engine> {
public:
    Engine();
    ~Engine();

    /// Runs one frame that took `seconds`. It does not draw.
    void Step(float seconds);

    /// Stops the game as a phone does when something covers it: components hear that they lost the focus and are
    /// paused, and game time, routines, tweens and posted work stand still. Only the input, the layout, the `Update`s
    /// below `overlay` (which may be null) and the routines that wait for `RealSecondsEvenSuspended` go on.
    /// Suspensions nest.
    void Suspend(Node* overlay = nullptr);
    void Resume();
    bool IsSuspended() const { return suspensions_ > 0; }

    /// Asks the program to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Tells the components that the program ends, then destroys the world. Call it while the services still exist.
    void Shutdown();

private:
    struct Systems;

    void StepSuspended(float seconds);

    std::unique_ptr<Systems> systems_;
    Ref<Node> overlay_;
    int suspensions_ = 0;
    float fixedTimeOwed_ = 0;
    bool quitRequested_ = false;
};

}  // namespace dm
