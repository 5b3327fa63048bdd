#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/view.hpp"

namespace dm {

class ScrollView;

/// Fills the vertical `ScrollView` on its node with only the cells that are in view, reusing those that leave it.
class RecyclingList : public Component {
public:
    Template makeCell;
    /// Shows item `index` in a cell, which may have shown another.
    std::function<void(Node& cell, int index)> bindCell;
    int columns = 1;
    float gap = 0;
    Insets padding;

    /// Cells of one height.
    void SetItems(int count, float cellHeight);
    /// Rows that each have their own.
    void SetRows(const std::vector<float>& heights);
    /// The same, where the rows have moved: the item that was at `index` is now at `movedTo(index)`, or has gone
    /// where that is negative. Its cell goes with it, and so does a finger's press on it.
    void SetRows(const std::vector<float>& heights, const std::function<int(int index)>& movedTo);
    /// Binds the cells in view again.
    void Refresh();
    /// Whether a finger presses one of the cells.
    bool IsHeld() const { return Held() >= 0; }
    /// Brings an item to `place` in the view: 0 is the top and 1 the bottom.
    void ScrollTo(int index, float place = 0);
    /// None while the item is out of view.
    Ref<Node> CellOf(int index) const;

    void LateUpdate() override { ShowVisible(); }

private:
    ScrollView& Scroll() const;
    void Reset(int count, const std::vector<float>& rowHeights, const std::function<int(int)>& movedTo = {});
    /// The item whose cell a finger presses, or -1.
    int Held() const;
    void ShowVisible();
    void Show(int index);
    void Place(Node& cell, int index) const;
    void Release(int firstKept, int endKept);
    void Retire(const Ref<Node>& cell);

    int count_ = 0, passes_ = 0;
    /// The top of each row, and the end of the last.
    std::vector<float> rowTops_{0};
    std::map<int, Ref<Node>> shown_;
    std::vector<Ref<Node>> spare_;
};

}  // namespace dm
