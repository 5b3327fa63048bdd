/*
 * Keeps two counts of one freeze: the whole seconds that `TryConsumeTimeFreezeTick` spends, and a
 * smooth one that `Update` runs down for the ring. Changes to the whole seconds pass through
 * `SetRemaining`, which brings the counter, the frost and `onChanged` along.
 */
#include "game/gameplay/hud/freeze_timer.hpp"

#include "base/changes.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

// Its step notes the fill that it changes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(FreezeTimer));

constexpr float FadeSeconds = 0.35f, FillSmoothing = 8;

}  // namespace

// With 12 seconds left, 30 gives 30, not 42; with 40 left it stays 40. Either way the ring's total
// restarts from the result.
void FreezeTimer::Freeze(int seconds) {
    SetRemaining(std::max(_timeFreezeRemainingSeconds, seconds));
    _timeFreezeTotalSecondsForUi = _timeFreezeVisualRemainingSeconds = _timeFreezeRemainingSeconds;
}

bool FreezeTimer::TryConsumeTimeFreezeTick() {
    if (!IsFrozen()) return false;
    SetRemaining(_timeFreezeRemainingSeconds - 1);
    return true;
}

void FreezeTimer::SetRemaining(int seconds) {
    const bool wasFrozen = IsFrozen();
    _timeFreezeRemainingSeconds = seconds;
    _timeFreezeCounterText->SetNumber(seconds);
    // A tick within a freeze, or a thaw with none running, stops here, so the fades and listeners
    // run only at its start and end.
    if (IsFrozen() == wasFrozen) return;

    _timeFreezeCounterRoot->SetActive(IsFrozen());
    _timeFreezeFillImage->fillAmount = 0;
    FadeFrost(IsFrozen());
    onChanged();
}

void FreezeTimer::FadeFrost(bool shown) {
    for (const auto& group : frost) {
        tween::Kill(*group);
        if (shown) group->SetActive(true);
        tween::Fade(group, shown ? 1 : 0, FadeSeconds).Eased(Ease::Linear).Unscaled().OnComplete([=] {
            group->SetActive(shown);
        });
    }
}

// The fill runs on smoothly between ticks, but never further ahead than the next one.
void FreezeTimer::Update() {
    if (!IsFrozen()) return;
    Changes::Note();
    // With 30 left, the smooth count waits at 29 until the tick.
    _timeFreezeVisualRemainingSeconds =
        std::max(_timeFreezeVisualRemainingSeconds - Time::RealDelta(), _timeFreezeRemainingSeconds - 1.f);
    float& fill = _timeFreezeFillImage->fillAmount;
    fill =
        Lerp(fill, _timeFreezeVisualRemainingSeconds / _timeFreezeTotalSecondsForUi, FillSmoothing * Time::RealDelta());
}

}  // namespace dm
