/*
 * Animates highlights: shines that sweep across, a glow that pulses on blocks, and an image that
 * drifts between random colours. The sweeps and the colours are tweens, and the repeating ones
 * start their next round from their own completion. The glow is stepped on each update, and blocks
 * with the same sprite name share one material through a map, so that they pulse together.
 */
#include "game/ui/effects/shines.hpp"

#include "base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace dm {

void Qor_ImageShineController::Start() {
    DefaultPosForShine1 = Shine1->LocalPosition().x;
    DefaultPosForShine2 = Shine2->LocalPosition().x;
    DoShineContinues();
}

void Qor_ImageShineController::DoShineContinues() {
    constexpr float Rest = 2;
    // Each round starts from the x positions kept by Start, because the last round left both
    // shines at XPos.
    Shine1->SetLocalPosition({DefaultPosForShine1, 0});
    Shine2->SetLocalPosition({DefaultPosForShine2, 0});
    Sequence(*this)
        .Append(tween::MoveLocalX(Shine1, XPos, Duration).Eased(EaseType))
        .Join(tween::MoveLocalX(Shine2, XPos, Duration2).Eased(EaseType))
        .Pause(Rest)
        .OnComplete([this] { DoShineContinues(); });
}

void Qor_StarShineHandler::StartShineMove() {
    // Both end points are read now, so moving endPos during the delay does not change the target.
    ShineToMove->SetPosition(startPos->Position());
    Sequence(*this)
        .Pause(delayBeforeStart)
        .Append(tween::Move(ShineToMove, endPos->Position(), timeToReach))
        .OnComplete([this] { ActionOnShineEnd(); });
}

void Qor_BlocksGlowHintShine::StartAnimation() {
    ShineStrength = 0;
    TotalShines = 0;
    Direction = 1;
}

void Qor_BlocksGlowHintShine::Awake() {
    const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>();
    if (!renderer) return;
    OriginalMat = renderer->material;
    SpriteName = renderer->sprite.Name();
    auto [shared, isNew] = SharedMaterials.try_emplace(SpriteName);
    if (isNew) shared->second = std::make_shared<Material>(renderer->material);
    material_ = shared->second;
    // The object that created the map entry is the only one to write the shared shine. The others
    // just show it, so their own counters cannot disturb it.
    IsSuper = isNew;
}

void Qor_BlocksGlowHintShine::Update() {
    // Ten swings between dark and bright, a quarter of a second each.
    constexpr float Brightest = 0.3f, Speed = 1.2f;
    constexpr int Swings = 10;
    ShineStrength += Time::Delta() * static_cast<float>(Direction) * Speed;
    if (ShineStrength < 0 || ShineStrength > Brightest) {
        // A swing covers 0.3 at 1.2 a second, hence 0.25 seconds. Clamping puts an overshoot such
        // as 0.34 back to 0.3, so the next step moves inside the range; otherwise a shorter frame
        // could leave it outside and turn the direction again.
        ShineStrength = std::clamp(ShineStrength, 0.f, Brightest);
        Direction = -Direction;
        if (++TotalShines >= Swings) return StopAnimation();
    }
    if (!material_) return;
    if (IsSuper) material_->shine = ShineStrength;
    if (const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>()) renderer->material = *material_;
}

void Qor_BlocksGlowHintShine::OnDestroy() {
    if (!material_) return;
    SharedMaterials.erase(SpriteName);
    if (const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>()) renderer->material = OriginalMat;
}

void Qor_RandomImageColorChanger::OnEnable() {
    constexpr float Least = 0.01f;
    const Ref<Image> image = GetNode().Get<Image>();
    // The floors keep the duration above zero and the division defined: a transition of 1 at
    // multiplier 2 takes 0.5 seconds, and a multiplier of 0 counts as 0.01.
    const float seconds = std::max(transitionDuration, Least) / std::max(speedMultiplier, Least);
    // Completion calls OnEnable again for the next colour. The tween is owned by this component,
    // which is how the kill in OnDisable breaks the chain.
    tween::Tint(image, GetRandomColor(image->color.a), seconds).Eased(Ease::Linear).OwnedBy(*this).OnComplete([this] {
        OnEnable();
    });
}

void Qor_RandomImageColorChanger::OnDisable() {
    tween::Kill(*this);
}

Color Qor_RandomImageColorChanger::GetRandomColor(float presentAlpha) {
    return {random_.Value(), random_.Value(), random_.Value(),
        allowAlphaChange ? random_.Range(minAlpha, maxAlpha) : presentAlpha};
}

}  // namespace dm
