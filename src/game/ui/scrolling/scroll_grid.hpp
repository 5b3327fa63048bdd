#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/event.hpp"
#include "engine/view.hpp"

namespace dm {

class ScrollView;

/// An entry of a grid, which knows it by identity.
struct ScrollData {
    virtual ~ScrollData() = default;
};
using ScrollEntry = std::shared_ptr<ScrollData>;

/// A cell, which shows one entry after another.
class ScrollItem : public Component {
public:
    Event<ScrollEntry> onSelected;

    /// An override calls this, and then shows the entry.
    virtual void UpdateData(const ScrollEntry& entry) { entry_ = entry; }
    void OnSelect() { onSelected(ScrollEntry(entry_)); }

private:
    ScrollEntry entry_;
};

/// Lays equal cells out in lines in the `ScrollView` on its node, and keeps only those in or near the view alive.
class InfiniteScrollGrid : public Component {
public:
    /// The scroll view's own.
    enum class ScrollDirection { Vertical, Horizontal };
    /// Of the lines of a vertical grid.
    enum class GridAlignment { Left, Center, Right };
    enum class MoveToType { MOVE_TO_TOP, MOVE_TO_CENTER, MOVE_TO_BOTTOM };

    /// Holds a `ScrollItem`.
    Template itemTemplate;
    int columnsOrRows = 3;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    GridAlignment gridAlignment = GridAlignment::Center;
    Vec2 spacing{10}, padding{10}, cellSize{100};
    Event<ScrollEntry> selectCallback;

    // Entries may come before the grid wakes. One that is absent, or an index out of range, is ignored.
    void InsertData(ScrollEntry entry) { InsertDataList({std::move(entry)}); }
    void InsertDataList(const std::vector<ScrollEntry>& entries);
    void RemoveData(const ScrollEntry& entry);
    void Clear();
    /// Shows an entry, or all of them, anew.
    void UpdateData(const ScrollEntry& entry);
    void UpdateAllData();
    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    ScrollEntry GetData(int index) const;

    /// As near to that place in the view as the content's ends allow.
    void MoveTo(int index, MoveToType type);
    void MoveTo(const ScrollEntry& entry, MoveToType type) { MoveTo(IndexOf(entry), type); }
    void MoveToFirstData() { MoveTo(0, MoveToType::MOVE_TO_TOP); }
    void MoveToLastData() { MoveTo(GetDataCount() - 1, MoveToType::MOVE_TO_BOTTOM); }

    bool IsInitialized() const { return static_cast<bool>(scrollRect); }
    /// The index into a vector of the axis that scrolls.
    int Axis() const { return scrollDirection == ScrollDirection::Vertical ? 1 : 0; }

    void Awake() override;

private:
    int IndexOf(const ScrollEntry& entry) const;
    float LineStep() const { return (cellSize + spacing)[Axis()]; }
    void ResizeContent();
    std::pair<int, int> GetVisibleRange() const;
    void RefreshVisibleItems();
    void SetItemPosition(Node& cell, int index) const;
    Ref<ScrollItem> GetItemFromPool();

    Ref<ScrollView> scrollRect;
    std::vector<ScrollEntry> dataList;
    std::map<int, Ref<ScrollItem>> activeItems;
    std::vector<Ref<ScrollItem>> itemPool;
};

/// Sizes the cells of the grid on its node so that a line fills the view, once the view has its size.
class InfiniteScrollGridHelper : public Component {
public:
    /// Height over width.
    float cellAspectRatio = 1;

    void RecalculateCellSize();

    void Start() override { StartRoutine(SetupGrid()); }

private:
    Routine SetupGrid();
};

}  // namespace dm
