#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/game.hpp"
#include "base/log.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/renderer.hpp"
#include "engine/window.hpp"

namespace dm {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A little under 1/60 s, so that a display which paces the frames itself never has one held back.
constexpr std::chrono::microseconds ShortestFrame(16'400);
constexpr int BackgroundPollMs = 500;

void Play(const Options& options) {
    Window window("Dunmarrow", options.size);
    AudioDevice audio;
    Game game(options, std::random_device()());
    Engine& engine = Engine::Get();
    Device& device = Device::Get();

    window.closeRequested.Add(Forever(), [&] { engine.Quit(); });
    window.minimisedChanged.Add(
        Forever(), [&](bool minimised) { minimised ? device.EnterBackground() : device.EnterForeground(); });

    for (auto last = SteadyClock::now(); !engine.IsQuitRequested();) {
        window.Poll(device.IsInBackground() ? BackgroundPollMs : 0);
        const auto now = SteadyClock::now();
        game.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        audio.SetPaused(engine.IsSuspended());
        if (device.IsInBackground()) continue;

        Renderer::Get().RecordWithoutWaiting();
        Renderer::Get().Submit();
        window.Present();
        std::this_thread::sleep_until(now + ShortestFrame);
    }
}

}  // namespace
}  // namespace dm

int main(int argc, char** argv) {
    CLI::App parser("Dunmarrow: find the differences", "dunmarrow");
    return dm::Attempt("", [&] { dm::Play(dm::Options::Parse(parser, argc, argv)); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
