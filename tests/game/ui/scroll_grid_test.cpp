/*
 * Checks a scrolling grid that reuses its cells: the size of its content, which entries have live
 * cells, where those lie, and how moves, removals and updates reach them. Make shows a scroll view
 * with a grid in it, and the tests then fill the grid with numbered entries. A cell copies the
 * number of its entry when it is filled, so Shown and CellOf can tell what is on screen.
 */
#include "game/ui/scrolling/scroll_grid.hpp"

#include <set>

#include "support/ui_test.hpp"

namespace dm {
namespace {

using Grid = InfiniteScrollGrid;
using enum Grid::MoveToType;

struct Numbered : ScrollData {
    explicit Numbered(int number) : number(number) {}
    int number;
};

struct NumberCell : ScrollItem {
    void UpdateData(const ScrollEntry& entry) override {
        ScrollItem::UpdateData(entry);
        number = static_cast<const Numbered&>(*entry).number;
    }
    int number = -1;
};

// Every call makes new objects, so entries from two calls share their numbers but not their
// identity.
std::vector<ScrollEntry> Numbers(int count) {
    std::vector<ScrollEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back(std::make_shared<Numbered>(i));
    return entries;
}

/// A grid of 100 by 100 cells, 10 apart and 10 in, in a view 400 wide and 500 high.
class ScrollGridTest : public UiTest {
protected:
    ScrollGridTest() {
        previous = SetLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
            previous(level, line);
        });
    }
    // The sink captures this, so it has to be taken out before the fixture's members go.
    ~ScrollGridTest() override { SetLogSink(previous); }

    // Sets the grid up before Show, so that it starts with the given direction, alignment and
    // template. A second call points grid at the new one but removes no earlier view; Active
    // searches the whole canvas, so use it with a single grid.
    Grid& Make(Grid::ScrollDirection direction = Grid::ScrollDirection::Vertical,
        Grid::GridAlignment alignment = Grid::GridAlignment::Center, Vec2 view = {400, 500}) {
        View scroller = Grid::Scroller(direction).Size(view);
        grid = scroller.Add<Grid>();
        grid->scrollDirection = direction;
        grid->gridAlignment = alignment;
        grid->itemTemplate = [this] {
            ++made;
            return View("Cell").With<NumberCell>();
        };
        Show(std::move(scroller));
        return *grid;
    }

    Node& Content() const { return *grid->scrollRect->content; }

    std::vector<Ref<NumberCell>> Active() const {
        std::vector<Ref<NumberCell>> cells;
        for (const auto& cell : canvas.GetAllInChildren<NumberCell>()) {
            if (cell->GetNode().IsActiveSelf()) cells.push_back(cell);
        }
        return cells;
    }
    /// The entries that the active cells show.
    std::set<int> Shown() const {
        std::set<int> shown;
        for (const auto& cell : Active()) shown.insert(cell->number);
        return shown;
    }
    // Null if the item is no NumberCell. The tests dereference the result at once, so pass an
    // index whose cell is live.
    NumberCell* CellOf(int index) const { return dynamic_cast<NumberCell*>(grid->GetItem(index).Get()); }

    Ref<Grid> grid;
    int made = 0;
    std::vector<std::string> warnings;
    LogSink previous;
};

std::set<int> Span(int first, int last) {
    std::set<int> span;
    for (int i = first; i <= last; ++i) span.insert(i);
    return span;
}

TEST_F(ScrollGridTest, SizesItsContentToTheLinesOfItsEntries) {
    Make().InsertDataList(Numbers(7));
    // Three entries go on a line, so seven take three lines: 10 + 3 * 100 + 2 * 10 + 10 = 340.
    EXPECT_EQ(Content().SizeDelta().y, 340);
    EXPECT_EQ(Shown(), Span(0, 6));
    grid->Clear();
    EXPECT_EQ(Content().SizeDelta(), Vec2(0, 0));
    EXPECT_TRUE(Active().empty());
}

