#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"
#include "support/error_watch.hpp"

namespace dm {

/// The window's size as a test found it, put back when the test ends, and no safe area: they outlive the engine, and a
/// test that changed them would otherwise hand them to the next one in the same process, whose hidden window opens at
/// that size.
class ScreenKept {
public:
    ScreenKept() = default;
    ScreenKept(const ScreenKept&) = delete;
    ScreenKept& operator=(const ScreenKept&) = delete;
    ~ScreenKept() {
        Screen::SetWindowSize(window_);
        Screen::SetSafeArea({});
    }

private:
    Vec2 window_ = Screen::WindowSize();
};

/// An empty world whose frames run on request. An unexpected logged error fails the test.
class EngineTest : public testing::Test, public ErrorWatch {
protected:
    static constexpr float FrameTime = 1 / 60.f;

    void RunFrames(int count = 1) {
        while (count-- > 0) engine.Step(FrameTime);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

    Node& Spawn(View&& view) { return World::Get().Add(std::move(view)); }
    /// A woken `T` on a node of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Spawn(View("Test")).Add<T>(std::forward<Args>(args)...);
    }

    ScreenKept screen_;
    Engine engine;
};

}  // namespace dm
