#include "game/ui/effects/props.hpp"

#include <map>

#include "base/random.hpp"
#include "engine/animation/particles.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

namespace dm {
namespace {

Bitmap PixelsOf(const Sprite& sprite) {
    const Picture* picture = sprite.GetPicture();
    if (!picture) return {};
    if (picture->file.empty()) return picture->bitmap;
    return Bitmap::Decode(Assets::Read(picture->file.native()).value_or("")).value_or(Bitmap());
}

void Stamp(const Bitmap& layer, Bitmap& onto) {
    for (int rise = 1; rise <= std::min(layer.height, onto.height); ++rise) {
        for (int x = 0; x < std::min(layer.width, onto.width); ++x) {
            const Bitmap::Pixel& pixel = layer.At(x, layer.height - rise);
            if (pixel[3] != 0) onto.At(x, onto.height - rise) = pixel;
        }
    }
}

}  // namespace

void Qor_RandomColorBallEnable::Start() {
    Invoke(random_.Range(0.f, 0.1f), [this] {
        const Sorting ball = SuperRenderer->sorting.value_or(Sorting());
        TopImage->sorting = Sorting{ball.layer, ball.order + 2};
        Node& node = SuperRenderer->GetNode();
        if (random_.Range(0, 2) == 0) node.SetScale(node.Scale() * Vec2(-1, 1));
    });
}

// The same pictures from files make the same picture, so it is made once a run and shared: the home page, which
// builds the merged hats anew each time it comes back, would otherwise decode their files every time.
void Qor_MySpriteMerger::Merge() {
    static std::map<std::vector<const Picture*>, Sprite> made;
    std::vector<const Picture*> layers;
    bool fromFiles = true;
    for (const auto& renderer : SpritesToMerge) {
        const Picture* picture = renderer->sprite.GetPicture();
        fromFiles &= !picture || !picture->file.empty();
        layers.push_back(picture);
    }
    if (const auto found = made.find(layers); fromFiles && found != made.end()) {
        MyFinalSprite->sprite = found->second;
        return;
    }
    Bitmap merged(Side, Side);
    for (const auto& renderer : SpritesToMerge) Stamp(PixelsOf(renderer->sprite), merged);
    MyFinalSprite->sprite = Sprite(std::move(merged));
    if (fromFiles) made.emplace(std::move(layers), MyFinalSprite->sprite);
}

void Qor_MySpriteMerger::DoGrayScale() {
    MyFinalSprite->material = Material::Grey();
}

void Qor_MySpriteMerger::OnEnable() {
    if (MergeReady) DoGrayScale();
}

// A later call starts the wait again, so that effects set off anew are not cut short by an earlier one.
void Qor_AutoOffParticleContainer::TurnOffAllParticles() {
    CancelInvoke();
    Invoke(Duration, [this] {
        for (const auto& effect : AllParticles) effect->SetActive(false);
    });
}

void Qor_AutoOffParticleContainer::OnEnable() {
    if (_onEnableCall) TurnOffAllParticles();
}

void Qor_ParticleParentScript::Start() {
    particleSystems = GetNode().GetAllInChildren<Particles>();
    arrayCollected = true;
}

}  // namespace dm
