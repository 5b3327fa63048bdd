#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/math.hpp"
#include "engine/scene/node.hpp"

namespace dm {

/// The nine places of a rectangle, as fractions of it.
namespace Place {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Place

/// A tree of nodes under construction. Nothing in it wakes until `Node::Add` attaches it to the world, so a screen
/// is one nested expression that builds, places and wires:
///
///     View("Hint").Size(200, 80).Pin(Place::Top, {0, -40}).Hidden().Into(panel.hint).Children(...)
///
/// Modifiers hand the view on, so take the result by value, never by reference.
class [[nodiscard]] View {
public:
    explicit View(std::string name = {}) : node_(std::make_unique<Node>(std::move(name))) {}

    Node& GetNode() const { return *node_; }

    // Content

    /// Adds a component and returns it, for the layout below to wire.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return node_->Add<T>(std::forward<Args>(args)...);
    }
    /// Adds a component, constructed from `args`.
    template <class T, class... Args>
    View&& With(Args&&... args) {
        Add<T>(std::forward<Args>(args)...);
        return Self();
    }
    /// Hands the node's `T`, which is added if it has none, to `configure`.
    template <class T, class Configure>
    View&& Set(Configure configure) {
        configure(node_->GetOrAdd<T>());
        return Self();
    }
    /// Appends children, which are drawn in order. Each is a view or a vector of views.
    template <class... Views>
    View&& Children(Views&&... views) {
        (Append(std::move(views)), ...);
        return Self();
    }

    /// The same, as a statement.
    void Append(View&& child);
    void Append(std::vector<View>&& children);

    // Wiring

    /// Points `field` at this node, or at the first component of its type here or below. A list gains an entry.
    template <class T>
    View&& Into(Ref<T>& field) {
        field = Lookup<T>();
        return Self();
    }
    template <class T>
    View&& Into(std::vector<Ref<T>>& list) {
        list.push_back(Lookup<T>());
        return Self();
    }

    View&& Named(std::string name);
    View&& Tagged(std::string tag);
    View&& Hidden(bool hidden = true);

    // Place. A node starts with no size at its parent's centre.

    View&& Size(float width, float height);
    View&& Size(Vec2 size) { return Size(size.x, size.y); }
    View&& Size(float side) { return Size(side, side); }
    View&& Width(float width);
    View&& Height(float height);
    /// Moves the pivot to this offset from its anchor.
    View&& At(float x, float y);
    View&& At(Vec2 offset) { return At(offset.x, offset.y); }
    /// Lays the node's `place` on the same place of its parent, `offset` away.
    View&& Pin(Vec2 place, Vec2 offset = {});
    /// Lays the node's pivot (its centre, unless changed) on the parent's `place`, `offset` away.
    View&& Anchor(Vec2 place, Vec2 offset = {});
    View&& Pivot(Vec2 place);
    /// Fills the parent, less the margins.
    View&& Stretch(Insets margins = {});
    View&& Stretch(float margin) { return Stretch(Insets::All(margin)); }
    /// Fills the parent's width, less the margins, and keeps its vertical place.
    View&& StretchX(float left = 0, float right = 0);
    /// A strip across the parent's top or bottom, `inset` in from that edge.
    View&& DockTop(float height, float inset = 0);
    View&& DockBottom(float height, float inset = 0);
    View&& Scaled(float scale);
    View&& Scaled(Vec2 scale);
    View&& Rotated(float degrees);

    // Inside a row or a column; see `LayoutGroup`.

    /// Takes a share of the room that is left.
    View&& Flex(float weight = 1);
    /// Keeps its own anchors and takes no room.
    View&& IgnoreLayout();

private:
    friend class Node;

    View&& Self() { return std::move(*this); }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    Ref<T> Lookup() const {
        if constexpr (std::is_same_v<T, Node>) {
            return node_.get();
        } else {
            const Ref<T> found = node_->GetInChildren<T>();
            if (!found) ThrowMissing(typeid(T));
            return found;
        }
    }

    std::unique_ptr<Node> node_;
};

/// What is instantiated at run time: each call builds a fresh copy.
using Template = std::function<View()>;

/// A view for each index from 0, as children: `Repeat(3, [](int i) { return Star(i); })`.
std::vector<View> Repeat(int count, const std::function<View(int)>& build);

/// A view for each item, as children.
template <class Items, class Build>
std::vector<View> Each(Items&& items, Build build) {
    std::vector<View> views;
    for (auto&& item : items) views.push_back(build(item));
    return views;
}

}  // namespace dm
