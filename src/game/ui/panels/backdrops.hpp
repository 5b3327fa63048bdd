#pragma once

#include <string_view>
#include <vector>

#include "engine/render/drawable.hpp"

namespace dm {

class Camera;
class SpriteRenderer;

/// Fits a loading picture of world sprites to a camera, and fades it.
class Qor_LoadingDescPanel : public Component {
public:
    Ref<SpriteRenderer> BackgroundSpriteRenderer, BottomSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> FadeSpriteRenderers;
    /// Otherwise the background is stretched above a strip along the bottom.
    bool IsSingleImage = false;

    void Init(const Camera& camera);
    void Fade(float from, float to, float duration);
};

/// Freezes what the main camera shows of some sorting layers into one sprite, once, and then destroys the nodes that
/// the picture stands in for, tagged `Tag`, and its own node.
class Qor_Photographer : public Component {
public:
    static constexpr std::string_view Tag = "ToBePhotographed";

    /// Shows the picture over the whole view; it is enabled by the capture.
    Ref<SpriteRenderer> BackDisplayRenderer;
    /// The layers captured. The picture is opaque: what they leave empty shows the window's background.
    std::vector<SortingLayer> MyLayerMask1;

    void CaptureScreenShot();
};

}  // namespace dm
