// The kit's online list of 200 rows, as the leaderboards and chats show it: the main thread's processor time a frame.

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"
#include "support/thread_time.hpp"

namespace dm {
namespace {

constexpr float FrameTime = 1 / 60.f;
constexpr int RowCount = 200;

template <class Work>
double Seconds(Work work) {
    const double start = ThreadMilliseconds();
    work();
    return (ThreadMilliseconds() - start) / 1e3;
}

/// Rows of players, one of which may have changed.
class Players : public LiveRows {
public:
    int changes = 0;

    LiveState State() override { return LiveState::Ready; }
    int Count() override { return RowCount; }
    std::string Key(int index) override { return "player" + std::to_string(index); }
    void Change() {
        ++changes;
        changed();
    }
};

/// A list the size of a popup's, over `measured` rows of heights between 90 and 330, as a chat's, or rows of one.
struct Board {
    explicit Board(bool measured)
        : canvas(World::Get().Add(View().With<Canvas>())),
          measure(measured ? [](int index) { return 90.f + static_cast<float>(index * 37 % 240); }
                           : std::function<float(int)>()) {}
    ~Board() { engine.Shutdown(); }

    /// Builds the list and shows the rows in it, to the end of the frame that lays them out.
    void Open() {
        View view = kit::OnlineList([] { return kit::LeaderboardRow("noto/star"); }).Size(980, 1500);
        list = view.GetNode().Get<kit::LiveList>();
        canvas.Add(std::move(view));
        list->Show(
            players,
            [this](Node& cell, int index) {
                ++binds;
                cell.Get<kit::RankRow>()->Show(index + 1, players.Key(index), 1000 - index + players.changes, false);
            },
            measure);
        engine.Step(FrameTime);
    }
    void Close() {
        canvas.DestroyChildren();
        engine.Step(FrameTime);
    }
    ScrollView& Scroll() const { return *list->rows->GetNode().Get<ScrollView>(); }

    Engine engine;
    Node& canvas;
    Players players;
    Ref<kit::LiveList> list;
    int binds = 0;
    std::function<float(int)> measure;
};

/// From building the list to the end of the frame that lays out its first rows.
void OpenTwoHundredRows(benchmark::State& state) {
    Board board(state.range() != 0);
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { board.Open(); }));
        state.PauseTiming();
        board.Close();
        state.ResumeTiming();
    }
    state.counters["bound"] = benchmark::Counter(board.binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenTwoHundredRows)->ArgName("measured")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame of fast scrolling, half a row at a time, through all 200 and back to the top.
void ScrollTwoHundredRows(benchmark::State& state) {
    Board board(state.range() != 0);
    board.Open();
    ScrollView& scroll = board.Scroll();
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            scroll.JumpTo(scroll.Offset() >= scroll.MaxOffset() ? 0 : scroll.Offset() + 75);
            board.engine.Step(FrameTime);
        }));
    }
    state.counters["scrolled"] = scroll.MaxOffset();
}
BENCHMARK(ScrollTwoHundredRows)->ArgName("measured")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The frame after a record of the list has changed: every row in view is bound again in place.
void ChangeARowOfTwoHundred(benchmark::State& state) {
    Board board(state.range() != 0);
    board.Open();
    board.Scroll().JumpTo(board.Scroll().MaxOffset() / 2);
    board.engine.Step(FrameTime);
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            board.players.Change();
            board.engine.Step(FrameTime);
        }));
    }
}
BENCHMARK(ChangeARowOfTwoHundred)->ArgName("measured")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dm
