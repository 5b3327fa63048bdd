#include "game/ui/kit/live_list.hpp"

#include <map>

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

/// Rows that the test sets by hand, counting how often it is read and woken.
class Rows : public LiveRows {
public:
    LiveState state = LiveState::Loading;
    std::vector<std::string> keys;
    int wakes = 0;

    void Set(LiveState next, std::vector<std::string> rows = {}) {
        state = next;
        keys = std::move(rows);
        changed();
    }

    LiveState State() override { return state; }
    int Count() override { return state == LiveState::Ready ? static_cast<int>(keys.size()) : 0; }
    std::string Key(int index) override { return keys.at(index); }
    void Wake() override { ++wakes; }
};

std::vector<std::string> Numbered(int count, std::string_view prefix = "row") {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(std::string(prefix) + std::to_string(i));
    return keys;
}

/// A list 600 by 1000, of cells that keep the key that they were last bound to.
class LiveListTest : public UiTest {
protected:
    kit::LiveList& Make(kit::LiveListOptions options = {}, std::function<float(int)> measure = {}) {
        options.gap = 0;
        View view = kit::OnlineList([] { return View("Cell").With<Text>(); }, options).Size(600, 1000);
        list = view.GetNode().Get<kit::LiveList>();
        Show(std::move(view));
        list->Show(
            rows,
            [this](Node& cell, int index) {
                ++binds;
                cell.Get<Text>()->SetText(rows.Key(index));
            },
            std::move(measure));
        return *list;
    }

    std::string Notice() const { return list->notice->IsActiveSelf() ? list->noticeText->GetText() : ""; }
    bool ShowsRows() const { return list->rows->IsActiveSelf(); }
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (int index = 0; index < rows.Count(); ++index) {
            if (const Ref<Node> cell = list->rows->CellOf(index)) shown.push_back(cell->Get<Text>()->GetText());
        }
        return shown;
    }
    ScrollView& Scroll() const { return *list->rows->GetNode().Get<ScrollView>(); }

    Rows rows;
    Ref<kit::LiveList> list;
    int binds = 0;
};

TEST_F(LiveListTest, ShowsTheGamesWordsOrTheScreensForEachStateWithoutRows) {
    Make({.emptyText = "No friends yet!"});
    EXPECT_EQ(rows.wakes, 1);
    EXPECT_TRUE(list->loading->IsActiveSelf());
    EXPECT_FALSE(ShowsRows());

    const std::vector<std::pair<LiveState, std::string>> cases = {
        {LiveState::Offline, "Please Check Your Internet Connection!"},
        {LiveState::SignedOut, "Please log-In first!"},
        {LiveState::Empty, "No friends yet!"},
    };
    for (const auto& [state, text] : cases) {
        rows.Set(state);
        RunFrames();
        EXPECT_EQ(Notice(), text);
        EXPECT_FALSE(list->loading->IsActiveSelf());
        EXPECT_FALSE(ShowsRows());
    }
    rows.Set(LiveState::Ready, Numbered(3));
    RunFrames();
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(ShowsRows());
    EXPECT_EQ(Shown(), Numbered(3));
}

TEST_F(LiveListTest, BindsOnlyTheRowsInViewAndRebindsThemInPlaceOnAChange) {
    rows.Set(LiveState::Ready, Numbered(200));
    Make({.rowHeight = 100});
    // A thousand units in view, and the row whose top touches its bottom.
    EXPECT_EQ(Shown().size(), 11u);
    EXPECT_EQ(binds, 11);

    Scroll().JumpTo(5000);
    RunFrames();
    EXPECT_EQ(Shown().front(), "row50");

    // Several changes in one frame are shown once, in the next, where the player was.
    binds = 0;
    rows.Set(LiveState::Ready, Numbered(200, "new"));
    rows.Set(LiveState::Ready, Numbered(201, "new"));
    EXPECT_EQ(binds, 0);
    RunFrames();
    EXPECT_EQ(binds, 11);
    EXPECT_EQ(Shown().front(), "new50");
    EXPECT_FLOAT_EQ(Scroll().Offset(), 5000);
}

TEST_F(LiveListTest, MeasuresEachKeyOnceAndNoRowBelowTheLeast) {
    std::map<std::string, int> measured;
    const std::map<std::string, float> heights = {{"tall", 400}, {"short", 20}, {"broken", -1}};
    rows.Set(LiveState::Ready, {"tall", "short", "broken"});
    Make({.rowHeight = 200}, [&](int index) {
        const std::string key = rows.Key(index);
        ++measured[key];
        return heights.contains(key) ? heights.at(key) : 250.f;
    });
    // 400, then the least of 90, then the default of 200.
    EXPECT_FLOAT_EQ(Scroll().content->SizeDelta().y, 690);

    rows.Set(LiveState::Ready, {"tall", "short", "broken", "new"});
    RunFrames();
    EXPECT_FLOAT_EQ(Scroll().content->SizeDelta().y, 940);
    EXPECT_EQ(measured, (std::map<std::string, int>{{"tall", 1}, {"short", 1}, {"broken", 1}, {"new", 1}}));
}

