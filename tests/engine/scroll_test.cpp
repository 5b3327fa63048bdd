/*
 * Finger and wheel input is played onto scroll views, pagers and recycling lists, and the
 * resulting offsets, pages and visible rows are checked. The offset grows as the content moves up,
 * and it rests between 0 and the content's length less the view's 600. The second fixture names
 * each cell after the item bound to it, so a test can read which rows are on show as a string.
 */
#include "engine/ui/layout.hpp"
#include "engine/ui/recycling_list.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

class ScrollTest : public UiTest {
protected:
    /// A list that is one big button.
    View TallList() { return Scrolling(Counter(clicks).DockTop(5000).Width(0)); }
    ScrollView& ShowList() { return *Show(TallList()).Get<ScrollView>(); }

    int clicks = 0;
};

TEST_F(ScrollTest, ADragCarriesTheContentAndCancelsTheClick) {
    ScrollView& scroll = ShowList();
    // The finger moves up by 300 and the content with it. The offset is still there a second
    // later, so a drag, unlike a flick, leaves no glide.
    Drag({0, -100}, {0, 200});
    RunSeconds(1);
    EXPECT_NEAR(scroll.Offset(), 300, 1);
    EXPECT_EQ(clicks, 0);

    Flick({0, 0}, {0, 8});
    EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";
}

