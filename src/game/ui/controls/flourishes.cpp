/*
 * Runs small animations for buttons, padlocks, labels and stars, each in a component that works
 * alone. Clicks and lock changes play as tween sequences. The label instead installs a warp
 * function that works out each letter's height from the clock, and the glint is recomputed every
 * frame from its own running time.
 */
#include "game/ui/controls/flourishes.hpp"

#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

void Qor_NewButtonClickEffectScript::DirectPlayClickEffect() {
    struct Effect {
        Vec2 first, second;
        float stepTime, returnTime;
    };
    constexpr Effect Effects[] = {
        {{0.8f, 0.8f}, {1.1f, 1.1f}, 0.15f, 0.15f},
        {{1.1f, 0.85f}, {0.85f, 1.2f}, 0.16f, 0.15f},
        {{1.25f, 0.85f}, {0.85f, 1.05f}, 0.17f, 0.2f},
        {{0.85f, 1.1f}, {1.2f, 0.85f}, 0.16f, 0.15f},
    };
    // The rows follow the enum's order, not the numbers in its names: ClickEffect2 is 0 and takes
    // the first row.
    const Effect& effect = Effects[static_cast<int>(ChoosenClickEffectType)];
    const Ref<Node> node = AnimatableObject ? AnimatableObject : GetNode();
    Sequence(*this)
        .Unscaled()
        .Append(tween::Scale(node, effect.first, effect.stepTime))
        .Append(tween::Scale(node, effect.second, effect.stepTime))
        .Append(tween::Scale(node, 1, effect.returnTime));
}

void Qor_NewButtonClickEffectScript::OnPointerDown(const PointerEvent&) {
    if (clickDetectType == ClickDetectType::OnPointerDown) DirectPlayClickEffect();
}

void Qor_NewButtonClickEffectScript::OnPointerClick(const PointerEvent&) {
    if (clickDetectType == ClickDetectType::OnClick) DirectPlayClickEffect();
}

View Qor_LockUnlockAnimation::Layout(float size) {
    View view = View("Lock").Size(size);
    auto& lock = view.Add<Qor_LockUnlockAnimation>();
    view.Append(View("Padlock")
            .Into(lock.RootObject)
            .Children(kit::Plate(kit::look::Glow()).Size(size * 1.6f).Into(lock.UnlockGlowImage),
                kit::Icon("noto/locked", size).Into(lock.LockImage),
                kit::Icon("noto/unlocked", size).Into(lock.UnlockImage),
                kit::SparkleBurst(size).Into(lock.UnlockParticle)));
    // The children are built by now, so Into has filled these refs. The closed padlock is the one
    // that shows first.
    lock.UnlockImage->SetAlpha(0);
    lock.UnlockGlowImage->SetAlpha(0);
    return view;
}

Tween Qor_LockUnlockAnimation::Restart() {
    // The old sequence goes first, or it would keep moving what is reset here. An unlock leaves
    // the root hidden and lowered, so both are undone.
    tween::Kill(*this, true);
    RootObject->SetActive(true);
    RootObject->SetAnchoredPosition({});
    return Sequence(*this);
}

void Qor_LockUnlockAnimation::PurformLockAnimation(Action PerformedCallback) {
    constexpr float Seconds = 0.5f;
    Restart()
        .Join(tween::Fade(LockImage, 1, Seconds))
        .Join(tween::Fade(UnlockImage, 0, Seconds))
        .Join(tween::Fade(UnlockGlowImage, 0, Seconds))
        .OnComplete(std::move(PerformedCallback));
}

void Qor_LockUnlockAnimation::PerformUnlockAnimation(Action PerformedCallback) {
    const Tween unlock = Restart().Join(tween::Fade(LockImage, 0, 1));
    // Both fade in during the first second as the closed padlock fades out, then fade away by 1.5
    // s while the root drops.
    for (const auto& image : {UnlockImage, UnlockGlowImage})
        unlock.Insert(0, tween::Fade(image, 1, 1)).Insert(1, tween::Fade(image, 0, 0.5f));
    unlock.Insert(1, tween::MoveAnchored(RootObject, {0, -GetNode().Size().y}, 0.5f).Eased(Ease::InBack))
        .At(2, [this] { RootObject->SetActive(false); })
        .OnComplete(std::move(PerformedCallback));
    UnlockParticle->Play();
}

void Qor_NewIndicatorItem::Start() {
    label->SetActive(false);
    Invoke(0.1f, [this] {
        // Asked once, a tenth of a second after Start. An unset or false condition leaves the
        // label hidden and the button unhooked.
        if (!myEventCondition || !myEventCondition()) return;
        label->SetActive(true);
        if (ListenOnButton) ListenOnButton->onClick.Add(*this, &Qor_NewIndicatorItem::OpenedMyPanel);
        AnimateText();
        onShown();
    });
}

// After a second's wait, each letter in turn hops and comes down, half a second after the one before it; the round
// begins again once the last is down.
void Qor_NewIndicatorItem::AnimateText() {
    constexpr float Hop = 10, duration = 0.5f, gap = 0.5f, Delay = 1;
    label->warp = {};
    std::vector<float> middles = LetterMiddles(*label);
    if (middles.empty()) return;
    // The last letter waits for all the gaps and then needs two durations: three letters give 0.5
    // * 2 + 2 * 0.5 = 2 s.
    const float round = gap * static_cast<float>(middles.size() - 1) + 2 * duration;
    label->warp = [middles = std::move(middles), start = Time::Now() + Delay, round](std::array<Vec2, 4>& corners) {
        const double age = Time::Now() - start;
        if (age < 0) return;
        // The warp receives corners but no index, so the letter is found by its nearest middle.
        // Hops change only y, which keeps this match steady.
        const float middle = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4;
        const auto letter = std::ranges::min_element(middles, {}, [&](float x) { return std::abs(x - middle); });
        const float t = static_cast<float>(std::fmod(age, round)) - gap * static_cast<float>(letter - middles.begin());
        if (t < 0 || t >= 2 * duration) return;
        // The way down mirrors the way up: t of 0.25 and of 0.75 both put 0.5 into the ease, which
        // gives 0.75 and a lift of 7.5.
        const float lift = Hop * Evaluate(Ease::OutQuad, t < duration ? t / duration : 2 - t / duration);
        for (Vec2& corner : corners) corner.y += lift;
    };
}

void Qor_NewIndicatorItem::OpenedMyPanel() {
    label->SetActive(false);
    if (ListenOnButton) ListenOnButton->onClick.RemoveAll(*this);
    CallIfSet(onSeen);
}

void Qor_StarSlideController::Update() {
    constexpr float Cycle = 3, SweepTime = 1.1f / 3, Stagger = 0.5f, Brightest = 0.7f;
    if (!CanPlay) return;
    MyTime += Time::Delta();
    // Order 2 starts its sweeps at 1 s, 4 s and so on. MyTime stands still while CanPlay is false,
    // so a pause delays later sweeps.
    const float sinceSweep = std::fmod(MyTime - static_cast<float>(Order) * Stagger, Cycle);
    // Half a sine wave: zero at the start, 0.7 about 0.18 s in, and zero again after about 0.37 s.
    GetNode().Get<Image>()->material.shine = Brightest * std::sin(Pi * InverseLerp(0, SweepTime, sinceSweep));
}

}  // namespace dm
