/*
 * Turns a list of entries and a scroll offset into a small set of live cells. Awake finds the
 * scroll view, its content and its viewport; after that, scrolls, insertions, removals and jumps
 * lead to RefreshVisibleItems, which works out the range of indices in reach, pools the cells
 * outside it and places or creates the rest. The list gives each entry its index, the index gives
 * a cell its line and place, and a cell is either in activeItems under its index or in itemPool.
 * The helper at the end derives cellSize from the view, and the grid takes it up at its next
 * refresh.
 */
#include "game/ui/scrolling/scroll_grid.hpp"

#include "base/log.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm {

View InfiniteScrollGrid::Scroller(ScrollDirection direction) {
    const bool vertical = direction == ScrollDirection::Vertical;
    View scroller("Scroller");
    auto& view = scroller.Add<ScrollView>(vertical ? ScrollView::Axis::Vertical : ScrollView::Axis::Horizontal);
    View content = View("Content").Pin(Place::TopLeft).Into(view.content);
    // Across the axis that does not scroll, the content is as long as the view.
    content.GetNode().SetAnchors(Place::TopLeft, vertical ? Place::TopRight : Place::BottomLeft);
    return scroller.With<HitArea>().With<ClipMask>().Children(std::move(content));
}

void InfiniteScrollGrid::Awake() {
    if (!scrollRect) scrollRect = GetNode().Get<ScrollView>();
    if (!scrollRect) return LogError("InfiniteScrollGrid: ScrollRect component not found!");
    content = scrollRect->content;
    if (!content) return LogError("InfiniteScrollGrid: Content RectTransform is not assigned in ScrollRect!");
    // The scroll view clips its content to its own rectangle.
    viewport = &scrollRect->GetNode();
    scrollRect->onScrolled.Add(*this, &InfiniteScrollGrid::OnScrollValueChanged);
}

void InfiniteScrollGrid::InsertDataList(const std::vector<ScrollEntry>& entries) {
    dataList.insert(dataList.end(), entries.begin(), entries.end());
    // Before Awake there is no content, so the entries are only stored. A later resize counts them
    // in, as it works from the whole list.
    if (!content) return;
    ResizeContent();
    RefreshVisibleItems();
}

// Cells keep their index and place, and only their entries move up. With A, B, C and D shown,
// removing B binds cells 1 and 2 to C and D; cell 3 is now past the end, so the loop skips it and
// the refresh pools it.
void InfiniteScrollGrid::RemoveData(const ScrollEntry& entry) {
    const int removed = IndexOf(entry);
    if (removed < 0) return;
    dataList.erase(dataList.begin() + removed);
    for (const auto& [index, item] : activeItems) {
        if (index >= removed && index < GetDataCount()) item->UpdateData(dataList[index]);
    }
    ResizeContent();
    RefreshVisibleItems();
}

void InfiniteScrollGrid::Clear() {
    dataList.clear();
    while (!activeItems.empty()) ReturnItemToPool(activeItems.begin()->first);
    ResizeContent();
}

// An absent entry gives -1, which is never a key of activeItems, so the one lookup covers both an
// unknown entry and one out of reach.
void InfiniteScrollGrid::UpdateData(const ScrollEntry& entry) {
    const int index = IndexOf(entry);
    const auto shown = activeItems.find(index);
    if (shown == activeItems.end()) return;
    RefreshItemLayout(*shown->second, index);
    shown->second->UpdateData(entry);
}

// Beyond a scroll's refresh, it binds the shown cells again and sizes the content, for the cells may have been
// resized since.
void InfiniteScrollGrid::UpdateAllData() {
    for (const auto& [index, item] : activeItems) {
        if (index < GetDataCount()) item->UpdateData(dataList[index]);
    }
    if (content) ResizeContent();
    RefreshVisibleItems();
}

// MoveTo relies on the null to drop a bad index, including the -1 that IndexOf gives for an absent
// entry.
ScrollEntry InfiniteScrollGrid::GetData(int index) const {
    return index >= 0 && index < GetDataCount() ? dataList[index] : nullptr;
}

Ref<ScrollItem> InfiniteScrollGrid::GetItem(int index) const {
    const auto shown = activeItems.find(index);
    return shown == activeItems.end() ? Ref<ScrollItem>() : shown->second;
}

