#pragma once

#include <cstdint>
#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class LayoutGroup;

/// What a run of the layout over a tree looked up, which holds until the run ends.
template <class T>
struct LayoutRunMemo {
    T* found = nullptr;
    uint64_t run = 0;
};

/// Content that knows how much room it wants.
class LayoutSource {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~LayoutSource() = default;
};

/// How a node behaves inside a `LayoutGroup`. The group adds one to a child that has none.
class LayoutElement final : public Component {
public:
    /// Its share of the room left along the group.
    float flex = 0;
    /// Leaves the node to its own anchors.
    bool ignoreLayout = false;

private:
    friend class LayoutGroup;

    /// The size that the node was given by anyone but the group; 0 on an axis that the group decides.
    Vec2 OwnSize();
    // What a group asks of the node's other components, each looked up once in a run of the layout over a tree, and
    // the content only where a size is wanted of it.
    LayoutGroup* Group();
    LayoutSource* Source();

    Vec2 ownSize_, assignedSize_;
    LayoutRunMemo<LayoutGroup> group_;
    LayoutRunMemo<LayoutSource> source_;
};

enum class Align { Start, Center, End };

/// Places a node's active children in a row, a column or a grid, whenever something about them has changed.
///
/// A child keeps its own size. Where that is 0, it fills the group across, and along the group takes what its text or
/// its own group wants. A group whose own size is 0 on an axis hugs its children there.
class LayoutGroup final : public Component, public LayoutSource {
public:
    enum class Direction { Row, Column };

    struct Settings {
        Direction direction = Direction::Column;
        float gap = 0;
        Insets padding;
        Align along = Align::Center, across = Align::Center;
        /// Above 0, makes a grid with that many children to a row, each as large as the first.
        int columns = 0;
    };

    explicit LayoutGroup(const Settings& settings) : settings_(settings) {}

    /// Lays out everything that is waiting for it. The frame loop does this once a frame.
    static void Flush();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    void OnEnable() override { OnLayoutChanged(); }
    void OnLayoutChanged() override;

private:
    struct Slot {
        LayoutElement* element;
        Vec2 ownSize, size;
    };

    std::vector<Slot> Measure(float width) const;
    /// The element of the child at `index`, which it is given if it has none.
    LayoutElement& ElementOf(size_t index) const;
    /// Only what this run of the layout has found.
    LayoutElement* FoundElementOf(size_t index) const;
    Vec2 Extent(const std::vector<Slot>& slots) const;
    void Distribute(std::vector<Slot>& slots, int axis, float room) const;
    LayoutGroup* Outer() const;
    void Hug();
    void Arrange();
    void Settle();
    static void Put(const Slot& slot, Vec2 topLeft);

    Settings settings_;
    std::optional<glm::bvec2> hugs_;
    bool dirty_ = false;
    // Of the run of the layout in `elementsRun_`: the children's elements, by their places.
    mutable std::vector<LayoutElement*> elements_;
    mutable uint64_t elementsRun_ = 0;
    mutable LayoutRunMemo<LayoutGroup> outer_;
};

/// Gives its node the size that the node's text wants.
class SizeFitter : public Component {
public:
    SizeFitter(bool width, bool height) : fitsWidth_(width), fitsHeight_(height) {}

    void OnEnable() override { OnLayoutChanged(); }
    void OnLayoutChanged() override;

private:
    bool fitsWidth_, fitsHeight_;
};

}  // namespace dm
