/*
 * Measures a level's frames from the game step through recording, without submitting the drawing.
 * The game runs offline from a temporary folder, settles, loads the chosen level and settles again
 * before the timed loop. The loop's fixed length and the pace of the finds belong together, and
 * the closing check depends on both.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/game.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "game/core/game_session.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

constexpr float FrameTime = 1 / 60.f;
// 540 frames, with finds at frames 0, 60 and so on up to 480, make nine finds.
constexpr int FramesPerFind = 60, Frames = 9 * FramesPerFind;

/// The main thread's work in a frame of a level, with a find every second. The argument is the mode.
void LevelFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("dunmarrow-bench-" + std::to_string(getpid()));
    {
        Game game({.device = {folder}, .cloud = folder / "cloud.db"}, 1, DateTime::FromUnixSeconds(1772445600));
        Device::Get().SetOnline(false);
        const auto settle = [&] {
            // 300 steps are five seconds of game time; the recording after them keeps the first
            // one out of the timed loop.
            for (int frame = 0; frame < 300; ++frame) game.Step(FrameTime);
            Renderer::Get().Record();
        };
        settle();
        Qor_GameSession::Select(12, static_cast<PlayareaMode>(state.range(0)));
        Scenes::Get().Load("Gameplay");
        settle();

        const auto play = World::Get().Root().GetInChildren<Playarea>();
        std::vector<double> milliseconds;
        int drawCalls = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // Runs inside the timed span, so a find's own cost counts towards its frame.
            if (milliseconds.size() % FramesPerFind == 0) play->HandleSpotClick(play->ActiveTargets().at(0));
            game.Step(FrameTime);
            Renderer::Get().Record();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            drawCalls = std::max(drawCalls, Renderer::Get().DrawCalls());
        }
        // Nine finds must leave one target of ten; any other number means that clicks were not
        // taken as finds.
        if (play->SpotIndexRemain.size() != 1) state.SkipWithError("The level took no taps");
        std::ranges::sort(milliseconds);
        // With 540 sorted times the index is 534, which leaves five longer frames above it.
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        state.counters["draw_calls"] = drawCalls;
    }
    // Comes after the inner block, so the game is destroyed before its folder is removed.
    std::filesystem::remove_all(folder);
}

BENCHMARK(LevelFrame)->Arg(5000)->Arg(5004)->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
