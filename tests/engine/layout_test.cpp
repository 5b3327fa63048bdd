/*
 * Shows small trees of views and compares the frames their groups give the children, measured from
 * the group's top left corner. Words plays the part of text: its height follows from the width it
 * gets, so wrapping and needless measuring show up as whole numbers. After a change the tree is
 * laid out by RunFrames, or at once by LayoutGroup::Flush, before sizes are read again.
 */
#include "engine/ui/layout.hpp"

#include "support/ui_test.hpp"

namespace dm {
namespace {

/// Wraps as a text does, into lines 50 high.
struct Words : Component, LayoutSource {
    explicit Words(float length) : length(length) {}

    float PreferredWidth() override { return length; }
    // A length of 700 in a width of 300 takes 3 lines, so 150. Widths below 1 count as 1, which
    // keeps the division away from zero.
    float PreferredHeight(float width) override {
        ++measured;
        return 50 * std::ceil(length / std::max(width, 1.f));
    }

    float length;
    int measured = 0;
};

View Label(float length) {
    return View("Label").With<Words>(length);
}
View Column(LayoutGroup::Settings settings = {}) {
    return View("Column").With<LayoutGroup>(settings);
}
// Overwrites any direction the caller has set.
View Row(LayoutGroup::Settings settings = {}) {
    settings.direction = LayoutGroup::Direction::Row;
    return View("Row").With<LayoutGroup>(settings);
}

/// Left, top, width and height, from the parent's upper left corner.
using Frame = std::array<long, 4>;
using Frames = std::vector<Frame>;

// Local y grows upwards and positions are those of pivots, so the edges of both rects enter the
// sum and a frame comes out the same for any pivot. Inactive children leave no entry.
Frames FramesIn(const Node& group) {
    Frames frames;
    for (const auto& child : group.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = child->LocalRect(), outer = group.LocalRect();
        const Vec2 at = child->LocalPosition();
        frames.push_back({std::lround(at.x + rect.min.x - outer.min.x), std::lround(outer.max.y - at.y - rect.max.y),
            std::lround(rect.Width()), std::lround(rect.Height())});
    }
    return frames;
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowHugsTheChildrenThatTakeRoom) {
    Node& row = Show(Row({.gap = 10, .padding = {1, 2, 3, 4}})
            .Children(Box(100, 80), Box(999, 999).Hidden(), Box(50, 40).Pivot(Place::TopRight),
                View().Stretch().IgnoreLayout()));
    // Width is 1 + 100 + 10 + 50 + 3 = 164, height 2 + 80 + 4 = 86. The lower box is centred, at 2
    // + (80 - 40) / 2 = 22.
    EXPECT_EQ(FramesIn(row), (Frames{{1, 2, 100, 80}, {111, 22, 50, 40}, {0, 0, 164, 86}}));

    row.Child(0).SetActive(false);
    RunFrames();
    EXPECT_EQ(row.Size(), Vec2(54, 46));
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftAtEverySize) {
    // The 400 beside the box is split 1 to 3; the label's own length of 40 plays no part.
    Node& row = Show(Row().Size(500, 60).Children(Box(100, 60), View().Flex(), Label(40).Flex(3)));
    EXPECT_EQ(FramesIn(row), (Frames{{0, 0, 100, 60}, {100, 0, 100, 60}, {200, 0, 300, 60}}));

    row.SetSize({300, 60});
    RunFrames();
    EXPECT_EQ(FramesIn(row), (Frames{{0, 0, 100, 60}, {100, 0, 50, 60}, {150, 0, 150, 60}}));
}

TEST_F(LayoutTest, AChangeOfWrappedTextReachesTheOutermostGroupInOneFrame) {
    Ref<Words> words;
    Node& column =
        Show(Column().Width(400).Children(Row().Children(Box(100, 20), Label(200).Into(words)), Box(60, 30)));
    EXPECT_EQ(column.Size(), Vec2(400, 80));

    words->length = 700;
    // Writing a plain field tells no group, so the layout must be marked as changed by hand.
    words->GetNode().InvalidateLayout();
    RunFrames();
    EXPECT_EQ(words->GetNode().Size(), Vec2(300, 150));
    EXPECT_EQ(FramesIn(column), (Frames{{0, 0, 400, 150}, {170, 150, 60, 30}}));
}

TEST_F(LayoutTest, ALongTextWrapsBeforeItsShortNeighboursAreSqueezed) {
    // The long text gets 500 - 80 - 120 = 300 and wraps into 3 lines; its neighbours are stretched
    // to the same 150.
    Node& row = Show(Row().Width(500).Children(Label(80), Label(900), Row().Children(Box(60, 50), Box(60, 50))));
    EXPECT_EQ(FramesIn(row), (Frames{{0, 0, 80, 150}, {80, 0, 300, 150}, {380, 0, 120, 150}}));
}

TEST_F(LayoutTest, AGridCentresItsLastLine) {
    Node& grid = Show(Column({.gap = 10, .columns = 2}).Children(Repeat(3, [](int) { return Box(100, 50); })));
    EXPECT_EQ(grid.Size(), Vec2(210, 110));
    EXPECT_EQ(FramesIn(grid), (Frames{{0, 0, 100, 50}, {110, 0, 100, 50}, {55, 60, 100, 50}}));
}

TEST_F(LayoutTest, NothingIsMeasuredWhileHiddenOrUnchanged) {
    Ref<Words> words;
    Node& column = Show(Column().Hidden().Children(Label(100).Into(words)));
    EXPECT_EQ(words->measured, 0);

    column.SetActive(true);
    LayoutGroup::Flush();
    EXPECT_EQ(column.Size(), Vec2(100, 50));

    words->measured = 0;
    column.SetAnchoredPosition({10, 10});
    RunFrames(3);
    EXPECT_EQ(words->measured, 0);
}

TEST_F(LayoutTest, ASizeFitterFollowsTheWidth) {
    // Only the height is fitted: 3 lines at a width of 200, one at 500.
    Node& label = Show(Label(500).Width(200).With<SizeFitter>(false, true));
    EXPECT_EQ(label.Size(), Vec2(200, 150));
    label.SetSize({500, 150});
    RunFrames();
    EXPECT_EQ(label.Size(), Vec2(500, 50));
}

}  // namespace
}  // namespace dm