TEST_F(ScrollGridTest, KeepsALineBeforeTheViewAndTwoAfterIt) {
    Make().InsertDataList(Numbers(3000));
    EXPECT_EQ(Shown(), Span(0, 20));
    Content().SetAnchoredPosition({0, 350});
    RunFrames();
    EXPECT_EQ(Shown(), Span(6, 29));
    // Those that leave go to the pool, and the pool is drawn from before anything is made.
    EXPECT_EQ(made, 24);
}

TEST_F(ScrollGridTest, AlignsTheLinesOfAVerticalGridOnly) {
    const struct {
        Grid::ScrollDirection direction;
        Grid::GridAlignment alignment;
        float firstX, fourthX;
    } cases[] = {
        {Grid::ScrollDirection::Vertical, Grid::GridAlignment::Left, 10, 10},
        {Grid::ScrollDirection::Vertical, Grid::GridAlignment::Center, 50, 50},
        {Grid::ScrollDirection::Vertical, Grid::GridAlignment::Right, 80, 80},
        {Grid::ScrollDirection::Horizontal, Grid::GridAlignment::Right, 10, 120},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.alignment));
        Make(test.direction, test.alignment).InsertDataList(Numbers(12));
        EXPECT_EQ(CellOf(0)->GetNode().AnchoredPosition().x, test.firstX);
        EXPECT_EQ(CellOf(3)->GetNode().AnchoredPosition().x, test.fourthX);
        EXPECT_EQ(CellOf(2)->GetNode().Size(), Vec2(100));
    }
    // A horizontal grid fills each line downwards.
    EXPECT_EQ(CellOf(5)->GetNode().AnchoredPosition(), Vec2(120, -230));
}

TEST_F(ScrollGridTest, MovesAnIndexToTheTopOrBottomOfTheViewUnclamped) {
    Make().InsertDataList(Numbers(30));
    grid->MoveTo(7, MOVE_TO_TOP);
    EXPECT_EQ(Content().AnchoredPosition().y, 230);
    grid->MoveTo(grid->GetData(7), MOVE_TO_BOTTOM);
    EXPECT_EQ(Content().AnchoredPosition().y, -170);
    // The scroll view then pulls the content back within its ends.
    RunSeconds(1);
    EXPECT_EQ(Content().AnchoredPosition().y, 0);

    grid->MoveToLastData();
    // This is 600, ten short of the furthest scroll, because the padding after the last line stays
    // out of view.
    EXPECT_EQ(Content().AnchoredPosition().y, 10 + 110 * 9 + 100 - 500);
    EXPECT_TRUE(Shown().contains(29));
    for (const int index : {-1, 30}) grid->MoveTo(index, MOVE_TO_CENTER);
    grid->MoveTo(std::make_shared<Numbered>(3), MOVE_TO_TOP);
    EXPECT_EQ(Content().AnchoredPosition().y, 600);
    EXPECT_EQ(grid->GetData(-1), nullptr);
    EXPECT_EQ(grid->GetData(30), nullptr);

    grid->Clear();
    grid->MoveToLastData();
    EXPECT_EQ(Content().AnchoredPosition().y, 600);
}

TEST_F(ScrollGridTest, AHorizontalGridMovesItsContentLeft) {
    Make(Grid::ScrollDirection::Horizontal).InsertDataList(Numbers(60));
    EXPECT_EQ(Content().SizeDelta().x, 20 + 20 * 100 + 19 * 10);
    grid->MoveTo(7, MOVE_TO_CENTER);
    EXPECT_EQ(Content().AnchoredPosition().x, (400 - 100) * 0.5f - (10 + 110 * 2));
    grid->MoveTo(30, MOVE_TO_TOP);
    EXPECT_EQ(Content().AnchoredPosition().x, -(10 + 110 * 10));
    EXPECT_TRUE(Shown().contains(30));
    EXPECT_FALSE(Shown().contains(20));
}

