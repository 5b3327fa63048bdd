#include "game/ui/scrolling/scroll_grid.hpp"

#include "base/log.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm {

void InfiniteScrollGrid::Awake() {
    const auto view = GetNode().Get<ScrollView>();
    if (!view) return LogError("InfiniteScrollGrid: ScrollRect component not found!");
    if (!view->content) return LogError("InfiniteScrollGrid: Content RectTransform is not assigned in ScrollRect!");
    scrollRect = view;
    scrollRect->onScrolled.Add(*this, &InfiniteScrollGrid::RefreshVisibleItems);
    UpdateAllData();
}

void InfiniteScrollGrid::InsertDataList(const std::vector<ScrollEntry>& entries) {
    dataList.insert(dataList.end(), entries.begin(), entries.end());
    if (!IsInitialized()) return;
    ResizeContent();
    RefreshVisibleItems();
}

void InfiniteScrollGrid::RemoveData(const ScrollEntry& entry) {
    const int index = IndexOf(entry);
    if (index < 0) return;
    dataList.erase(dataList.begin() + index);
    UpdateAllData();
}

void InfiniteScrollGrid::Clear() {
    dataList.clear();
    UpdateAllData();
}

void InfiniteScrollGrid::UpdateData(const ScrollEntry& entry) {
    if (const auto shown = activeItems.find(IndexOf(entry)); shown != activeItems.end())
        shown->second->UpdateData(entry);
}

void InfiniteScrollGrid::UpdateAllData() {
    if (!IsInitialized()) return;
    for (const auto& [index, item] : activeItems) {
        if (index < GetDataCount()) item->UpdateData(dataList[index]);
    }
    ResizeContent();
    RefreshVisibleItems();
}

ScrollEntry InfiniteScrollGrid::GetData(int index) const {
    return index >= 0 && index < GetDataCount() ? dataList[index] : nullptr;
}

int InfiniteScrollGrid::IndexOf(const ScrollEntry& entry) const {
    const auto found = std::ranges::find(dataList, entry);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

void InfiniteScrollGrid::MoveTo(int index, MoveToType type) {
    if (!GetData(index)) return;
    if (!IsInitialized())
        return LogWarning("InfiniteScrollGrid: Cannot MoveTo - content is null. Make sure the grid is initialized.");
    const int line = index / columnsOrRows;
    const float slack = scrollRect->ViewLength() - cellSize[Axis()];
    const float share = type == MoveToType::MOVE_TO_TOP ? 0 : type == MoveToType::MOVE_TO_CENTER ? 0.5f : 1;
    scrollRect->JumpTo(padding[Axis()] + LineStep() * static_cast<float>(line) - slack * share);
    RefreshVisibleItems();
}

void InfiniteScrollGrid::ResizeContent() {
    const int lines = (GetDataCount() + columnsOrRows - 1) / columnsOrRows;
    Vec2 size = scrollRect->content->SizeDelta();
    size[Axis()] = lines == 0 ? 0 : (2.f * padding - spacing)[Axis()] + LineStep() * static_cast<float>(lines);
    scrollRect->content->SetSizeDelta(size);
}

std::pair<int, int> InfiniteScrollGrid::GetVisibleRange() const {
    const float start = scrollRect->Offset() - padding[Axis()];
    const int firstLine = static_cast<int>(std::floor(start / LineStep()));
    const int lastLine = static_cast<int>(std::ceil((start + scrollRect->ViewLength()) / LineStep()));
    return {columnsOrRows * std::max(firstLine - 1, 0), std::min(GetDataCount(), columnsOrRows * (lastLine + 2)) - 1};
}

void InfiniteScrollGrid::RefreshVisibleItems() {
    const auto [first, last] = GetVisibleRange();
    std::erase_if(activeItems, [&](const auto& shown) {
        if (shown.first >= first && shown.first <= last) return false;
        shown.second->SetActive(false);
        itemPool.push_back(shown.second);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        Ref<ScrollItem>& item = activeItems[index];
        if (!item) {
            item = GetItemFromPool();
            item->UpdateData(dataList[index]);
        }
        SetItemPosition(item->GetNode(), index);
    }
}

void InfiniteScrollGrid::SetItemPosition(Node& cell, int index) const {
    const int line = index / columnsOrRows;
    Vec2 place;
    place[Axis()] = static_cast<float>(line);
    place[1 - Axis()] = static_cast<float>(index % columnsOrRows);
    Vec2 corner = padding + (cellSize + spacing) * place;
    if (scrollDirection == ScrollDirection::Vertical) {
        const float spare =
            GetNode().Size().x - (cellSize.x + spacing.x) * static_cast<float>(columnsOrRows) + spacing.x;
        if (gridAlignment == GridAlignment::Center) corner.x += spare / 2;
        if (gridAlignment == GridAlignment::Right) corner.x += spare - padding.x;
    }
    cell.SetSizeDelta(cellSize);
    cell.SetAnchoredPosition({corner.x, -corner.y});
}

Ref<ScrollItem> InfiniteScrollGrid::GetItemFromPool() {
    if (itemPool.empty()) {
        const auto item = scrollRect->content->Add(itemTemplate().Pin(Place::TopLeft)).Get<ScrollItem>();
        item->onSelected.Add(*this, [this](const ScrollEntry& entry) { selectCallback(entry); });
        return item;
    }
    const Ref<ScrollItem> item = itemPool.back();
    itemPool.pop_back();
    item->SetActive(true);
    return item;
}

Routine InfiniteScrollGridHelper::SetupGrid() {
    co_await EndOfFrame();
    RecalculateCellSize();
}

void InfiniteScrollGridHelper::RecalculateCellSize() {
    constexpr float Smallest = 10;
    const auto grid = GetNode().Get<InfiniteScrollGrid>();
    if (!grid) return LogError("InfiniteScrollGrid component not found!");
    const Vec2 view = GetNode().Size();
    if (view.x <= 0 || view.y <= 0)
        return LogWarning("Viewport has invalid dimensions: {0}x{1}. Skipping cell size calculation.", view.x, view.y);

    const auto count = static_cast<float>(grid->columnsOrRows);
    const Vec2 side = glm::max((view - 2.f * grid->padding - grid->spacing * (count - 1)) / count, Vec2(Smallest));
    grid->cellSize =
        grid->Axis() == 1 ? Vec2(side.x, side.x * cellAspectRatio) : Vec2(side.y / cellAspectRatio, side.y);
    grid->UpdateAllData();
}

}  // namespace dm
