#include "game/ui/panels/backdrops.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

void Qor_LoadingDescPanel::Init(const Camera& camera) {
    constexpr float StripHeight = 3;
    const Vec2 view = 2 * camera.orthographicSize * Vec2(Screen::Aspect(), 1);
    Node& background = BackgroundSpriteRenderer->GetNode();
    if (IsSingleImage) {
        const Vec2 picture = BackgroundSpriteRenderer->sprite.Size();
        BackgroundSpriteRenderer->size = picture * view.x / picture.x;
        return background.SetPosition({});
    }
    // Both follow the camera, so that the picture covers the view wherever the camera looks.
    const Vec2 centre = camera.GetNode().Position();
    BackgroundSpriteRenderer->size = view - Vec2(0, StripHeight);
    background.SetPosition(centre + Vec2(0, StripHeight / 2));
    BottomSpriteRenderer->size = Vec2(view.x, StripHeight);
    BottomSpriteRenderer->GetNode().SetPosition(centre + Vec2(0, (StripHeight - view.y) / 2));
}

void Qor_LoadingDescPanel::Fade(float from, float to, float duration) {
    for (const auto& renderer : FadeSpriteRenderers) {
        if (!renderer) continue;
        renderer->SetAlpha(from);
        tween::Fade(renderer, to, duration);
    }
}

// There is one camera, so the capture is of the main camera's view, which is where a second camera would stand.
void Qor_Photographer::CaptureScreenShot() {
    const Rect view = Camera::ViewRect();
    Bitmap picture = Renderer::Get().Capture(MyLayerMask1);
    BackDisplayRenderer->size =
        Vec2(picture.width, picture.height) * view.Height() / static_cast<float>(picture.height);
    BackDisplayRenderer->sprite = Sprite(std::move(picture));
    BackDisplayRenderer->GetNode().SetPosition(view.Center());
    BackDisplayRenderer->SetEnabled(true);
    while (const Ref<Node> subject = World::Get().FindWithTag(Tag)) subject->DestroyNow();
    GetNode().Destroy();
}

}  // namespace dm