TEST_F(LiveListTest, FollowingTheEndKeepsTheNewestInViewUnlessThePlayerScrolledBack) {
    rows.Set(LiveState::Ready, Numbered(30));
    Make({.rowHeight = 100, .followEnd = true});
    EXPECT_EQ(Shown().back(), "row29");

    rows.Set(LiveState::Ready, Numbered(31));
    RunFrames();
    EXPECT_EQ(Shown().back(), "row30");
    EXPECT_FLOAT_EQ(Scroll().Offset(), Scroll().MaxOffset());

    Scroll().JumpTo(0);
    rows.Set(LiveState::Ready, Numbered(32));
    RunFrames();
    EXPECT_EQ(Shown().front(), "row0");

    // A list that follows within a view's length takes a reader half a view up down to what comes, but not one
    // further up.
    list->followWithin = 1;
    Scroll().JumpTo(Scroll().MaxOffset() - 500);
    rows.Set(LiveState::Ready, Numbered(33));
    RunFrames();
    EXPECT_FLOAT_EQ(Scroll().Offset(), Scroll().MaxOffset());
    Scroll().JumpTo(Scroll().MaxOffset() - 1100);
    rows.Set(LiveState::Ready, Numbered(34));
    RunFrames();
    EXPECT_FLOAT_EQ(Scroll().Offset(), Scroll().MaxOffset() - 1200);
}

// Rows that come in the first frames of a turn of the wheel, while the list has hardly left the end, neither throw the
// reader back to the end nor stop her where the glide had taken her so far.
TEST_F(LiveListTest, AGlideOfTheWheelGoesOnToWhereItWasHeadedAsRowsCome) {
    rows.Set(LiveState::Ready, Numbered(60));
    Make({.rowHeight = 100, .followEnd = true, .followWithin = 1});
    const float end = Scroll().MaxOffset();
    ASSERT_FLOAT_EQ(Scroll().Offset(), end);

    Input::Get().Move(0, OnScreen({}));
    Input::Get().TurnWheel(10);
    RunFrames(2);
    ASSERT_GT(Scroll().Offset(), end - 1000) << "still within a view of the end";
    rows.Set(LiveState::Ready, Numbered(61));
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Scroll().Offset(), end - 1600);

    // Far up, where no row that comes takes her down, a change mid-glide does not stop her either.
    Input::Get().TurnWheel(5);
    RunFrames(2);
    rows.Set(LiveState::Ready, Numbered(62));
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Scroll().Offset(), end - 2400);
}

// The finger presses a row of a list far shorter than its view as a row comes above it, or as the row above it takes
// itself away, as a chat's row does, hiding its cell and leaving the rows: the list cannot scroll by that row. The row
// pressed stays under the finger until it lets go, and takes the tap.
TEST_F(LiveListTest, ARowPressedAsAnotherComesAboveItTakesTheTapAndTheListChangesOnceTheFingerLetsGo) {
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
        /// From the top of the view, half way down the row pressed.
        float pressedAt;
    };
    const Case cases[] = {
        {"a row comes above it", {"request"}, {"notice", "request"}, 50},
        {"the row above it takes itself away", {"notice", "request"}, {"request"}, 150},
    };
    for (const Case& c : cases) {
        for (const bool measured : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (measured ? ", measured rows" : ", rows of one height"));
            std::vector<std::string> tapped;
            View view = kit::OnlineList(
                [&] {
                    View cell = Box(1, 1);
                    cell.Add<Button>().onClick.Add(
                        canvas, [&tapped, &node = cell.GetNode()] { tapped.push_back(node.name); });
                    return cell;
                },
                {.rowHeight = 100, .gap = 0, .followEnd = true})
                            .Size(600, 1000);
            list = view.GetNode().Get<kit::LiveList>();
            Node& shown = Show(std::move(view));
            rows.Set(LiveState::Ready, c.before);
            list->Show(
                rows, [this](Node& cell, int index) { cell.name = rows.Key(index); },
                measured ? std::function<float(int)>([](int) { return 100.f; }) : std::function<float(int)>());
            RunFrames();

            const Vec2 pressed{0, 500 - c.pressedAt};
            Press(pressed);
            if (c.after.size() < c.before.size()) list->rows->CellOf(0)->SetActive(false);
            rows.Set(LiveState::Ready, c.after);
            RunFrames();
            Release(pressed);
            EXPECT_EQ(tapped, std::vector<std::string>{"request"});
            RunFrames();
            for (size_t index = 0; index < c.after.size(); ++index) {
                const Ref<Node> cell = list->rows->CellOf(static_cast<int>(index));
                ASSERT_TRUE(cell);
                EXPECT_TRUE(cell->IsActiveSelf());
                EXPECT_EQ(cell->name, c.after[index]);
            }
            shown.DestroyNow();
        }
    }
}

TEST_F(LiveListTest, AHiddenListReadsNothingUntilItIsShownAgain) {
    rows.Set(LiveState::Ready, Numbered(3));
    Make();
    list->GetNode().SetActive(false);
    binds = 0;
    rows.Set(LiveState::Ready, Numbered(5, "new"));
    RunFrames(3);
    EXPECT_EQ(binds, 0);

    list->GetNode().SetActive(true);
    EXPECT_EQ(rows.wakes, 2);
    EXPECT_EQ(Shown(), Numbered(5, "new"));
}

}  // namespace
}  // namespace dm
