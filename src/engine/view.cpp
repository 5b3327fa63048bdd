/*
 * Implements the modifiers that build a node tree: each changes the node that the view owns and
 * hands the same view on, so calls chain. The compound ones, such as Pin and DockTop, are made of
 * simpler ones, and Append gives a finished child to its parent's node.
 */
#include "engine/view.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/ui/layout.hpp"

namespace dm {

View&& View::Named(std::string name) {
    node_->name = std::move(name);
    return Self();
}

View&& View::Tagged(std::string tag) {
    node_->tag = std::move(tag);
    return Self();
}

View&& View::Hidden(bool hidden) {
    node_->SetActive(!hidden);
    return Self();
}

View&& View::Size(float width, float height) {
    node_->SetSizeDelta({width, height});
    return Self();
}

View&& View::Width(float width) {
    return Size(width, node_->SizeDelta().y);
}
View&& View::Height(float height) {
    return Size(node_->SizeDelta().x, height);
}

View&& View::At(float x, float y) {
    node_->SetAnchoredPosition({x, y});
    return Self();
}

View&& View::Pin(Vec2 place, Vec2 offset) {
    // With anchor and pivot at the same place, Place::Top and an offset of {0, -40} put the node's
    // top edge 40 below the parent's.
    return Anchor(place, offset).Pivot(place);
}

View&& View::Anchor(Vec2 place, Vec2 offset) {
    node_->SetAnchors(place, place);
    return At(offset);
}

View&& View::Pivot(Vec2 place) {
    node_->SetPivot(place);
    return Self();
}

View&& View::Stretch(Insets margins) {
    node_->SetAnchors(Place::BottomLeft, Place::TopRight);
    // The upper offsets are negated because they count from the parent's top right corner: a
    // margin of 10 on the right is -10.
    node_->SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return Self();
}

View&& View::StretchX(float left, float right) {
    node_->SetAnchors({0, node_->AnchorMin().y}, {1, node_->AnchorMax().y});
    node_->SetOffsets({left, node_->OffsetMin().y}, {-right, node_->OffsetMax().y});
    return Self();
}

View&& View::DockTop(float height, float inset) {
    // StretchX must come last: Pin sets both anchors to one point, which would undo the stretch
    // across the width.
    return Height(height).Pin(Place::Top, {0, -inset}).StretchX();
}
View&& View::DockBottom(float height, float inset) {
    return Height(height).Pin(Place::Bottom, {0, inset}).StretchX();
}

View&& View::Scaled(float scale) {
    return Scaled(Vec2(scale));
}

View&& View::Scaled(Vec2 scale) {
    node_->SetScale(scale);
    return Self();
}

View&& View::Rotated(float degrees) {
    node_->SetRotation(degrees);
    return Self();
}

View&& View::Flex(float weight) {
    // Set reuses an element that is already there, so Flex and IgnoreLayout configure the same
    // one.
    return Set<LayoutElement>([=](LayoutElement& element) { element.flex = weight; });
}

View&& View::IgnoreLayout() {
    return Set<LayoutElement>([](LayoutElement& element) { element.ignoreLayout = true; });
}

void View::Append(View&& child) {
    node_->Add(std::move(child));
}

void View::Append(std::vector<View>&& children) {
    for (View& child : children) Append(std::move(child));
}

void View::ThrowMissing(const std::type_info& type) const {
    // Reached from Into when neither the node nor anything below it has the component, so add
    // components and children before wiring them.
    throw std::logic_error(fmt::format("The view '{}' holds no {} to wire", node_->name, type.name()));
}

std::vector<View> Repeat(int count, const std::function<View(int)>& build) {
    std::vector<View> views;
    for (int i = 0; i < count; ++i) views.push_back(build(i));
    return views;
}

}  // namespace dm