// Compares pointers, so an equal copy is not found, and of an entry inserted twice only the first
// place is.
int InfiniteScrollGrid::IndexOf(const ScrollEntry& entry) const {
    const auto found = std::ranges::find(dataList, entry);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

void InfiniteScrollGrid::MoveTo(int index, MoveToType type) {
    if (!GetData(index)) return;
    if (!content)
        return LogWarning("InfiniteScrollGrid: Cannot MoveTo - content is null. Make sure the grid is initialized.");
    // Movement left over from a fling would carry the content away from the position set next.
    if (scrollRect) scrollRect->StopMovement();
    content->SetAnchoredPosition(GetScrollPositionForIndex(index, type));
    RefreshVisibleItems();
}

void InfiniteScrollGrid::MoveToLastData() {
    if (!dataList.empty()) MoveTo(GetDataCount() - 1, MoveToType::MOVE_TO_BOTTOM);
}

Vec2 InfiniteScrollGrid::GetScrollPositionForIndex(int index, MoveToType type) const {
    Vec2 position = content ? content->AnchoredPosition() : Vec2();
    // The slack needs the view's length, so without a viewport only the top can be worked out, and
    // the content stays where it is.
    if (!viewport && type != MoveToType::MOVE_TO_TOP) return position;
    const int axis = Axis();
    const float start = padding[axis] + (cellSize + spacing)[axis] * static_cast<float>(LineAndPlace(index).first);
    const float slack = viewport ? viewport->Size()[axis] - cellSize[axis] : 0;
    const float share = type == MoveToType::MOVE_TO_TOP ? 0 : type == MoveToType::MOVE_TO_CENTER ? 0.5f : 1;
    // Content moves up to show what is below, and left to show what is to the right.
    const float offset = start - slack * share;
    position[axis] = IsVertical() ? offset : -offset;
    return position;
}

// Sets the length along the scrolling axis and leaves the other as it is, except that an empty
// list zeroes both. Seven entries in three columns make 3 lines, and by default 2 * 10 + 100 * 3 +
// 10 * 2 = 340.
void InfiniteScrollGrid::ResizeContent() {
    if (!content)
        return LogWarning("InfiniteScrollGrid: Content is null. Make sure ScrollRect is properly configured.");
    Vec2 size = content->SizeDelta();
    if (dataList.empty()) {
        size = {};
    } else {
        // Divides as floats and rounds up, so that a last line that is only partly filled still
        // gets its room.
        const float lines = std::ceil(static_cast<float>(GetDataCount()) / static_cast<float>(columnsOrRows));
        const int axis = Axis();
        size[axis] = 2 * padding[axis] + cellSize[axis] * lines + spacing[axis] * (lines - 1);
    }
    content->SetSizeDelta(size);
}

// Needs content and viewport, which RefreshVisibleItems checks first. At offset 500 in a view 400
// high, with default sizes, firstLine is 4 and lastLine is 9, giving indices 9 to 32 if the list
// is that long: one line before the view and two after it, ready before they scroll in.
std::pair<int, int> InfiniteScrollGrid::GetVisibleRange() const {
    const int axis = Axis();
    const float start = IsVertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    const float end = start + viewport->Size()[axis];
    const float pad = padding[axis], step = (cellSize + spacing)[axis];
    const int firstLine = static_cast<int>(std::floor((start - pad) / step));
    const int lastLine = static_cast<int>(std::ceil((end - pad) / step));
    return {
        columnsOrRows * std::max(firstLine - 1, 0), std::min(GetDataCount() - 1, columnsOrRows * (lastLine + 2) - 1)};
}

void InfiniteScrollGrid::RefreshVisibleItems() {
    if (!content || !viewport) return;
    // An emptied list shows no cells, rather than the entries that it had.
    if (dataList.empty()) {
        while (!activeItems.empty()) ReturnItemToPool(activeItems.begin()->first);
        return;
    }
    const auto [first, last] = GetVisibleRange();
    // Collected first, because ReturnItemToPool erases from the map that this loop walks.
    std::vector<int> leaving;
    for (const auto& [index, item] : activeItems) {
        if (index < first || index > last) leaving.push_back(index);
    }
    // Cells go back before the next loop asks for any, so those that leave at one end serve the
    // other in the same pass.
    for (const int index : leaving) ReturnItemToPool(index);
    for (int index = first; index <= last && index < GetDataCount(); ++index) {
        // A cell already shown is placed again but not bound again, so code that changes the entry
        // under an index must bind its cell itself, as RemoveData does.
        if (const auto shown = activeItems.find(index); shown != activeItems.end())
            RefreshItemLayout(*shown->second, index);
        else
            CreateOrUpdateItem(index);
    }
    firstVisibleIndex = first;
    lastVisibleIndex = last;
}

void InfiniteScrollGrid::CreateOrUpdateItem(int index) {
    const Ref<ScrollItem> item = GetItemFromPool();
    Node& cell = item->GetNode();
    cell.SetActive(true);
    if (cell.Parent() != content.Get()) cell.SetParent(content.Get(), false);
    RefreshItemLayout(*item, index);
    item->UpdateData(dataList[index]);
    // Paired with the removal in ReturnItemToPool, so a cell that is used again does not report a
    // selection twice.
    item->AddSelectCallback(*this, &InfiniteScrollGrid::OnSelectItem);
    activeItems[index] = item;
}

// Sets the size along with the place, so that a cellSize changed since reaches the cells already
// on screen.
void InfiniteScrollGrid::RefreshItemLayout(ScrollItem& item, int index) const {
    item.GetNode().SetSizeDelta(cellSize);
    SetItemPosition(item.GetNode(), index);
}

void InfiniteScrollGrid::SetItemPosition(Node& cell, int index) const {
    const auto [line, place] = LineAndPlace(index);
    const Vec2 step = cellSize + spacing;
    float across = 0;
    if (IsVertical() && gridAlignment != GridAlignment::Left) {
        const auto count = static_cast<float>(columnsOrRows);
        const float spare = viewport->Size().x - (cellSize.x * count + spacing.x * (count - 1));
        // Right alignment takes off the padding that corner adds back below. With three default
        // columns in a view 400 wide, spare is 80 and across is 70, so the first cell starts at 80
        // and the third ends at 400.
        across = gridAlignment == GridAlignment::Center ? spare * 0.5f : spare - padding.x;
    }
    cell.SetAnchors(Place::TopLeft, Place::TopLeft);
    cell.SetPivot(Place::TopLeft);
    const Vec2 slot = IsVertical() ? Vec2(place, line) : Vec2(line, place);
    const Vec2 corner = padding + step * slot;
    cell.SetAnchoredPosition({across + corner.x, -corner.y});
}

// Creates a cell only when the pool is empty, so there are no more cells than were once active
// together. The template must hold a ScrollItem, as the caller uses the result unchecked.
Ref<ScrollItem> InfiniteScrollGrid::GetItemFromPool() {
    if (itemPool.empty()) return content->Add(itemTemplate()).Get<ScrollItem>();
    const Ref<ScrollItem> item = itemPool.back();
    itemPool.pop_back();
    return item;
}

void InfiniteScrollGrid::ReturnItemToPool(int index) {
    const auto shown = activeItems.find(index);
    if (shown == activeItems.end()) return;
    // Copied before the erase, which destroys the map's own reference.
    const Ref<ScrollItem> item = shown->second;
    activeItems.erase(shown);
    item->GetNode().SetActive(false);
    item->RemoveSelectCallback(*this, &InfiniteScrollGrid::OnSelectItem);
    itemPool.push_back(item);
}

// Passes a cell's selection on to the grid's subscribers, who need not follow the cells as these
// change entries.
void InfiniteScrollGrid::OnSelectItem(const ScrollEntry& entry) {
    if (selectCallback.HasSubscribers()) selectCallback(entry);
}

void InfiniteScrollGridHelper::Start() {
    if (autoSetupOnStart) StartRoutine(SetupAtEndOfFrame());
}

Routine InfiniteScrollGridHelper::SetupAtEndOfFrame() {
    co_await EndOfFrame();
    SetupGrid();
}

void InfiniteScrollGridHelper::SetupGrid() {
    gridScroll = GetNode().Get<InfiniteScrollGrid>();
    if (!gridScroll) return LogError("InfiniteScrollGrid component not found!");
    const auto view = GetNode().Get<ScrollView>();
    if (!view) return LogError("ScrollRect component not found!");
    viewportRect = &view->GetNode();
    RecalculateCellSize();
}

void InfiniteScrollGridHelper::CalculateCellSize() {
    constexpr float Smallest = 10;
    if (!viewportRect || !gridScroll) return LogWarning("Viewport or GridScroll is null, cannot calculate cell size");
    const Vec2 view = viewportRect->Size();
    // A view without a size yet leaves the former cellSize in place.
    if (view.x <= 0 || view.y <= 0)
        return LogWarning("Viewport has invalid dimensions: {0}x{1}. Skipping cell size calculation.", view.x, view.y);

    InfiniteScrollGrid& grid = *gridScroll;
    const int count = grid.columnsOrRows;
    // The room left after both paddings and the gaps, shared among the cells: 400 across with
    // three columns gives (400 - 20 - 20) / 3 = 120 by default.
    const Vec2 across = (view - 2.f * grid.padding - grid.spacing * static_cast<float>(std::max(count - 1, 0))) /
                        static_cast<float>(count);
    Vec2 size;
    if (grid.scrollDirection == InfiniteScrollGrid::ScrollDirection::Vertical) {
        // Padding and gaps wider than the view would make this negative, and GetVisibleRange
        // divides by cell size plus spacing.
        size.x = std::max(across.x, Smallest);
        size.y = maintainSquareCells ? size.x : size.x * cellAspectRatio;
    } else {
        size.y = std::max(across.y, Smallest);
        size.x = maintainSquareCells ? size.y : size.y / cellAspectRatio;
    }
    grid.cellSize = size;
    LogInfo("[InfiniteScrollGridHelper] Viewport: {0}x{1}, Columns: {2}, Calculated cell size: {3}x{4}", view.x, view.y,
        count, size.x, size.y);
}

}  // namespace dm
