#pragma once

#include "engine/render/drawable.hpp"

namespace dm {

/// Gives everything below its sorting. A canvas with none above it also makes its node cover the camera's view,
/// at a size of at least 1080 by 1920 units.
class Canvas : public Component {
public:
    static constexpr Vec2 Reference{1080, 1920};

    explicit Canvas(Sorting sorting = {SortingLayer::UI, 0}) : sorting(sorting) {}

    Sorting sorting;
    /// A nested canvas without it sorts with the one above.
    bool overrideSorting = true;
    /// While false, nothing below is drawn or hit, though it stays active.
    bool visible = true;

    /// The size of a root canvas on the present screen.
    static Vec2 RootSize();
    /// Screen pixels to a canvas unit.
    static float ScaleFactor();
    /// Keeps root canvases out of this share of the screen's height, but for those of the `System` layer.
    static void ReserveBottom(float share);
    /// Moves the root canvases to where the camera looks now. The frame loop does this before the layout pass.
    static void FitAll();

    /// Puts it in front of the canvases of its sorting that were brought to the front before, or never: a popup
    /// opened over another comes on top of it, wherever each lies in the tree.
    void BringToFront();

    void OnEnable() override;
    void Present(Presentation& presentation) override;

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
