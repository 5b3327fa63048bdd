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

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 fit = Screen::Size() / Reference;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::RootSize() {
    return Screen::Size() / ScaleFactor();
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
    const Vec2 scale(view.Height() / RootSize().y);
    if (node.Size() != RootSize()) node.SetSize(RootSize());
    if (node.Scale() != scale) node.SetScale(scale);
    if (node.Position() != view.Center()) node.SetPosition(view.Center());
}

void Canvas::Present(Presentation& presentation) {
    presentation.state.visible = visible;
    if (!overrideSorting) return;
    presentation.state.sorting = sorting;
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
