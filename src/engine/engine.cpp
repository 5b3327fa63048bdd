/*
 * Drives one frame across the systems, by one of two paths: the full one, or a reduced one while
 * any suspension is open. On the full path time advances first, then input is taken in, game code
 * runs, and canvases and layout are settled last, so that they see what the updates changed.
 */
#include "engine/engine.hpp"

#include "base/main_thread.hpp"
#include "base/run_end.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/render/renderer.hpp"
#include "engine/routine/routines.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"

namespace dm {

// Members are destroyed in reverse order, so the world goes first, while the systems declared
// above it still exist.
struct Engine::Systems {
    Renderer renderer;
    Input input;
    PointerRouter pointers;
    Routines routines;
    Tweens tweens;
    Scenes scenes;
    World world;
};

Engine::Engine() : systems_(std::make_unique<Systems>()) {
    Time::Reset();
}

// The world is cleared before posted work is discarded, so work that components post while they
// are destroyed is dropped too.
Engine::~Engine() {
    systems_->world.Clear();
    MainThread::Discard();
    RunEnd::Now();
}

void Engine::Step(float seconds) {
    if (IsSuspended()) return StepSuspended(seconds);
    Systems& s = *systems_;

    Time::Advance(seconds);
    s.scenes.Update();
    s.world.RunStarts();
    MainThread::Drain();
    s.input.BeginFrame();
    s.pointers.Update();

    // Starts are run again before each pass, to include components that the preceding steps have
    // added.
    s.world.RunStarts();
    // The remainder carries over: with a fixed step of 0.02, a frame of 0.05 runs two steps and
    // leaves 0.01 owed. A short frame may run none.
    for (fixedTimeOwed_ += Time::Delta(); fixedTimeOwed_ >= Time::FixedStep; fixedTimeOwed_ -= Time::FixedStep) {
        s.world.RunFixedUpdate();
    }
    s.world.RunUpdate();
    s.routines.Update();
    s.tweens.Update();

    s.world.RunStarts();
    s.world.RunLateUpdate();
    Canvas::FitAll();
    LayoutGroup::Flush();

    s.routines.EndFrame();
    s.world.EndFrame();
}

void Engine::StepSuspended(float seconds) {
    Systems& s = *systems_;

    // The scale is 0 only during the advance, so game time stands still while real time goes on,
    // and the game's own scale is back before any component runs.
    const float scale = Time::Scale();
    Time::SetScale(0);
    Time::Advance(seconds);
    Time::SetScale(scale);

    s.input.BeginFrame();
    s.routines.UpdateSuspended();
    if (const Node* overlay = overlay_.Get()) {
        s.pointers.Update();
        s.world.RunStarts();
        s.world.RunUpdate(overlay);
        s.world.RunLateUpdate(overlay);
        Canvas::FitAll();
        LayoutGroup::Flush();
    }
    s.world.EndFrame();
}

void Engine::Suspend(Node* overlay) {
    // A nested call may replace the overlay; a null one keeps the earlier.
    if (overlay) overlay_ = overlay;
    if (suspensions_++ > 0) return;
    systems_->world.NotifyFocus(false);
    systems_->world.NotifyPause(true);
}

void Engine::Resume() {
    // A surplus call is ignored, and after two calls of `Suspend` only the second `Resume` wakes
    // the game.
    if (suspensions_ == 0 || --suspensions_ > 0) return;
    overlay_ = nullptr;
    systems_->world.NotifyPause(false);
    systems_->world.NotifyFocus(true);
}

void Engine::Shutdown() {
    systems_->world.NotifyQuit();
    systems_->world.Clear();
}

}  // namespace dm
