#include <atomic>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "base/random.hpp"
#include "engine/engine.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/textures.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace {
std::atomic<int64_t> allocations;
}

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace dm {
namespace {

View Pizza() {
    return View().Scaled(0.3f).With<SpriteRenderer>("noto/pizza");
}

/// Update and batching, with no graphics card behind it.
void MeasureFrames(benchmark::State& state) {
    Textures textures(nullptr);
    DrawList list(textures);
    const auto frame = [&] {
        Engine::Get().Step(1 / 60.f);
        list.Record();
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();

    const int64_t before = allocations;
    for (auto _ : state) frame();
    const auto during = static_cast<double>(allocations - before);
    state.counters["allocations"] = {during, benchmark::Counter::kAvgIterations};
}

void TenThousandTweenedSprites(benchmark::State& state) {
    Engine engine;
    const auto anywhere = [] { return Vec2{Random().Range(-5.f, 5.f), Random().Range(-9.f, 9.f)}; };
    for (int i = 0; i < 10'000; ++i) {
        tween::MoveLocal(World::Get().Add(Pizza().At(anywhere())), anywhere(), 2).Loops(Tween::Endless, Loop::Yoyo);
    }
    MeasureFrames(state);
}
BENCHMARK(TenThousandTweenedSprites)->Unit(benchmark::kMillisecond);

void AFrameBesideInactiveNodes(benchmark::State& state) {
    Engine engine;
    World::Get().Add(View().Children(Repeat(100, [](int) { return Pizza(); })));
    World::Get().Add(View().Hidden().Children(Repeat(static_cast<int>(state.range()), [](int) { return Pizza(); })));
    MeasureFrames(state);
}
BENCHMARK(AFrameBesideInactiveNodes)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dm
