/*
 * Sizes and places the children of layout groups in batches. A change marks a group dirty and
 * queues it; `Flush` climbs from each queued group to its outermost one and lays out that whole
 * tree with `Hug`, `Arrange` and `Settle`, in that order. `Measure` serves both the questions
 * about preferred size and the placing, and `Put` carries the arranging down into nested groups.
 * Component lookups are remembered under the number of the current run.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.hpp"

namespace dm {
namespace {

constexpr int X = 0, Y = 1;
/// Stops groups that keep resizing each other.
constexpr int MostPasses = 8;

/// Keeps rounding from wrapping a text in a group that hugs it exactly.
constexpr float Tolerance = 0.01f;

std::vector<Ref<LayoutGroup>> waiting;

/// A run lays out one tree at once, in which no component comes or goes but through a callback that a change of size
/// calls, and no memory is freed: what it looks up holds until it ends. 0 is outside any run, where nothing is kept.
uint64_t run = 0, runs = 0;

class Running {
public:
    // Run numbers only grow, so what an earlier run remembered is not taken for current.
    Running() { run = ++runs; }
    ~Running() { run = 0; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

/// The layout's own components, of classes that none derives from, are told by their types alone: a cast's search
/// through the classes of every component costs many times more.
template <class T>
    requires std::is_final_v<T>
T* Own(const Node& node) {
    for (const auto& component : node.Components()) {
        const Component& each = *component;
        if (typeid(each) == typeid(T) && !each.IsDestroyed()) return static_cast<T*>(component.get());
    }
    return nullptr;
}

/// What `find` gives, looked up once a run.
template <class T, class Find>
T* Remembered(LayoutRunMemo<T>& memo, Find find) {
    // The run number, not the pointer, tells whether the answer is known, so a null result is
    // remembered too.
    if (run == 0 || memo.run != run) memo = {find(), run};
    return memo.found;
}

LayoutElement& ElementOn(Node& node) {
    LayoutElement* element = Own<LayoutElement>(node);
    return element ? *element : node.Add<LayoutElement>();
}

float Lead(Align align, float spare) {
    // `Start`, `Center` and `End` count as 0, 1 and 2: a spare 100 gives a lead of 0, 50 or 100.
    return spare * 0.5f * static_cast<float>(align);
}
Vec2 Total(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}

/// Takes `shortage` from the largest first, so that a long text wraps before a short one does.
void Squeeze(std::vector<float*> sizes, float shortage) {
    // Going from the smallest up, each size is capped at an equal share of the room still left.
    // For 50, 100 and 300 with a shortage of 150, the room is 300: the first two fit their shares
    // of 100 and 125, and the last is cut to 150.
    std::ranges::sort(sizes, {}, [](const float* size) { return *size; });
    float room = -shortage;
    for (const float* size : sizes) room += *size;
    for (size_t i = 0; i < sizes.size(); ++i) {
        *sizes[i] = std::min(*sizes[i], std::max(room, 0.f) / static_cast<float>(sizes.size() - i));
        room -= *sizes[i];
    }
}

}  // namespace

Vec2 LayoutElement::OwnSize() {
    const Vec2 size = GetNode().SizeDelta();
    for (const int axis : {X, Y}) {
        // A size that differs from the one the group last assigned was set by someone else, and
        // becomes the node's own. One that matches leaves `ownSize_` as it was, so a child that
        // began at 0 stays the group's to decide.
        if (size[axis] != assignedSize_[axis]) ownSize_[axis] = assignedSize_[axis] = size[axis];
    }
    return glm::max(ownSize_, Vec2());
}

LayoutGroup* LayoutElement::Group() {
    return Remembered(group_, [this] { return Own<LayoutGroup>(GetNode()); });
}

LayoutSource* LayoutElement::Source() {
    // A nested `LayoutGroup` is a source as well, which is how an outer group learns what it
    // wants.
    return Remembered(source_, [this] { return GetNode().Get<LayoutSource>().Get(); });
}

void LayoutGroup::OnLayoutChanged() {
    // The flag keeps a group from being queued twice, however many changes come before the flush.
    if (!std::exchange(dirty_, true)) waiting.emplace_back(this);
}

void LayoutGroup::Flush() {
    for (int pass = 0; pass < MostPasses && !waiting.empty(); ++pass) {
        // The queue is swapped out first: groups queued by callbacks during this loop wait for the
        // next pass and do not disturb the iteration.
        for (const Ref<LayoutGroup>& group : std::exchange(waiting, {})) {
            // A group that was settled with an earlier entry's tree is no longer dirty and is
            // skipped. An inactive one loses its request here, and `OnEnable` makes a new one.
            if (!group || !std::exchange(group->dirty_, false) || !group->IsActiveAndEnabled()) continue;
            const Running running;
            LayoutGroup* top = group.Get();
            while (LayoutGroup* outer = top->Outer()) top = outer;
            // Only the top group hugs here, since `Put` sizes the nested ones. It must come before
            // `Arrange`, which places children by the node's final size.
            top->Hug();
            top->Arrange();
            top->Settle();
        }
    }
}

LayoutGroup* LayoutGroup::Outer() const {
    return Remembered(outer_, [this]() -> LayoutGroup* {
        const LayoutElement* element = Own<LayoutElement>(GetNode());
        const Node* parent = GetNode().Parent();
        // A child that ignores layout starts a tree of its own, as does one under a disabled
        // group.
        LayoutGroup* outer = parent && !(element && element->ignoreLayout) ? Own<LayoutGroup>(*parent) : nullptr;
        return outer && outer->IsEnabled() ? outer : nullptr;
    });
}

LayoutElement& LayoutGroup::ElementOf(size_t index) const {
    Node& child = *GetNode().Children()[index];
    if (run == 0) return ElementOn(child);
    if (elementsRun_ != run) elements_.clear();
    elementsRun_ = run;
    if (elements_.size() <= index) elements_.resize(GetNode().Children().size());
    LayoutElement*& element = elements_[index];
    // The node is compared as well, because a callback may have changed which child stands at this
    // index.
    if (!element || &element->GetNode() != &child) element = &ElementOn(child);
    return *element;
}

LayoutElement* LayoutGroup::FoundElementOf(size_t index) const {
    if (run == 0 || elementsRun_ != run || index >= elements_.size()) return nullptr;
    LayoutElement* element = elements_[index];
    return element && &element->GetNode() == GetNode().Children()[index].get() ? element : nullptr;
}

// A negative width asks for the children's natural widths.
std::vector<LayoutGroup::Slot> LayoutGroup::Measure(float width) const {
    std::vector<Slot> slots;
    const auto& children = GetNode().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->IsActiveSelf()) continue;
        LayoutElement& element = ElementOf(i);
        if (!element.ignoreLayout) slots.push_back({&element, element.OwnSize(), element.OwnSize()});
    }

    const bool isRow = settings_.direction == Direction::Row;
    const float room = width - Total(settings_.padding).x;
    for (Slot& slot : slots) {
        if (slot.size.x > 0) continue;
        // In a column, a child with no width fills the room. In a row, a flexible child starts
        // from 0 once the width is known and gets its width from `Distribute`; its content counts
        // only when natural widths are asked for.
        if (!isRow && width >= 0)
            slot.size.x = room;
        else if ((width < 0 || slot.element->flex == 0) && slot.element->Source())
            slot.size.x = slot.element->Source()->PreferredWidth();
    }
    if (width < 0) return slots;

    // Widths must be final before heights are asked for, as a text's height depends on its width.
    if (isRow) Distribute(slots, X, room);
    for (Slot& slot : slots) {
        if (slot.size.y == 0 && slot.element->Source())
            slot.size.y = slot.element->Source()->PreferredHeight(slot.size.x);
    }
    return slots;
}

Vec2 LayoutGroup::Extent(const std::vector<Slot>& slots) const {
    if (slots.empty()) return {};
    const int count = static_cast<int>(slots.size()), columns = settings_.columns;
    // The row count is rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. The gap
    // after the last row and column is taken off again.
    if (columns > 0)
        return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (slots[0].size + settings_.gap) -
               settings_.gap;

    const int along = settings_.direction == Direction::Row ? X : Y, across = 1 - along;
    Vec2 extent;
    // Starting one gap below zero leaves n children with n - 1 gaps.
    extent[along] = -settings_.gap;
    for (const Slot& slot : slots) {
        extent[along] += slot.size[along] + settings_.gap;
        extent[across] = std::max(extent[across], slot.size[across]);
    }
    return extent;
}

// Spare room goes to the flexible children; a shortage is taken from those that have no size of their own.
void LayoutGroup::Distribute(std::vector<Slot>& slots, int axis, float room) const {
    const float spare = room - Extent(slots)[axis];
    if (spare < -Tolerance) {
        std::vector<float*> yielding;
        for (Slot& slot : slots) {
            if (slot.ownSize[axis] == 0) yielding.push_back(&slot.size[axis]);
        }
        return Squeeze(std::move(yielding), -spare);
    }
    float total = 0;
    for (const Slot& slot : slots) total += slot.element->flex;
    if (total == 0 || spare <= 0) return;
    // Shares follow `flex`: a spare 90 between children of 1 and 2 adds 30 and 60.
    for (Slot& slot : slots) slot.size[axis] += spare * slot.element->flex / total;
}

float LayoutGroup::PreferredWidth() {
    return Extent(Measure(-1)).x + Total(settings_.padding).x;
}
float LayoutGroup::PreferredHeight(float width) {
    return Extent(Measure(width)).y + Total(settings_.padding).y;
}

void LayoutGroup::Hug() {
    Node& node = GetNode();
    // Decided once, before the group first sets its own size: later that size would look like one
    // given by someone else. Stretched axes do not hug.
    if (!hugs_) hugs_ = glm::equal(node.SizeDelta(), Vec2()) && glm::equal(node.AnchorMin(), node.AnchorMax());
    Vec2 size = node.Size();
    if (hugs_->x) size.x = PreferredWidth();
    if (hugs_->y) size.y = PreferredHeight(size.x);
    if (size != node.Size()) node.SetSize(size);
}

void LayoutGroup::Arrange() {
    const Vec2 room = GetNode().Size() - Total(settings_.padding),
               corner(settings_.padding.left, settings_.padding.top);
    const int along = settings_.direction == Direction::Row ? X : Y, across = 1 - along;
    std::vector<Slot> slots = Measure(GetNode().Size().x);

    if (const int columns = settings_.columns; columns > 0) {
        for (int i = 0, count = static_cast<int>(slots.size()); i < count; ++i) {
            const Vec2 pitch = slots[0].size + settings_.gap;
            // A last row that is not full is aligned by its own width: with 7 children in 3
            // columns, the seventh is placed as a row of one.
            const float rowWidth =
                static_cast<float>(std::min(columns, count - i / columns * columns)) * pitch.x - settings_.gap;
            const Vec2 lead(Lead(settings_.across, room.x - rowWidth), Lead(settings_.along, room.y - Extent(slots).y));
            Put(slots[i], corner + lead + pitch * Vec2(i % columns, i / columns));
        }
        return;
    }

    // A row's widths were shared out in `Measure`; a column's heights can be only here, where the
    // height of the group is known.
    if (along == Y) Distribute(slots, Y, room.y);
    Vec2 offset;
    offset[along] = Lead(settings_.along, room[along] - Extent(slots)[along]);
    for (Slot& slot : slots) {
        if (slot.ownSize[across] == 0) slot.size[across] = room[across];
        offset[across] = Lead(settings_.across, room[across] - slot.size[across]);
        Put(slot, corner + offset);
        offset[along] += slot.size[along] + settings_.gap;
    }
}

void LayoutGroup::Put(const Slot& slot, Vec2 topLeft) {
    Node& child = slot.element->GetNode();
    // Recorded before the node is resized, so that `OwnSize` recognises the new size as the
    // group's.
    slot.element->assignedSize_ = slot.size;
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(slot.size);
    // Offsets count down from the top, while the node's y grows upwards from its pivot: a top of
    // 10 and a height of 40 with a pivot of 0.5 give -10 - 40 + 20 = -30.
    child.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - slot.size.y) + slot.size * child.Pivot());
    if (LayoutGroup* inner = slot.element->Group()) inner->Arrange();
}

// Arranging resizes the children, which would otherwise ask for another pass.
void LayoutGroup::Settle() {
    dirty_ = false;
    const auto& children = GetNode().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        LayoutElement* element = FoundElementOf(i);
        LayoutGroup* inner = element ? element->Group() : Own<LayoutGroup>(*children[i]);
        // Groups laid out apart from this one keep their own requests.
        if (inner && inner->Outer() == this) inner->Settle();
    }
}

void SizeFitter::OnLayoutChanged() {
    LayoutSource& source = *GetNode().Get<LayoutSource>();
    Vec2 size = GetNode().Size();
    if (fitsWidth_) size.x = source.PreferredWidth();
    // The height is asked for at the new width, which may wrap the text differently.
    if (fitsHeight_) size.y = source.PreferredHeight(size.x);
    if (glm::distance(size, GetNode().Size()) > 0.01f) GetNode().SetSize(size);
}

}  // namespace dm
