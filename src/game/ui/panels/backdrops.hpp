#pragma once

#include <vector>

#include "engine/scene/component.hpp"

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

/// Freezes what shows into a sprite behind the scene, and then destroys the nodes tagged "ToBePhotographed" and itself.
class Qor_Photographer : public Component {
public:
    Ref<SpriteRenderer> BackDisplayRenderer;

    void CaptureScreenShot();
};

}  // namespace dm
