#include "engine/ui/recycling_list.hpp"

#include <algorithm>
#include <vector>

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

void RecyclingList::Reset(int count, const std::vector<float>& rowHeights) {
    count_ = count;
    rowTops_ = {padding.top};
    for (const float height : rowHeights) rowTops_.push_back(rowTops_.back() + height + gap);

    ScrollView& scroll = Scroll();
    scroll.content->SetSizeDelta({scroll.content->SizeDelta().x, rowTops_.back() - gap + padding.bottom});
    scroll.JumpTo(scroll.Offset());
    Refresh();
}

// The cells on show are bound again where they stand, and never go off: a finger pressed on one of them goes on
// pressing it, and its tap counts.
void RecyclingList::Refresh() {
    Release(0, count_);
    const int pass = ++passes_;
    std::vector<int> shown;
    for (const auto& entry : shown_) shown.push_back(entry.first);
    for (const int index : shown) {
        if (pass != passes_) return;
        if (const auto cell = shown_.find(index); cell != shown_.end()) bindCell(*cell->second, index);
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
        spare_.emplace_back(entry.second)->SetActive(false);
        return true;
    });
}

void RecyclingList::Show(int index) {
    if (spare_.empty()) spare_.emplace_back(Scroll().content->Add(makeCell().Hidden()));
    Node& cell = *(shown_[index] = spare_.back());
    spare_.pop_back();

    // Anchored to its share of the width, so that the cells follow a change of size by themselves.
    const int row = index / columns;
    const float left = static_cast<float>(index % columns) / static_cast<float>(columns),
                right = left + 1.f / static_cast<float>(columns);
    const float margins = padding.left + padding.right - gap;
    cell.SetAnchors({left, 1}, {right, 1});
    cell.SetOffsets({padding.left - left * margins, gap - rowTops_[row + 1]},
        {padding.left - right * margins - gap, -rowTops_[row]});
    cell.SetActive(true);
    bindCell(cell, index);
}

}  // namespace dm
