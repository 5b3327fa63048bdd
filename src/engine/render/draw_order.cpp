/*
 * Flattens the node tree into a list of drawables from back to front, and finds what lies under a
 * point by reading such a list backwards. One static walk record is refilled for each collection:
 * the tree pass gathers items and masks, the mask pass then narrows clips, and the sort comes
 * last. Masks wait for the whole tree, since one may be added after an item that it covers.
 */
#include "engine/render/draw_order.hpp"

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

namespace dm {
namespace {

void Walk(const Node& node, Presentation& walk) {
    const Inherited outer = walk.state;
    const size_t firstItem = walk.items.size();
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled()) component->Present(walk);
    }

    // A hidden node takes back the items that its own components added and never reaches its
    // children, so its whole subtree stays out of the list.
    if (!walk.state.visible) {
        walk.items.resize(firstItem);
    } else {
        // Only now is the state complete, whichever order the node's components are in.
        for (size_t i = firstItem; i < walk.items.size(); ++i) {
            DrawItem& item = walk.items[i];
            item.state = walk.state;
            item.treeIndex = static_cast<int>(i);
            // Within a group a drawable's own sorting only ranks it among the members; outside one
            // it replaces the inherited sorting.
            if (const auto& own = item.drawable->sorting) (walk.state.group ? item.inner : item.state.sorting) = *own;
        }
        for (const auto& child : node.Children()) {
            if (child->IsActiveSelf()) Walk(*child, walk);
        }
    }
    // Restored so that siblings don't inherit what this node's components changed.
    walk.state = outer;
}

void ApplyMasks(Presentation& walk) {
    for (DrawItem& item : walk.items) {
        if (!item.drawable->masked) continue;
        // Both ends of the range count, and where ranges overlap the mask met first in the tree
        // wins.
        const auto mask = std::ranges::find_if(walk.masks, [&](const Presentation::Mask& each) {
            return each.back <= item.state.sorting && item.state.sorting <= each.front;
        });
        item.state.clip = mask == walk.masks.end() ? Clip() : mask->clip.Within(item.state.clip);
    }
}

bool IsBehind(const DrawItem& a, const DrawItem& b) {
    const auto key = [](const DrawItem& item) {
        // A group sorts as if it stood at tree index `group - 1`: with group 6, members at 5, 6
        // and 7 share place 5 and then compare by `inner`. The last `treeIndex` breaks the
        // remaining ties.
        return std::tuple(item.state.sorting, item.state.raised,
            item.state.group ? item.state.group - 1 : item.treeIndex, item.inner, item.treeIndex);
    };
    return key(a) < key(b);
}

/// From back to front. The tree seldom changes from one frame to the next, so the order that the last sort found is
/// tried first: it holds where every item is behind the next, as keys are never equal.
void SortBackToFront(std::vector<DrawItem>& items) {
    static std::vector<uint32_t> order;
    static std::vector<DrawItem> sorted;
    if (std::ranges::is_sorted(items, IsBehind)) return;
    const auto behind = [&](uint32_t a, uint32_t b) { return IsBehind(items[a], items[b]); };
    // The size is compared first, as the entries index into `items`; with equal sizes the old
    // order is still a permutation of valid indices.
    if (order.size() != items.size() || std::ranges::adjacent_find(order, std::not_fn(behind)) != order.end()) {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, behind);
    }
    sorted.clear();
    for (const uint32_t item : order) sorted.push_back(items[item]);
    std::swap(items, sorted);
}

}  // namespace

Rect Drawable::Bounds() const {
    return GetNode().LocalRect();
}

void Drawable::Present(Presentation& presentation) {
    // The remaining fields are filled in by `Walk`, once every active component of the node has
    // presented.
    presentation.items.push_back({.drawable = this});
}

const std::vector<DrawItem>& CollectDrawOrder() {
    static Presentation walk;
    walk.items.clear();
    walk.masks.clear();
    walk.state = {.clip = {Screen::Bounds()}};
    walk.worldToScreen = Camera::WorldToScreen();

    Walk(World::Get().Root(), walk);
    ApplyMasks(walk);
    SortBackToFront(walk.items);
    return walk.items;
}

std::vector<DrawItem> RaycastAll(Vec2 screenPoint, const std::vector<DrawItem>& order) {
    const Vec2 world = Camera::ScreenToWorld(screenPoint);
    std::vector<DrawItem> hits;
    for (auto item = order.rbegin(); item != order.rend(); ++item) {
        const Drawable& drawable = *item->drawable;
        if (!drawable.raycastTarget || !item->state.blocksRaycasts || !item->state.clip.rect.Contains(screenPoint))
            continue;
        const Node& node = drawable.GetNode();
        // A node scaled to nothing has no inverse transform, so it is ruled out before the point
        // is taken into its space.
        if (node.LocalToWorld().Determinant() != 0 && drawable.Contains(node.ToLocal(world))) hits.push_back(*item);
    }
    return hits;
}

}  // namespace dm
