/*
 * Switches the sprites of one difference between its looks and animates them. Show stores the
 * lasting look, while ApplyVisualState only draws one, so the blink can flash other looks and then
 * return to the stored one. The blink works on visibility and alpha and the pulse on the node's
 * scale, each in its own routine, so neither undoes the other.
 */
#include "game/gameplay/play_area/difference_spot_object.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

constexpr float DimmestAlpha = 0.2f;

/// Rises from 0 to 1 and falls back as `t` runs from 0 to 1.
float ThereAndBack(float t) {
    // Gives 0.5 at 0.25, 1 at 0.5 and 0 at 1; the clamp holds it at 0 beyond the ends.
    return 1 - std::abs(2 * Clamp01(t) - 1);
}

void SetShown(const Qor_DifferenceSpotObject::Visuals& visuals, bool shown) {
    for (const auto& visual : visuals) visual->SetActive(shown);
}

}  // namespace

Ref<SpriteRenderer> Qor_DifferenceSpotObject::ReferenceRenderer() const {
    Ref<SpriteRenderer> top;
    for (const Visuals* visuals : {&_defaultVisuals, &_alternateVisuals, &_sharedVisuals}) {
        for (const auto& visual : *visuals) {
            // On equal sorting the earlier piece stays, so the default look goes before the
            // alternate and the shared one. The result is none when there are no pieces.
            if (!top || visual->sorting > top->sorting) top = visual;
        }
    }
    return top;
}

void Qor_DifferenceSpotObject::SetVisualAlpha(float alpha) {
    for (const Visuals* visuals : {&_defaultVisuals, &_alternateVisuals, &_sharedVisuals}) {
        for (const auto& visual : *visuals) visual->SetAlpha(alpha);
    }
}

void Qor_DifferenceSpotObject::Show(SpotVisualState state) {
    _currentVisualState = state;
    ApplyVisualState(state, 1);
}

void Qor_DifferenceSpotObject::ApplyVisualState(SpotVisualState state, float alpha) {
    SetActive(true);
    SetShown(_defaultVisuals, state == SpotVisualState::Default);
    SetShown(_alternateVisuals, state == SpotVisualState::Alternate);
    SetShown(_sharedVisuals, state != SpotVisualState::Empty);
    SetVisualAlpha(alpha);
}

void Qor_DifferenceSpotObject::PlayFoundBlinkEffect(float seconds) {
    RestartRoutine(_foundBlinkRoutine, Blink(std::max(seconds, 0.1f)));
}

Routine Qor_DifferenceSpotObject::Blink(float seconds) {
    // Six flashes show each look three times. Without an alternate look the default one flashes
    // five times, and with neither only the stored look is restored.
    const int pulses = HasAlternateVisuals() ? 6 : _defaultVisuals.empty() ? 0 : 5;
    for (int pulse = 0; pulse < pulses; ++pulse) {
        const auto look = HasAlternateVisuals() && pulse % 2 ? SpotVisualState::Alternate : SpotVisualState::Default;
        // Short requests are stretched: 0.3 seconds over six flashes would be 0.05 each, so they
        // last 0.1 each and 0.6 in all.
        const float length = std::max(0.1f, seconds / pulses);
        for (float elapsed = 0; elapsed < length; elapsed += Time::Delta()) {
            ApplyVisualState(look, Lerp(DimmestAlpha, 1.f, ThereAndBack(elapsed / length)));
            co_await NextFrame();
        }
    }
    // Read only now, so a look chosen by Show during the blink is the one that stays.
    ApplyVisualState(_currentVisualState, 1);
}

void Qor_DifferenceSpotObject::PlayScalePulseEffect(float multiplier, float seconds) {
    RestartRoutine(_scalePulseRoutine, ScalePulse(std::max(multiplier, 1.f), std::max(seconds, 0.05f)));
}

Routine Qor_DifferenceSpotObject::ScalePulse(float multiplier, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        GetNode().SetScale(Lerp(1.f, multiplier, ThereAndBack(elapsed / seconds)));
        co_await NextFrame();
    }
    // The loop stops somewhere short of a full fall, so the resting scale, taken to be 1, is
    // restored here.
    GetNode().SetScale(1);
}

}  // namespace dm
