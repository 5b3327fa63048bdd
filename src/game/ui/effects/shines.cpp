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
    Shine1->SetLocalPosition({DefaultPosForShine1, 0});
    Shine2->SetLocalPosition({DefaultPosForShine2, 0});
    Sequence(*this)
        .Append(tween::MoveLocalX(Shine1, XPos, Duration).Eased(EaseType))
        .Join(tween::MoveLocalX(Shine2, XPos, Duration2).Eased(EaseType))
        .Pause(Rest)
        .OnComplete([this] { DoShineContinues(); });
}

void Qor_StarShineHandler::StartShineMove() {
    ShineToMove->SetPosition(startPos->Position());
    Sequence(*this)
        .Pause(delayBeforeStart)
        .Append(tween::Move(ShineToMove, endPos->Position(), timeToReach))
        .OnComplete([this] { ActionOnShineEnd(); });
}

void Qor_BlocksGlowHintShine::Update() {
    constexpr float Brightest = 0.3f, Period = 0.5f, Pulses = 5;
    elapsed_ += Time::Delta();
    if (elapsed_ >= Period * Pulses) return StopAnimation();
    SetShine(Brightest * (1 - std::abs(2 * glm::fract(elapsed_ / Period) - 1)));
}

void Qor_BlocksGlowHintShine::SetShine(float strength) const {
    if (const auto renderer = GetNode().Get<SpriteRenderer>()) renderer->material.shine = strength;
}

void Qor_RandomImageColorChanger::OnEnable() {
    constexpr float Least = 0.01f;
    const Ref<Image> image = GetNode().Get<Image>();
    const float seconds = std::max(transitionDuration, Least) / std::max(speedMultiplier, Least);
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
