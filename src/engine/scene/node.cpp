/*
 * Keeps the tree of nodes in order: who owns whom, what is active and how a node ends. A parent
 * owns its children, so a move is `Detach` followed by `Adopt`, and destruction hands the pointer
 * to the world's graveyard. Activation, adoption and death all go through `RefreshActive`, which
 * settles the flags and then reconciles the components. Their steps may change the tree in turn,
 * so the loops that run them go over copies or by index.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "base/changes.hpp"

#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"

namespace dm {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

template <class Visit>
void Node::ForEachBelow(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEachBelow(visit);
}

// A copy, since `Doom` and `World::NotifyAll` run steps over it that may change the tree. What is
// destroyed meanwhile waits in the graveyard, so the pointers hold.
std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> all;
    const_cast<Node*>(this)->ForEachBelow([&](const Node& node) {
        for (const auto& component : node.components_) all.push_back(component.get());
    });
    return all;
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    Changes::Note();
    RefreshActive();
    if (parent_) parent_->NotifyLayout();
}

// The whole subtree changes state before any component hears of it, so each one sees a settled tree.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Reconcile();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (isWorldRoot_ || (parent_ && parent_->activeInHierarchy_));
    // The nodes below depend on this flag and their own, so an unchanged one ends the descent: a
    // node switched off itself keeps its subtree asleep when its parent wakes.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::Destroy(float delay) {
    World::Get().doomedNodes_.push_back({this, Time::Now() + delay});
}

void Node::DestroyNow() {
    if (Doom()) World::Get().graveyard_.push_back(Detach());
}

bool Node::Doom() {
    if (IsDestroyed() || std::exchange(dying_, true)) return false;
    Changes::Note();
    // `dying_` already counts as inactive here, so components are disabled before they finish.
    // References are ended only after the last `Finish`, so that components can still reach one
    // another in it.
    RefreshActive();
    for (Component* component : ComponentsBelow()) component->Finish();
    ForEachBelow([](Node& node) {
        for (const auto& component : node.components_) component->Retire();
        node.Retire();
    });
    // Read last, because a step run above may have made the parent sweep this node out in
    // `DestroyAll`; then there is no list left to detach it from.
    return parent_ != nullptr;
}

void Node::DestroyChildren() {
    std::vector<Node*> doomed;
    for (const auto& child : children_) doomed.push_back(child.get());
    DestroyAll(doomed);
}

// Each child is retired where it stands, and the list is swept once at the end: taking the children out one by one
// would shift the rest of the list, and lay it out, as each went. A child that a step of another, or its own end,
// moved elsewhere is destroyed there.
void Node::DestroyAll(const std::vector<Node*>& doomed) {
    for (Node* child : doomed) {
        if (child->parent_ != this)
            child->DestroyNow();
        else if (child->Doom() && child->parent_ != this)
            World::Get().graveyard_.push_back(child->Detach());
    }
    auto& graveyard = World::Get().graveyard_;
    size_t kept = 0;
    // Survivors keep their order. With b dying in [a, b, c], a stays, b leaves a null, and c swaps
    // with it: [a, c, null], which is cut to `kept` = 2.
    for (auto& child : children_) {
        if (child->dying_) {
            child->parent_ = nullptr;
            graveyard.push_back(std::move(child));
        } else {
            std::swap(children_[kept++], child);
        }
    }
    if (kept == children_.size()) return;
    Changes::Note();
    children_.resize(kept);
    NotifyLayout();
}

void Node::MakePersistent() {
    persistent_ = true;
    if (Parent()) SetParent(nullptr);
}

Node* Node::Parent() const {
    return parent_ && !parent_->isWorldRoot_ ? parent_ : nullptr;
}

Node& Node::Add(View&& view) {
    return Adopt(std::move(view.node_));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Changes::Note();
    Node& node = *children_.emplace_back(std::move(child));
    node.parent_ = this;
    // Needs `parent_`, and comes before the components wake, so that they find the node at its
    // final size.
    node.Resize();
    // `Detach` leaves the active flag as it was, so a move between two active parents neither
    // disables nor enables anything.
    node.RefreshActive();
    NotifyLayout();
    return node;
}

std::unique_ptr<Node> Node::Detach() {
    Changes::Note();
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->NotifyLayout();
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPlace) {
    Node& target = parent ? *parent : World::Get().Root();
    if (!parent_ || IsDestroyed() || target.IsChildOf(*this))
        throw std::logic_error("'" + Path() + "' cannot go under '" + target.Path() + "'");

    if (keepWorldPlace) {
        const Affine local = target.LocalToWorld().Inverse() * LocalToWorld();
        const float length = glm::length(local.x);
        // The x axis gives the angle and the x scale, the determinant the y scale with its sign.
        // Axes (0, 2) and (-3, 0) give 90 degrees and a scale of (2, 3). An x axis of no length
        // would divide by zero, so rotation and scale then stay.
        if (length > 0) {
            rotation_ = Degrees(std::atan2(local.x.y, local.x.x));
            scale_ = {length, local.Determinant() / length};
        }
        const Vec2 span = target.size_ * (anchorMax_ - anchorMin_);
        // Solves `Resize` and `LocalPosition` backwards for the new parent: a node 100 wide,
        // stretched across a parent of 400, gets a size delta of -300.
        sizeDelta_ = size_ - span;
        anchoredPosition_ = local.origin - target.size_ * (anchorMin_ - target.pivot_) - span * pivot_;
    }
    target.Adopt(Detach());
}

// A node counts as its own child, which also keeps `SetParent` from hanging it under itself.
bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    Changes::Note();
    // Only the nodes between the two places shift: in [a, b, c, d], moving a to 2 gives [b, c, a,
    // d], and moving d to 1 gives [a, d, b, c].
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent_->NotifyLayout();
}

Ref<Node> Node::Find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (const Ref<Node> found = child->Find(wanted)) return found;
    }
    return {};
}

Component& Node::Attach(std::unique_ptr<Component> component, uint8_t steps) {
    Changes::Note();
    Component& added = *components_.emplace_back(std::move(component));
    // Set before `Reconcile`, whose steps may call `GetNode`.
    added.node_ = this;
    added.steps_ = steps;
    if (activeInHierarchy_) added.Reconcile();
    return added;
}

void Node::InvalidateLayout() {
    NotifyLayout();
    if (parent_ && activeSelf_) parent_->NotifyLayout();
}

void Node::NotifyLayout() {
    if (!activeInHierarchy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->live_) components_[i]->Run(&Component::OnLayoutChanged);
    }
}

}  // namespace dm
