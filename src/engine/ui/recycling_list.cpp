#include "engine/ui/recycling_list.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/pointer_router.hpp"
#include "engine/ui/scroll_view.hpp"

namespace dm {

ScrollView& RecyclingList::Scroll() const {
    return *GetNode().Get<ScrollView>();
}

void RecyclingList::SetItems(int count, float cellHeight) {
    Reset(count, std::vector((count + columns - 1) / columns, cellHeight));
}

void RecyclingList::SetRows(const std::vector<float>& heights) {
    Reset(static_cast<int>(heights.size()) * columns, heights);
}

void RecyclingList::SetRows(const std::vector<float>& heights, const std::function<int(int)>& movedTo) {
    Reset(static_cast<int>(heights.size()) * columns, heights, movedTo);
}

// A row that a finger presses keeps its place in the view, as far as the list scrolls, so that the rows changing
// around it do not carry it away from under the finger.
void RecyclingList::Reset(int count, const std::vector<float>& rowHeights, const std::function<int(int)>& movedTo) {
    int held = Held();
    const float heldAt = held >= 0 ? rowTops_[held / columns] - Scroll().Offset() : 0;
    if (movedTo) {
        std::map<int, Ref<Node>> moved;
        for (const auto& [index, cell] : shown_) {
            const int to = movedTo(index);
            if (to < 0 || to >= count || !moved.emplace(to, cell).second) Retire(cell);
        }
        shown_ = std::move(moved);
        held = held >= 0 ? movedTo(held) : -1;
    }

    count_ = count;
    rowTops_ = {padding.top};
    for (const float height : rowHeights) rowTops_.push_back(rowTops_.back() + height + gap);

    ScrollView& scroll = Scroll();
    scroll.content->SetSizeDelta({scroll.content->SizeDelta().x, rowTops_.back() - gap + padding.bottom});
    // Elsewhere a turn of the wheel or a flick goes on to where it was headed.
    if (held >= 0 && held < count)
        scroll.JumpTo(rowTops_[held / columns] - heldAt);
    else
        scroll.StayWithin();
    Refresh();
}

int RecyclingList::Held() const {
    if (!PointerRouter::Exists()) return -1;
    for (const auto& [index, cell] : shown_) {
        if (PointerRouter::Get().Holds(*cell)) return index;
    }
    return -1;
}

// The cells on show are bound again where their rows now stand, and never go off: a finger pressed on one of them
// goes on pressing it, and its tap counts while the row is still under the finger. A cell that its row hid, as a row
// that takes itself away does, is shown for the row bound to it now, which may hide it again.
void RecyclingList::Refresh() {
    Release(0, count_);
    const int pass = ++passes_;
    std::vector<int> shown;
    for (const auto& entry : shown_) shown.push_back(entry.first);
    for (const int index : shown) {
        if (pass != passes_) return;
        if (const auto cell = shown_.find(index); cell != shown_.end()) {
            Place(*cell->second, index);
            cell->second->SetActive(true);
            bindCell(*cell->second, index);
        }
    }
    if (pass == passes_) ShowVisible();
}

void RecyclingList::ScrollTo(int index, float place) {
    if (count_ == 0) return;
    const int row = std::clamp(index, 0, count_ - 1) / columns;
    Scroll().JumpTo(Lerp(rowTops_[row], rowTops_[row + 1] - gap, place) - place * Scroll().ViewLength());
    ShowVisible();
}

Ref<Node> RecyclingList::CellOf(int index) const {
    return shown_.contains(index) ? shown_.at(index) : nullptr;
}

void RecyclingList::ShowVisible() {
    const auto rowAt = [&](float y) {
        return static_cast<int>(std::ranges::upper_bound(rowTops_, y) - rowTops_.begin()) - 1;
    };
    const float top = Scroll().Offset();
    const int first = std::max(rowAt(top), 0) * columns;
    const int end = std::min((rowAt(top + Scroll().ViewLength()) + 1) * columns, count_);
    Release(first, end);
    // Binding a cell may change the list, which then shows its own cells.
    const int pass = ++passes_;
    for (int index = first; index < end && pass == passes_; ++index) {
        if (!shown_.contains(index)) Show(index);
    }
}

void RecyclingList::Release(int firstKept, int endKept) {
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= firstKept && entry.first < endKept) return false;
        Retire(entry.second);
        return true;
    });
}

// It will show another item, which no press on it is meant for.
void RecyclingList::Retire(const Ref<Node>& cell) {
    if (PointerRouter::Exists()) PointerRouter::Get().LetGo(*cell);
    spare_.emplace_back(cell)->SetActive(false);
}

void RecyclingList::Show(int index) {
    if (spare_.empty()) spare_.emplace_back(Scroll().content->Add(makeCell().Hidden()));
    Node& cell = *(shown_[index] = spare_.back());
    spare_.pop_back();
    Place(cell, index);
    cell.SetActive(true);
    bindCell(cell, index);
}

void RecyclingList::Place(Node& cell, int index) const {
    // Anchored to its share of the width, so that the cells follow a change of size by themselves.
    const int row = index / columns;
    const float left = static_cast<float>(index % columns) / static_cast<float>(columns),
                right = left + 1.f / static_cast<float>(columns);
    const float margins = padding.left + padding.right - gap;
    cell.SetAnchors({left, 1}, {right, 1});
    cell.SetOffsets({padding.left - left * margins, gap - rowTops_[row + 1]},
        {padding.left - right * margins - gap, -rowTops_[row]});
}

}  // namespace dm
