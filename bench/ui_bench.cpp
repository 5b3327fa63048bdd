/*
 * Times the interface's work in whole engine steps: building rows, emptying a list and scrolling a
 * recycled one. Each benchmark makes its own engine and a canvas in its world, then changes the
 * tree and steps a frame, which lets the change take effect. Setting up and clearing away are kept
 * out of the time by pausing it.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm {
namespace {

constexpr float FrameTime = 1 / 60.f;
constexpr float RowHeight = 150;

/// Five nodes.
View Row() {
    // The row itself and its four children; BuildFiveThousandUiNodes relies on this count, as 1000
    // rows make its 5000 nodes.
    return View("Row")
        .Height(RowHeight)
        .With<Image>()
        .With<LayoutGroup>(LayoutGroup::Settings{.direction = LayoutGroup::Direction::Row, .gap = 16})
        .Children(View().Size(120).With<Image>(), View().Flex().With<Image>(), View().Size(80).With<Image>(),
            View().Size(200, 100).With<Image>().With<Button>());
}

/// Building, waking and laying out.
void BuildFiveThousandUiNodes(benchmark::State& state) {
    Engine engine;
    Node& canvas = World::Get().Add(View().With<Canvas>());
    for (auto _ : state) {
        canvas.Add(View().DockTop(0).With<LayoutGroup>(LayoutGroup::Settings{}).Children(Repeat(1000, [](int) {
            return Row();
        })));
        engine.Step(FrameTime);

        // Each pass must start from an empty canvas, so the rows go and a frame passes while the
        // time stands still.
        state.PauseTiming();
        canvas.DestroyChildren();
        engine.Step(FrameTime);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildFiveThousandUiNodes)->Unit(benchmark::kMillisecond);

/// Emptying a list of many rows, which should cost a row the same however many there are.
void EmptyAListOfManyRows(benchmark::State& state) {
    Engine engine;
    Node& canvas = World::Get().Add(View().With<Canvas>());
    Node& list = canvas.Add(View().DockTop(0).With<LayoutGroup>(LayoutGroup::Settings{}));
    for (auto _ : state) {
        state.PauseTiming();
        for (int row = 0; row < state.range(); ++row) list.Add(View("Row").Height(RowHeight).With<Image>());
        engine.Step(FrameTime);
        state.ResumeTiming();

        // Only this call is timed; the frame that follows it is not.
        list.DestroyChildren();

        state.PauseTiming();
        engine.Step(FrameTime);
        state.ResumeTiming();
    }
    // Gives Complexity the number of rows to fit the times against: 1024, 4096, 16384 and 65536.
    state.SetComplexityN(state.range());
}
BENCHMARK(EmptyAListOfManyRows)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

/// A frame of fast scrolling, which should cost the same however long the list is.
void ScrollAList(benchmark::State& state) {
    Engine engine;
    View view = View().Stretch();
    ScrollView& scroll = view.Add<ScrollView>();
    RecyclingList& list = view.Add<RecyclingList>();
    list.makeCell = Row;
    // Binding does nothing, so the time is that of the list, the scrolling and the layout, not of
    // filling cells.
    list.bindCell = [](Node&, int) {};
    World::Get().Add(View().With<Canvas>().Children(view.Children(View().DockTop(0).Into(scroll.content))));
    list.SetItems(static_cast<int>(state.range()), RowHeight);

    for (auto _ : state) {
        // Half a row, 75, further each frame, wrapping at the end: with a largest offset of 1000,
        // 975 goes on to 50.
        scroll.JumpTo(std::fmod(scroll.Offset() + RowHeight / 2, scroll.MaxOffset()));
        engine.Step(FrameTime);
    }
}
BENCHMARK(ScrollAList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dm
