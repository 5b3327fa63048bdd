#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

std::vector<Ref<Canvas>> roots;
float reservedShare = 0;

/// In pixels.
Vec2 RoomAbove(float share) {
    return Screen::Size() * Vec2(1, 1 - share);
}

float ScaleToFit(Vec2 room) {
    return std::min(room.x / Canvas::Reference.x, room.y / Canvas::Reference.y);
}

}  // namespace

float Canvas::ScaleFactor() {
    return ScaleToFit(RoomAbove(reservedShare));
}

Vec2 Canvas::RootSize() {
    return RoomAbove(reservedShare) / ScaleFactor();
}

void Canvas::ReserveBottom(float share) {
    reservedShare = share;
}

void Canvas::OnEnable() {
    const Node* parent = GetNode().Parent();
    if (parent && parent->GetInParents<Canvas>()) return;
    if (std::ranges::count(roots, Ref(*this)) == 0) roots.emplace_back(this);
    Fit();
}

void Canvas::FitAll() {
    std::erase_if(roots, [](const Ref<Canvas>& root) { return !root; });
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const Rect view = Camera::ViewRect();
    const float share = sorting.layer == SortingLayer::System ? 0 : reservedShare;
    const Vec2 size = RoomAbove(share) / ScaleToFit(RoomAbove(share)), scale(view.Width() / size.x);
    const Vec2 center = view.Center() + Vec2(0, view.Height() * share / 2);
    if (node.Size() != size) node.SetSize(size);
    if (node.Scale() != scale) node.SetScale(scale);
    if (node.Position() != center) node.SetPosition(center);
}

void Canvas::BringToFront() {
    static int raises = 0;
    raised_ = ++raises;
}

void Canvas::Present(Presentation& presentation) {
    presentation.state.visible = visible;
    if (!overrideSorting) return;
    presentation.state.sorting = sorting;
    presentation.state.raised = raised_;
    presentation.state.group = 0;
}

void CanvasGroup::Present(Presentation& presentation) {
    Inherited& state = presentation.state;
    state.alpha *= alpha;
    state.blocksRaycasts &= blocksRaycasts;
    state.interactable &= interactable;
    if (material != Material()) state.material = material;
}

void SafeArea::LateUpdate() {
    const Vec2 min = Screen::SafeArea().min / Screen::Size(), max = Screen::SafeArea().max / Screen::Size();
    if (GetNode().AnchorMin() != min || GetNode().AnchorMax() != max) GetNode().SetAnchors(min, max);
}

}  // namespace dm
