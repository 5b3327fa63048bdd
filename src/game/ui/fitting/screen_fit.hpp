#pragma once

#include <vector>

#include "engine/ui/canvas.hpp"

namespace dm {

using Qor_NotchSolution = SafeArea;

/// Keeps a panel that fills a root canvas clear of notches at the sides: of a typical pair at first, and of the
/// device's own after `Refresh`.
class Qor_SafeArea : public Component {
public:
    /// Pixels, added to the left and to the right edge.
    float LeftMargin = -25, RightMargin = 25;

    void Refresh();

    void Start() override;

private:
    void Fit(float left, float right);
};

/// Puts its node's canvas over all the game's panels.
class Qor_GetCameraForcanvas : public Component {
public:
    void Start() override;
};

/// Fills a root canvas with a panel that was laid out for a taller screen, scaled so that all of it shows.
class Qor_CanvasScalerReferenceResolution : public Component {
public:
    static constexpr Vec2 Ref_Resolution{1080, 2060};

    void SetReferenceResolution();

    void OnEnable() override { SetReferenceResolution(); }
};

namespace Qor_CameraStaticValues {
/// The two components below act only while it is set. A squarer screen only widens the root canvases, whose height
/// stays that of the reference, so every screen holds on a tablet as it is, and nothing sets it.
inline bool IsIpad = false;
}  // namespace Qor_CameraStaticValues

/// Shortens a list and shrinks its panel on a tablet.
class Qor_ResizeHeight : public Component {
public:
    Ref<Node> itemHolders;
    float tabletHeight = 600, tabletSize = 0.85f;

    void Start() override;
};

struct Qor_itemToScaleSet {
    Ref<Node> itemTransform;
    /// Whether `changeValue` is taken off the scale, or replaces it.
    bool decreseFromCurrentSize = false;
    Vec2 changeValue{1};
};

/// Rescales nodes on a tablet, a moment after the start.
class Qor_ChangeSizeForTablet : public Component {
public:
    std::vector<Qor_itemToScaleSet> allItemToScale;
    float waitbeforeExecuting = 1;
    bool callOnEnable = false;

    void SetSize();

    void OnEnable() override;
    void Start() override;
};

}  // namespace dm
