#include "app/frame_loop.hpp"

#include <thread>

#include "app/game.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/renderer.hpp"
#include "engine/window.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

/// A little under 1/60 s, so that a display which paces the frames itself never has one held back.
constexpr std::chrono::microseconds ShortestFrame(16'400);
constexpr int BackgroundPollMs = 500;

}  // namespace

void FrameLoop::Run() {
    while (!Engine::Get().IsQuitRequested()) Step();
}

void FrameLoop::Step() {
    Window& window = Window::Get();
    window.Poll(Device::Get().IsInBackground() ? BackgroundPollMs : 0);
    const Clock::time_point now = Clock::now();
    game_.Step(std::chrono::duration<float>(now - std::exchange(last_, now)).count());
    if (AudioDevice::Exists()) AudioDevice::Get().SetPaused(Engine::Get().IsSuspended());
    if (Device::Get().IsInBackground()) return;

    Renderer::Get().ShowChanges();
    std::this_thread::sleep_until(now + ShortestFrame);
}

}  // namespace dm
