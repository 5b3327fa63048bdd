#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/render/drawable.hpp"

namespace dm {

/// Gives everything below its sorting. A canvas with none above it (a root) also makes its node cover the part of
/// the camera's view that the node's anchors mark (all of it when they mark no area), at a size of at least `reference`
/// units.
class Canvas : public Component {
public:
    static constexpr Vec2 Reference{1080, 1920};

    explicit Canvas(Sorting sorting = {SortingLayer::UI, 0}) : sorting(sorting) {}

    /// Raised as a root canvas is enabled, for whoever keeps roots out of a part of the screen.
    static inline Event<Canvas&> rootEnabled;

    Sorting sorting;
    /// A larger one draws what is below smaller.
    Vec2 reference = Reference;
    /// A nested canvas without it sorts with the one above.
    bool overrideSorting = true;
    /// While false, nothing below is drawn or hit, though it stays active.
    bool visible = true;

    /// The size of the root canvas of the game's own layers that is drawn smallest now: one that covers the screen
    /// at the usual reference when none is on.
    static Vec2 RootSize();
    /// Screen pixels to a unit of that canvas.
    static float ScaleFactor();
    /// Those alive, in the order they were first enabled.
    static std::vector<Ref<Canvas>> Roots();
    /// Moves the root canvases to where the camera looks now. The frame loop does this before the layout pass.
    static void FitAll();

    /// Puts it in front of the canvases of its sorting that were brought to the front before, or never: a popup
    /// opened over another comes on top of it, wherever each lies in the tree.
    void BringToFront();

    void OnEnable() override;
    void Present(Presentation& presentation) override;
    bool IsRoot() const;

private:
    void Fit();

    int raised_ = 0;
};

/// Fades, recolours or mutes everything below.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;
    Material material;
    /// While false, the pointer passes through.
    bool blocksRaycasts = true;
    /// While false, controls catch the pointer but do nothing.
    bool interactable = true;

    void Present(Presentation& presentation) override;
};

/// Keeps a node that fills a root canvas within the screen's safe area.
class SafeArea : public Component {
public:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace dm
