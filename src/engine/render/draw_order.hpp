#pragma once

#include <vector>

#include "engine/render/drawable.hpp"

namespace dm {

/// The rounded rectangle of the screen outside which nothing shows or is hit.
struct Clip {
    Rect rect;
    float radius = 0;

    /// Of two nested clips only the inner one keeps its corners.
    Clip Within(const Clip& outer) const { return {rect.Intersection(outer.rect), radius}; }
};

/// What a node hands down to everything below it.
struct Inherited {
    Sorting sorting;
    /// Among canvases of one sorting, the later one brought to the front is in front; 0 for one that never was.
    int raised = 0;
    /// The nearest sorting group, whose members stay together; 0 outside any.
    int group = 0;
    Clip clip;
    float alpha = 1;
    Material material;
    bool visible = true, blocksRaycasts = true, interactable = true;
};

struct DrawItem {
    Drawable* drawable;
    Inherited state;
    /// Its place within its sorting group.
    Sorting inner;
    int treeIndex;
};

/// The walk over the tree, as a component's `Present` sees it.
struct Presentation {
    struct Mask {
        Clip clip;
        Sorting back, front;
    };

    Inherited state;
    Affine worldToScreen;
    std::vector<DrawItem> items;
    std::vector<Mask> masks;
};

/// Everything that shows in the world as it is now, from back to front. Valid until the next call.
const std::vector<DrawItem>& CollectDrawOrder();

/// The raycast targets of `order` under a screen point, front first.
std::vector<DrawItem> RaycastAll(Vec2 screenPoint, const std::vector<DrawItem>& order = CollectDrawOrder());

}  // namespace dm
