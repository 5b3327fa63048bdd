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
    /// An override calls this, and then shows the entry.
    virtual void UpdateData(const ScrollEntry& entry) { data_ = entry; }
    const ScrollEntry& Data() const { return data_; }

    template <std::derived_from<Object> Owner, class Callable>
    void AddSelectCallback(Owner& owner, Callable callback) {
        onSelect_.Add(owner, std::move(callback));
    }
    template <std::derived_from<Object> Owner, class Method>
    void RemoveSelectCallback(const Owner& owner, Method method) {
        onSelect_.Remove(owner, method);
    }
    /// Hands the entry that it shows to the callbacks.
    void OnSelect() const {
        if (onSelect_.HasSubscribers()) onSelect_(data_);
    }

private:
    Event<ScrollEntry> onSelect_;
    ScrollEntry data_;
};

/// Lays equal cells out in lines in a `ScrollView`, and keeps only those of the lines in or near the view alive,
/// taking them back from a pool as the view scrolls.
class InfiniteScrollGrid : public Component {
public:
    enum class ScrollDirection { Vertical, Horizontal };
    /// Of the lines of a vertical grid.
    enum class GridAlignment { Left, Center, Right };
    enum class MoveToType { MOVE_TO_TOP, MOVE_TO_CENTER, MOVE_TO_BOTTOM };

    /// Holds a `ScrollItem`.
    Template itemTemplate;
    /// Cells a line: the columns of a vertical grid, the rows of a horizontal one.
    int columnsOrRows = 3;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    GridAlignment gridAlignment = GridAlignment::Center;
    /// `padding` lies before the first line and again after the last.
    Vec2 spacing{10}, padding{10}, cellSize{100};
    /// The one on the grid's node when left empty. A scroll view keeps the axis it was made with, so make it with
    /// `Scroller`.
    Ref<ScrollView> scrollRect;

    /// A clipped scroll view along the direction's axis, with an empty content, for a grid to go on.
    static View Scroller(ScrollDirection direction);

    // Entries may come before the grid wakes. One that is absent, or an index out of range, is ignored.
    void InsertData(ScrollEntry entry) { InsertDataList({std::move(entry)}); }
    void InsertDataList(const std::vector<ScrollEntry>& entries);
    /// The cells from the entry's place on show the entries that have moved up to them.
    void RemoveData(const ScrollEntry& entry);
    void Clear();
    /// Shows an entry, or all of them, anew.
    void UpdateData(const ScrollEntry& entry);
    void UpdateAllData();
    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    ScrollEntry GetData(int index) const;
    /// None while the index is out of the lines kept alive.
    Ref<ScrollItem> GetItem(int index) const;

    template <std::derived_from<Object> Owner, class Callable>
    void AddSelectCallback(Owner& owner, Callable callback) {
        selectCallback.Add(owner, std::move(callback));
    }
    template <std::derived_from<Object> Owner, class Method>
    void RemoveSelectCallback(const Owner& owner, Method method) {
        selectCallback.Remove(owner, method);
    }

    /// Jumps there even past the content's ends, from which the scroll view then pulls it back.
    void MoveTo(int index, MoveToType type);
    void MoveTo(const ScrollEntry& entry, MoveToType type) { MoveTo(IndexOf(entry), type); }
    void MoveToFirstData() { MoveTo(0, MoveToType::MOVE_TO_TOP); }
    void MoveToLastData();
    /// The content's anchored position that brings the index to that place in the view.
    Vec2 GetScrollPositionForIndex(int index, MoveToType type) const;

    bool IsInitialized() const { return content && viewport && scrollRect; }

    void Awake() override;

private:
    bool IsVertical() const { return scrollDirection == ScrollDirection::Vertical; }
    int Axis() const { return IsVertical() ? 1 : 0; }
    int IndexOf(const ScrollEntry& entry) const;
    void ResizeContent();
    std::pair<int, int> GetVisibleRange() const;
    void RefreshVisibleItems();
    void CreateOrUpdateItem(int index);
    void RefreshItemLayout(ScrollItem& item, int index) const;
    void SetItemPosition(Node& cell, int index) const;
    /// Its line, and its place in the line.
    std::pair<int, int> LineAndPlace(int index) const { return {index / columnsOrRows, index % columnsOrRows}; }
    Ref<ScrollItem> GetItemFromPool();
    void ReturnItemToPool(int index);
    void OnSelectItem(const ScrollEntry& entry);
    void OnScrollValueChanged() { RefreshVisibleItems(); }

    Ref<Node> content, viewport;
    std::vector<ScrollEntry> dataList;
    /// The last one in is the first one out.
    std::vector<Ref<ScrollItem>> itemPool;
    std::map<int, Ref<ScrollItem>> activeItems;
    Event<ScrollEntry> selectCallback;
    int firstVisibleIndex = 0, lastVisibleIndex = -1;
};

/// Sizes the cells of the grid on its node so that a line fills the view across, once the view has its size.
class InfiniteScrollGridHelper : public Component {
public:
    bool autoCalculateCellSize = true, maintainSquareCells = true;
    /// Height over width, for cells that are not square.
    float cellAspectRatio = 1;
    /// At the end of the frame it starts in, when the layout has sized the view.
    bool autoSetupOnStart = true;

    /// Finds the grid, and sizes its cells. The grid is left to its next refresh.
    void SetupGrid();
    void RecalculateCellSize() {
        if (autoCalculateCellSize) CalculateCellSize();
    }

    void Start() override;

private:
    void CalculateCellSize();
    Routine SetupAtEndOfFrame();

    Ref<InfiniteScrollGrid> gridScroll;
    Ref<Node> viewportRect;
};

}  // namespace dm
