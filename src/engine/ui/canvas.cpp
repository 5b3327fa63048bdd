/*
 * Fits root canvases to the camera's view and hands sorting and fading on to what is drawn below
 * them. Enabling a root puts it in one shared list, which `FitAll` refits and from which the
 * static size queries pick the root with the fewest pixels to a unit. The `Present` methods only
 * write into the state they are given.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <vector>

#include "base/changes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

// Its steps change the picture only through the node's setters.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(SafeArea));

std::vector<Ref<Canvas>> roots;

float ScaleToFit(Vec2 room, Vec2 reference) {
    return std::min(room.x / reference.x, room.y / reference.y);
}

/// Of a root: the share of the screen that it covers, and its size in units.
struct RootFit {
    Vec2 from, to, size;
    float pixelsPerUnit;
};

RootFit FitOf(const Node& node, Vec2 reference) {
    // Anchors that mark no area, a node's own, leave it the whole view.
    const bool marked = glm::all(glm::greaterThan(node.AnchorMax(), node.AnchorMin()));
    const Vec2 from = marked ? node.AnchorMin() : Vec2(0), to = marked ? node.AnchorMax() : Vec2(1);
    const Vec2 room = Screen::Size() * (to - from);
    const float pixelsPerUnit = ScaleToFit(room, reference);
    // The roomier axis gets more units than `reference`: 1080x2400 pixels at a reference of
    // 1080x1920 give min(1, 1.25) = 1 pixel to a unit, and a size of 1080x2400.
    return {from, to, room / pixelsPerUnit, pixelsPerUnit};
}

/// The root of the game's own layers that is drawn smallest, if any is on.
const Canvas* SmallestRoot() {
    const Canvas* smallest = nullptr;
    float least = 0;
    for (const Ref<Canvas>& root : roots) {
        if (!root || !root->IsActiveAndEnabled() || root->sorting.layer == SortingLayer::System) continue;
        const float pixelsPerUnit = FitOf(root->GetNode(), root->reference).pixelsPerUnit;
        if (!smallest || pixelsPerUnit < least) std::tie(smallest, least) = std::pair(root.Get(), pixelsPerUnit);
    }
    return smallest;
}

}  // namespace

float Canvas::ScaleFactor() {
    const Canvas* root = SmallestRoot();
    return root ? FitOf(root->GetNode(), root->reference).pixelsPerUnit : ScaleToFit(Screen::Size(), Reference);
}

Vec2 Canvas::RootSize() {
    const Canvas* root = SmallestRoot();
    return root ? FitOf(root->GetNode(), root->reference).size : Screen::Size() / ScaleFactor();
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    // Enabling again keeps the first place in the list and adds no second entry.
    if (std::ranges::count(roots, Ref(*this)) == 0) roots.emplace_back(this);
    // Raised before `Fit`, so anchors that a handler changes count at once.
    rootEnabled(*this);
    Fit();
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::erase_if(roots, [](const Ref<Canvas>& root) { return !root; });
    return roots;
}

void Canvas::FitAll() {
    std::erase_if(roots, [](const Ref<Canvas>& root) { return !root; });
    // An index stays valid if fitting one root enables another, which appends to the list.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const RootFit fit = FitOf(node, reference);
    // An empty screen gives a zero or non-finite fit; the node then keeps its last good one.
    if (!glm::all(glm::greaterThan(fit.size, Vec2(0))) || !std::isfinite(fit.pixelsPerUnit)) return;
    const Rect view = Camera::ViewRect();
    // One factor, from the width, serves both axes: a view 10.8 wide over 1080 units gives 0.01.
    const Vec2 scale(view.Width() * (fit.to.x - fit.from.x) / fit.size.x);
    const Vec2 center = view.min + view.Size() * (fit.from + fit.to) / 2.f;
    if (node.Size() != fit.size) node.SetSize(fit.size);
    if (node.Scale() != scale) node.SetScale(scale);
    if (node.Position() != center) node.SetPosition(center);
}

void Canvas::BringToFront() {
    static int raises = 0;
    // The counter is shared by all canvases, so the latest one raised holds the largest number.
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
    // Nested groups combine: 0.5 within 0.5 gives 0.25, and an inner group cannot turn back on
    // what an outer one turned off.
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
