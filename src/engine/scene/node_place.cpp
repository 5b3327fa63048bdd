/*
 * Works out a node's rectangle and transform from its anchors, its own fields and its parent. A
 * change of place only marks the subtree as moved, and the world transform is worked out when next
 * asked for; a change of size goes down to the children at once.
 */
#include "engine/scene/node.hpp"

#include "base/changes.hpp"

namespace dm {

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ != min || anchorMax_ != max) Changes::Note();
    anchorMin_ = min;
    anchorMax_ = max;
    Resize();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot_ != pivot) Changes::Note();
    pivot_ = pivot;
    MarkMoved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta_ != sizeDelta) Changes::Note();
    sizeDelta_ = sizeDelta;
    Resize();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    if (const Vec2 position = glm::mix(min, max, pivot_); std::exchange(anchoredPosition_, position) != position)
        Changes::Note();
    SetSizeDelta(max - min);
}

void Node::Resize() {
    MarkMoved();
    const Vec2 size = AnchorSpan() + sizeDelta_;
    // Children's sizes depend on this one and their own fields, so an unchanged size ends the
    // descent.
    if (std::exchange(size_, size) == size) return;
    Changes::Note();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Resize();
    InvalidateLayout();
}

void Node::MarkChildrenMoved() {
    for (const auto& child : children_) child->MarkMoved();
}

void Node::UpdateLocalToWorld() const {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    // This clears the parent's mark too, so a node without a mark has no marked ancestor.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    moved_ = false;
}

}  // namespace dm