TEST_F(ScrollGridTest, CellsFollowARemovalAndAnUpdate) {
    const auto entries = Numbers(30);
    Make().InsertDataList(entries);
    grid->RemoveData(entries[4]);
    // An equal number is not enough: the grid does not hold this object, so its own entry 5 must
    // stay.
    grid->RemoveData(std::make_shared<Numbered>(5));
    EXPECT_EQ(CellOf(3)->number, 3);
    EXPECT_EQ(CellOf(4)->number, 5);
    EXPECT_EQ(CellOf(20)->number, 21);
    EXPECT_FALSE(Shown().contains(4));

    static_cast<Numbered&>(*entries[0]).number = 100;
    grid->UpdateData(entries[0]);
    EXPECT_EQ(CellOf(0)->number, 100);
    static_cast<Numbered&>(*entries[1]).number = 101;
    grid->UpdateAllData();
    EXPECT_EQ(CellOf(1)->number, 101);

    for (const auto& entry : entries) grid->RemoveData(entry);
    EXPECT_EQ(grid->GetDataCount(), 0);
    EXPECT_TRUE(Active().empty());
}

TEST_F(ScrollGridTest, ACellBackFromThePoolSelectsOncePerTap) {
    Make().InsertDataList(Numbers(9));
    std::vector<int> selected;
    grid->AddSelectCallback(
        canvas, [&](const ScrollEntry& entry) { selected.push_back(static_cast<const Numbered&>(*entry).number); });
    for (int round = 0; round < 2; ++round) {
        grid->Clear();
        grid->InsertDataList(Numbers(9));
    }
    EXPECT_EQ(made, 9);
    CellOf(8)->OnSelect();
    // The nine cells were filled three times over; a callback added at each reuse would have given
    // 8 three times.
    EXPECT_EQ(selected, std::vector{8});
}

TEST_F(ScrollGridTest, WithoutAScrollViewItStaysInert) {
    Node& node = Show(View("Bare").Size(400, 500));
    grid = node.Add<Grid>();
    ExpectError("InfiniteScrollGrid: ScrollRect component not found!");
    EXPECT_FALSE(grid->IsInitialized());
    // Entries are still taken in without a scroll view; of these calls only the move may warn, and
    // once.
    grid->InsertDataList(Numbers(3));
    grid->MoveTo(1, MOVE_TO_TOP);
    EXPECT_EQ(grid->GetDataCount(), 3);
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "InfiniteScrollGrid: Cannot MoveTo - content is null. Make sure the grid is initialized."});
}

class ScrollGridHelperTest : public ScrollGridTest {
protected:
    Vec2 SizedIn(Vec2 view, bool square = true, float ratio = 1,
        Grid::ScrollDirection direction = Grid::ScrollDirection::Vertical) {
        View scroller = Grid::Scroller(direction).Size(view);
        grid = scroller.Add<Grid>();
        grid->scrollDirection = direction;
        auto& helper = scroller.Add<InfiniteScrollGridHelper>();
        helper.maintainSquareCells = square;
        helper.cellAspectRatio = ratio;
        Show(std::move(scroller));
        return grid->cellSize;
    }
};

TEST_F(ScrollGridHelperTest, FillsALineOfTheViewAcross) {
    const struct {
        Vec2 view;
        bool square;
        float ratio;
        Grid::ScrollDirection direction;
        Vec2 size;
    } cases[] = {
        {{400, 600}, true, 1, Grid::ScrollDirection::Vertical, {120, 120}},
        {{400, 600}, false, 1.5f, Grid::ScrollDirection::Vertical, {120, 180}},
        {{400, 610}, false, 0.5f, Grid::ScrollDirection::Horizontal, {380, 190}},
        {{40, 600}, true, 1, Grid::ScrollDirection::Vertical, {10, 10}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.view.x);
        // Three cells share what two gaps and two paddings of 10 leave: (400 - 40) / 3 = 120
        // across, and 120 * 1.5 = 180 high. A horizontal grid starts from the height: (610 - 40) /
        // 3 = 190, then 190 / 0.5 = 380 wide. A view 40 wide leaves 0, and the size stops at 10.
        EXPECT_EQ(SizedIn(test.view, test.square, test.ratio, test.direction), test.size);
    }
}

TEST_F(ScrollGridHelperTest, LeavesTheSizeAloneForAViewWithNoRoom) {
    EXPECT_EQ(SizedIn({0, 600}), Vec2(100));
    EXPECT_EQ(warnings, std::vector<std::string>{"Viewport has invalid dimensions: 0x600. Skipping cell size "
                                                 "calculation."});
}

}  // namespace
}  // namespace dm
