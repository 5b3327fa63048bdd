/*
 * Measures what ten thousand moving sprites cost, and what hidden nodes add to a frame.
 * MeasureFrames times the engine's step and the recording of a draw list without a graphics card,
 * and counts allocations through the replaced operator new. Frames instead draws into an offscreen
 * window and reports rates, processor time and memory. Those runs go through Apart, so each has a
 * process to itself and its peak memory is not that of a benchmark before it.
 */
#include <atomic>
#include <cstdlib>
#include <functional>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "base/random.hpp"
#include "engine/engine.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/textures.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"
#include "engine/window.hpp"
#include "measures.hpp"

namespace {
// Counts for the whole program, since the operators below replace the global ones; MeasureFrames
// takes the difference of two readings.
std::atomic<int64_t> allocations;
}

void* operator new(size_t size) {
    // Relaxed is enough: the counter orders no other memory, and only its total is read.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void operator delete(void* memory) noexcept {
    // Memory from the operator new above comes from malloc, so both forms of delete must give it
    // back with free.
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace dm {
namespace {

constexpr float FrameSeconds = 1 / 60.f;

View Pizza() {
    return View().Scaled(0.3f).With<SpriteRenderer>("noto/pizza");
}

/// Each goes to and fro between two places, growing and shrinking.
void AddTenThousandTweenedSprites() {
    const auto anywhere = [] { return Vec2{Random().Range(-5.f, 5.f), Random().Range(-9.f, 9.f)}; };
    for (int i = 0; i < 10'000; ++i) {
        Node& pizza = World::Get().Add(Pizza().At(anywhere()));
        tween::MoveLocal(pizza, anywhere(), 2).Loops(Tween::Endless, Loop::Yoyo);
        tween::Scale(pizza, Random().Range(0.1f, 0.5f), 1.5f).Loops(Tween::Endless, Loop::Yoyo);
    }
}

/// Update and batching, with no graphics card behind it.
void MeasureFrames(benchmark::State& state) {
    // The list is built on the textures, so they are declared first and destroyed last.
    Textures textures(nullptr);
    DrawList list(textures);
    const auto frame = [&] {
        Engine::Get().Step(FrameSeconds);
        list.Record();
    };
    // The first frames wake nodes and grow buffers; run before the count is read, they stay out of
    // the average.
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();

    const int64_t before = allocations;
    for (auto _ : state) frame();
    // Read before the counter is stored, as storing it may allocate too. kAvgIterations then
    // divides: 500 allocations over 100 frames show as 5.
    const auto during = static_cast<double>(allocations - before);
    state.counters["allocations"] = {during, benchmark::Counter::kAvgIterations};
}

void TenThousandTweenedSprites(benchmark::State& state) {
    Engine engine;
    AddTenThousandTweenedSprites();
    MeasureFrames(state);
}
BENCHMARK(TenThousandTweenedSprites)->Unit(benchmark::kMillisecond);

void AFrameBesideInactiveNodes(benchmark::State& state) {
    Engine engine;
    World::Get().Add(View().Children(Repeat(100, [](int) { return Pizza(); })));
    // The hundred visible sprites are the same for both arguments, so the difference between 0 and
    // 20,000 is what the hidden ones cost.
    World::Get().Add(View().Hidden().Children(Repeat(static_cast<int>(state.range()), [](int) { return Pizza(); })));
    MeasureFrames(state);
}
BENCHMARK(AFrameBesideInactiveNodes)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

/// Frames as the program runs them, as fast as they come, each until it has been drawn, in a window of 540x960 with
/// software drawing: frames a second; the processor time of one frame on the main thread, of its `update` there, and
/// in all; the memory that the process holds at the end, and the most that it held.
Figures Frames(Window& window, const std::function<void()>& update, const std::function<void()>& draw) {
    constexpr int SettlingFrames = 10, MeasuredFrames = 120;
    double updating = 0;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            window.Poll();
            const double before = ThreadMilliseconds();
            update();
            updating += ThreadMilliseconds() - before;
            draw();
            window.Present();
            // Waits until the drawing is done, so that its time falls into this frame and not into
            // a later one.
            glFinish();
        }
    };
    run(SettlingFrames);
    // The settling frames have added to it as well.
    updating = 0;
    const double mainBefore = ThreadMilliseconds(), processBefore = CpuSeconds();
    const double wall = Milliseconds([&] { run(MeasuredFrames); });
    // With 120 frames in 2000 ms, fps is 60; 1.2 s of processor time over them make 10 ms a frame.
    return {{"fps", MeasuredFrames * 1000 / wall},
        {"main_thread_ms", (ThreadMilliseconds() - mainBefore) / MeasuredFrames},
        {"update_ms", updating / MeasuredFrames},
        {"process_cpu_ms", (CpuSeconds() - processBefore) * 1000 / MeasuredFrames}, {"held_mb", Megabytes("VmRSS")},
        {"peak_mb", Megabytes("VmHWM")}};
}

std::unique_ptr<Window> PhoneWindow() {
    // Offscreen takes no size, so the screen's is set before the window is made.
    Screen::SetWindowSize({540, 960});
    return Window::Offscreen();
}

/// Cleared and shown.
Figures BareWindow() {
    const std::unique_ptr<Window> window = PhoneWindow();
    // The floor for the figures of the sprites: the same loop with an empty update and nothing
    // drawn but the clear.
    return Frames(*window, [] {}, [] { glClear(GL_COLOR_BUFFER_BIT); });
}
BENCHMARK_CAPTURE(Apart, BareWindowAtPhoneSize, BareWindow)->Iterations(1)->Unit(benchmark::kSecond);

Figures TenThousandTweenedSpritesDrawn() {
    // Declared before the engine, the window outlives it.
    const std::unique_ptr<Window> window = PhoneWindow();
    Engine engine;
    AddTenThousandTweenedSprites();
    return Frames(
        *window, [] { Engine::Get().Step(FrameSeconds); },
        [&] { Renderer::Get().DrawChanges({window->PictureAge()}); });
}
BENCHMARK_CAPTURE(Apart, TenThousandTweenedSpritesDrawn, TenThousandTweenedSpritesDrawn)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dm
