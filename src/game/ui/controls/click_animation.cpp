/*
 * Plays the feedback for a click: a scale pulse chosen by size and, on request, an effect from a
 * pool. The button found on enabling triggers the pulse alone; the effect needs its own call.
 */
#include "game/ui/controls/click_animation.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace dm {
namespace {

// One leg of a pulse. Size2 shrinks to 0.95 in 0.1 s, swells to 1.12 in 0.05 s and settles at 1 in
// 0.2 s, 0.35 s in all.
struct Step {
    float scale, seconds;
};

/// In the order of `Sizes`.
const std::vector<Step> Pulses[] = {
    {{0.9f, 0.05f}, {1, 0.05f}},
    {{0.95f, 0.1f}, {1.12f, 0.05f}, {1, 0.2f}},
    {{1.1f, 0.1f}, {0.95f, 0.1f}, {1, 0.1f}},
    {{1.15f, 0.1f}, {0.95f, 0.1f}, {1, 0.1f}},
    {{1.4f, 0.1f}, {0.85f, 0.1f}, {1, 0.1f}},
};

}  // namespace

void Qor_ClickParticlePlayer::OnDisable() {
    for (const Ref<Node>& effect : particleSystems) effect->SetActive(false);
}

void Qor_ClickParticlePlayer::PlayclickParticleSystem() {
    // An effect is busy while its node is active. With three in the pool and one second each, a
    // fourth click within that second shows nothing new.
    const auto idle =
        std::ranges::find_if(particleSystems, [](const Ref<Node>& effect) { return !effect->IsActiveInHierarchy(); });
    if (IsActiveInHierarchy() && idle != particleSystems.end()) StartRoutine(PlayOne(*idle));
}

Routine Qor_ClickParticlePlayer::PlayOne(Ref<Node> effect) {
    effect->SetActive(true);
    co_await RealSeconds(particlePlayTime);
    effect->SetActive(false);
}

void Qor_ClickAnimation::DoClickAnimation() {
    const Tween pulse = Sequence(GetNode());
    for (const auto [scale, seconds] : Pulses[static_cast<int>(SelectSize)])
        pulse.Append(tween::Scale(GetNode(), scale, seconds));
}

void Qor_ClickAnimation::DoClickWithParticle() {
    DoClickAnimation();
    if (clickParticlePlayer) clickParticlePlayer->PlayclickParticleSystem();
}

void Qor_ClickAnimation::OnEnable() {
    const Ref<Button> own = GetNode().Get<Button>();
    if (const Ref<Button> button = own ? own : clickToListenOnButton)
        button->onClick.AddOnce(*this, &Qor_ClickAnimation::DoClickAnimation);
}

}  // namespace dm
