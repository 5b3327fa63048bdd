#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/changes.hpp"
#include "base/math.hpp"
#include "base/object.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class View;

/// A place in the world's tree. It owns its children and components; everyone else holds a `Ref`.
///
/// Every node has a rectangle, hung in its parent's by two anchors. Outside a canvas the sizes are simply zero, and
/// the anchored position is the local position.
class Node final : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    std::string name;
    std::string tag;

    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Activation

    /// Wakes, enables or disables the components below at once.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    /// At the end of the frame, or of the one in which `delay` of game time has passed.
    void Destroy(float delay = 0);
    /// References turn to none at once; the memory stays until the end of the frame, so `this` remains safe.
    void DestroyNow();
    /// Empties this node at once.
    void DestroyChildren();
    /// Moves this node to the top of the tree, where scene changes leave it alone.
    void MakePersistent();
    /// What its own components show moves or glints on its own for as long as it is shown, such as twinkles, a
    /// streak of light sweeping a button or a walker in the street: a player does not miss a frame of theirs shown a
    /// frame late. Their per-frame steps, and the tweens of the node or of its components, note their changes as
    /// idle (`Changes::IdleScope`). A frame in which nothing but these changed waits for the next one where the frame
    /// before it was drawn, so that they are shown at half the frame rate at most, while every other change is shown
    /// at once, with theirs. The nodes below are not marked.
    void MarkIdleMotion() { idleMotion_ = true; }
    bool IsIdleMotion() const { return idleMotion_; }

    // Tree

    /// None for a node at the top of a scene or of an unattached view.
    Node* Parent() const;
    /// Attaches a built view as the last child; only now do its components wake.
    Node& Add(View&& view);
    /// A null parent is the top of the scene. The node becomes the last child.
    void SetParent(Node* parent, bool keepWorldPlace = true);
    bool IsChildOf(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// The tree must not change during a loop over this; loop by index to change it.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// The first node of that name below this one, depth first, active or not.
    Ref<Node> Find(std::string_view wanted) const;

    // Components. `T` is a component class or an interface.

    /// Wakes at once on an active node: pass what `Awake` needs to the constructor, or build with a `View`.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::StepsOf<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this node or the first below it, depth first, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow()) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Place

    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) {
        if (scale_ != scale) Changes::Note();
        scale_ = scale;
        MarkMoved();
    }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) {
        if (rotation_ != degrees) Changes::Note();
        rotation_ = degrees;
        MarkMoved();
    }

    /// In the world.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const {
        if (moved_) UpdateLocalToWorld();
        return localToWorld_;
    }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // Rectangle. Anchors and pivot are fractions, from (0, 0) at the lower left to (1, 1).

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) {
        if (anchoredPosition_ != position) Changes::Note();
        anchoredPosition_ = position;
        MarkMoved();
    }
    /// How much larger than the space between its anchors the node is: its size, when they coincide.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The lower left and upper right corners, measured from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Calls `OnLayoutChanged` here and on the parent; for content whose preferred size has changed.
    void InvalidateLayout();

private:
    friend class View;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component, uint8_t steps);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    /// Ends this node and all below it, and leaves it in its parent's list; whether it was alive and has a parent.
    bool Doom();
    /// Destroys these children of this node at once.
    void DestroyAll(const std::vector<Node*>& doomed);
    std::vector<Component*> ComponentsBelow() const;
    template <class Visit>
    void ForEachBelow(const Visit& visit);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void NotifyLayout();

    Vec2 AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(); }
    Vec2 AnchorPoint() const {
        return parent_ ? parent_->size_ * (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) : Vec2();
    }
    void Resize();
    /// Tweens and layouts move nodes every frame, most of them already marked.
    void MarkMoved() {
        if (!std::exchange(moved_, true)) MarkChildrenMoved();
    }
    void MarkChildrenMoved();
    void UpdateLocalToWorld() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 anchoredPosition_, sizeDelta_, size_, scale_{1};
    float rotation_ = 0;
    mutable Affine localToWorld_;
    /// Whenever it is set here, it is set on every node below.
    mutable bool moved_ = true;

    bool activeSelf_ = true, activeInHierarchy_ = false;
    bool isWorldRoot_ = false, persistent_ = false, dying_ = false, idleMotion_ = false;
};

}  // namespace dm