TEST_F(ScrollTest, AFlickGlidesUntilAFingerCatchesIt) {
    ScrollView& scroll = ShowList();
    Flick({0, -100}, {0, 200});
    RunFrames(10);
    // The finger itself covered only 300; the rest is glide.
    EXPECT_GT(scroll.Offset(), 600);

    Press({});
    const float caughtAt = scroll.Offset();
    RunFrames(10);
    Release({});
    // The press stops the glide at once and holds it, and since it caught a moving list it does
    // not click the button beneath.
    EXPECT_EQ(scroll.Offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, APullPastTheEndIsResistedAndSpringsBack) {
    ScrollView& scroll = ShowList();
    // Pulling down by 400 from the top would give -400 without resistance, so the bounds demand
    // that the content follows, but by clearly less.
    Drag({0, 200}, {0, -200});
    EXPECT_LT(scroll.Offset(), -50);
    EXPECT_GT(scroll.Offset(), -250);
    RunSeconds(1.5f);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(ScrollTest, ASecondFingerDoesNotDisturbADrag) {
    ScrollView& scroll = ShowList();
    Press({0, -200}, 1);
    Slide({0, -200}, {0, -100}, 2, 1);
    // The other finger flicks 200 the opposite way in mid-drag. The first finger's two slides of
    // 100 must still add up to 200.
    Flick({100, 100}, {100, -100});
    Slide({0, -100}, {0, 0}, 2, 1);
    EXPECT_NEAR(scroll.Offset(), 200, 1);
}

TEST_F(ScrollTest, TheWheelScrollsAndStopsAtTheEnd) {
    ScrollView& scroll = ShowList();
    // TurnWheel takes no position, so the pointer is first put over the list.
    Input::Get().Move(0, OnScreen({}));
    Input::Get().TurnWheel(-100);
    RunSeconds(1.5f);
    // The content's 5000 less the view's 600.
    EXPECT_EQ(scroll.Offset(), 4400);
}

TEST_F(ScrollTest, MovingTheContentByHandIsAnnouncedToo) {
    ScrollView& scroll = ShowList();
    int announced = 0;
    scroll.onScrolled.Add(canvas, [&] { ++announced; });
    scroll.content->SetAnchoredPosition({0, 700});
    RunFrames(3);
    // Three frames pass but the move is announced once, so an unchanged position is not announced
    // again.
    EXPECT_EQ(announced, 1);
}

TEST_F(ScrollTest, AJumpJustAfterFillingSeesTheNewContent) {
    ScrollView& scroll =
        *Show(Scrolling(View().DockTop(0).With<LayoutGroup>(LayoutGroup::Settings{}))).Get<ScrollView>();
    for (int row = 0; row < 10; ++row) scroll.content->Add(Box(100, 100));
    // No frame has run since the rows were added, so the jump must see their layout itself: ten
    // rows of 100 less the view's 600 leave 400.
    scroll.JumpTo(9999);
    EXPECT_EQ(scroll.Offset(), 400);
}

TEST_F(ScrollTest, EachAxisGoesToItsOwnViewAndThePagerRestsOnPages) {
    Ref<ScrollView> list;
    Pager& pager = *Show(
        Scrolling<Pager>(View().Size(1800, 600).Pin(Place::Left).Children(TallList().Pin(Place::Left).Into(list))))
                        .Get<Pager>();

    // The drag is mostly vertical, so the list inside takes all of it and the pager does not move
    // even by the 40 sideways.
    Drag({0, 0}, {-40, 200});
    EXPECT_NEAR(list->Offset(), 200, 1);
    EXPECT_EQ(pager.Offset(), 0);

    Drag({0, 0}, {-120, 20});
    RunSeconds(1);
    EXPECT_EQ(pager.Offset(), 0) << "a short slow pull falls back";

    // This covers the same 120 as the drag before, well short of half a page, so it is the speed
    // that turns the page.
    Flick({0, 0}, {-120, 20});
    RunSeconds(1);
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_EQ(pager.Offset(), 600);
    EXPECT_NEAR(list->Offset(), 200, 1);
}

TEST_F(ScrollTest, ATapDoesNotStrandAPagerBetweenPages) {
    Pager& pager = *Show(Scrolling<Pager>(View().Size(1800, 600).Pin(Place::Left))).Get<Pager>();
    pager.GoToPage(2);
    // Two frames leave the pager on its way, so the tap catches it between pages. It must still
    // come to rest on page 2, at 1200.
    RunFrames(2);
    Tap({});
    RunSeconds(1);
    EXPECT_EQ(pager.Offset(), 1200);
}

class RecyclingListTest : public UiTest {
protected:
    RecyclingListTest() {
        list.makeCell = [] { return View(); };
        // The members below are initialised before this body runs, so the list is already on show
        // when its callbacks are set. Binding writes the item's number into the cell's name, which
        // Shown reads back.
        list.bindCell = [this](Node& cell, int index) {
            cell.name = std::to_string(index);
            CallIfSet(onBind, index);
        };
    }

    /// The items in the cells that show, from the top down.
    std::string Shown() const {
        std::map<float, std::string> byHeight;
        for (const auto& cell : scroll.content->Children()) {
            // Heights are negated because a map runs in ascending order and the top row has the
            // largest y. Names at one height are joined, so two cells on the same spot would both
            // show.
            if (cell->IsActiveSelf()) byHeight[-cell->LocalPosition().y] += cell->name + " ";
        }
        std::string names;
        for (const auto& [y, name] : byHeight) names += name;
        return names;
    }

    Node& node = Show(Scrolling(View().DockTop(0)).With<RecyclingList>());
    ScrollView& scroll = *node.Get<ScrollView>();
    RecyclingList& list = *node.Get<RecyclingList>();
    std::function<void(int)> onBind;
};

TEST_F(RecyclingListTest, TenThousandRowsNeedOnlyTheCellsInView) {
    list.SetItems(10'000, 250);
    EXPECT_EQ(Shown(), "0 1 2 ");
    // At offset 300 the view covers 300 to 900, which leaves out row 0, ending at 250, and takes
    // in row 3, starting at 750.
    Drag({0, -200}, {0, 100});
    EXPECT_EQ(Shown(), "1 2 3 ");
    // An alignment of 0.5 puts the row's middle at the view's middle, so its position there is 0.
    list.ScrollTo(5000, 0.5f);
    EXPECT_EQ(Shown(), "4999 5000 5001 ");
    EXPECT_NEAR(node.ToLocal(list.CellOf(5000)->Position()).y, 0, 1);
    // Far jumps reuse the cells: 600 of view over rows of 250 touches at most four.
    EXPECT_LE(scroll.content->ChildCount(), 4);

    list.SetItems(2, 250);
    EXPECT_EQ(Shown(), "0 1 ");
    list.SetItems(0, 250);
    EXPECT_EQ(Shown(), "");
}

TEST_F(RecyclingListTest, RowsKeepTheirOwnHeights) {
    list.gap = 10;
    list.SetRows({100, 700, 90, 300});
    EXPECT_EQ(Shown(), "0 1 ");
    // The rows add up to 1190 and the three gaps to 30, less the view's 600. An alignment of 1
    // then rests the last row on the view's lower edge.
    EXPECT_EQ(scroll.MaxOffset(), 620);
    list.ScrollTo(3, 1);
    EXPECT_EQ(Shown(), "1 2 3 ");
    EXPECT_EQ(list.CellOf(2)->Size(), Vec2(600, 90));
}

TEST_F(RecyclingListTest, ATapOnACellCountsThoughTheCellsAreBoundAgainMeanwhile) {
    int clicks = 0;
    list.makeCell = [&] { return Counter(clicks); };
    list.SetItems(3, 250);
    // Half way down the first row, of the view's 600.
    const Vec2 onTheFirst{0, 175};
    Press(onTheFirst);
    RunFrames(1);
    // The cells are bound again between press and release, and the press must survive it.
    list.Refresh();
    RunFrames(1);
    Release(onTheFirst);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown(), "0 1 2 ");
}

// The finger rests 375 down the view, on the second of three rows of 250, as the rows change. The pressed row keeps
// its place in the view as far as the list scrolls; the release taps it where it is still under the finger, and
// nothing where it has gone from there.
TEST_F(RecyclingListTest, APressOnARowCountsWhileTheRowStandsUnderTheFingerAsTheRowsChange) {
    struct Case {
        std::vector<float> heights;
        /// Where each item went, if the items moved.
        std::function<int(int)> movedTo;
        /// The item that the release taps, if any.
        int tapped;
        const char* what;
    };
    // Row 1 starts at 250 to 500, under the finger at 375. When row 0 grows to 300 the list
    // scrolls by 50 and nothing shifts in the view. When it shrinks to 100 the offset cannot go
    // below 0, so row 1 moves to 100 to 350 and the finger misses it.
    const Case cases[] = {
        {{300, 250, 250}, {}, 1, "a row above grows, and the list scrolls by as much"},
        {{500, 250, 250}, {}, 1, "a row above grows past where the finger is"},
        {{250, 400, 250}, {}, 1, "the pressed row grows"},
        {{200, 300, 250}, {}, 1, "one above shrinks, which the list cannot scroll by, as the pressed one grows"},
        {{100, 250, 250}, {}, -1, "a row above shrinks, and the pressed row goes up from under the finger"},
        {{250, 100, 250}, {}, -1, "the pressed row shrinks from under the finger"},
        {{250, 250, 250, 250}, [](int index) { return index + 1; }, 2, "an item comes above the pressed one"},
        {{250, 250}, [](int index) { return index == 1 ? -1 : index / 2; }, -1,
            "the pressed item goes, and the next takes its place"},
    };
    std::vector<int> tapped;
    list.makeCell = [&] {
        View cell = Box(1, 1);
        // The handler keeps the node and reads its name at the click, since a cell may be bound to
        // another item after it is made.
        cell.Add<Button>().onClick.Add(
            canvas, [&tapped, &cell = cell.GetNode()] { tapped.push_back(std::stoi(cell.name)); });
        return cell;
    };
    // Positions are measured upwards from the view's middle, so its top is at 300.
    const Vec2 finger{0, 300 - 375};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        list.SetRows({250, 250, 250});
        scroll.JumpTo(0);
        RunFrames(1);
        tapped.clear();
        Press(finger);
        each.movedTo ? list.SetRows(each.heights, each.movedTo) : list.SetRows(each.heights);
        RunFrames(1);
        Release(finger);
        EXPECT_EQ(tapped, each.tapped < 0 ? std::vector<int>{} : std::vector{each.tapped});
        // Each row on show stands where the heights above it put it.
        float top = -scroll.Offset();
        // The height is added in the loop's header, so a row skipped by continue still pushes down
        // those after it.
        for (int row = 0; row < static_cast<int>(each.heights.size()); top += each.heights[row++]) {
            if (top >= 600 || top + each.heights[row] <= 0) continue;
            ASSERT_TRUE(list.CellOf(row)) << row;
            EXPECT_NEAR(node.ToLocal(list.CellOf(row)->Position()).y, 300 - top - each.heights[row] / 2, 1) << row;
        }
    }
}

TEST_F(RecyclingListTest, ARowMayShortenTheListWhileItIsBound) {
    onBind = [&](int index) {
        // The list is refilled from within its own binding. The outer fill must then stop, though
        // all six rows of 100 would have fitted the view.
        if (index == 2) list.SetItems(2, 100);
    };
    list.SetItems(6, 100);
    EXPECT_EQ(Shown(), "0 1 ");
}

}  // namespace
}  // namespace dm
