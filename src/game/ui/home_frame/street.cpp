#include "game/ui/home_frame/street.hpp"

#include "base/changes.hpp"
#include "base/random.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/audio_names.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/fitting/layout_refresher.hpp"

namespace dm {
namespace {

// Its step changes the picture only when the hold begins or ends, which it notes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(HeldChef));

/// Wrapped afresh each time, for the language may have changed since.
void Say(Node& saying) {
    saying.SetActive(true);
    LayoutGroup::Flush();
    saying.Get<Qor_MaxWidthConstraint>()->SetWidthConstraint();
}

}  // namespace

void HeldChef::Update() {
    if (touch->isInTouchable == waving) return;
    waving = touch->isInTouchable;
    Changes::Note();
    figure->SetAnimation(waving ? "wave" : "idle", true);
    if (waving)
        Say(*greeting);
    else
        greeting->SetActive(false);
}

void StrokedCat::Stroke() {
    constexpr float Hop = 60, Seconds = 0.45f, Shown = 2.5f;
    PlaySound(Qor_AudioName::UiHeartCollect);
    tween::JumpLocal(GetNode(), GetNode().LocalPosition(), Hop, 1, Seconds);
    Say(*purr);
    tween::Delay(*this, Shown, [purr = purr] { purr->SetActive(false); });
}

void Qor_CollectCoin::OnEnable() {
    constexpr Color Shade = Color::Hex(0x655d36, 0);
    // Coins side by side do not turn in step.
    CoinAnimator->Play(Turning, Random().Range(0.f, 0.1f));
    tween::Kill(*CoinSpriteRenderer);
    CoinSpriteRenderer->color = Shade;
    tween::Tint(CoinSpriteRenderer, Color::White(), 0.5f);
}

}  // namespace dm
