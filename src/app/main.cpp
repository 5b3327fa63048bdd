#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/frame_loop.hpp"
#include "app/game.hpp"
#include "base/log.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/renderer.hpp"
#include "engine/window.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

void Play(const Options& options) {
    Window window("Dunmarrow", options.size);
    // Opened once the first frame is shown, as a sound card can be slow to answer and the splash makes no sound.
    std::optional<AudioDevice> audio;
    Game game(options, std::random_device()());
    Renderer::Get().checksStillFrames = options.checksStillFrames;
    Engine& engine = Engine::Get();
    Device& device = Device::Get();

    window.closeRequested.Add(Forever(), [&] { engine.Quit(); });
    window.minimisedChanged.Add(
        Forever(), [&](bool minimised) { minimised ? device.EnterBackground() : device.EnterForeground(); });
    FrameLoop frames(game);
    frames.Step();
    audio.emplace();
    frames.Run();
}

}  // namespace
}  // namespace dm

int main(int argc, char** argv) {
    CLI::App parser("Dunmarrow: find the differences", "dunmarrow");
    return dm::Attempt("", [&] { dm::Play(dm::Options::Parse(parser, argc, argv)); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
