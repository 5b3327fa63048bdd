#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class SpriteRenderer;

/// One difference as one board shows it.
class Qor_DifferenceSpotObject : public Component {
public:
    using Visuals = std::vector<Ref<SpriteRenderer>>;

    /// The upper board's look, the lower board's, and what is shown with either.
    Visuals _defaultVisuals, _alternateVisuals, _sharedVisuals;
    int SpotIndex = -1;
    /// A spot counts as found until the level makes it a target.
    bool IsFound = true;

    bool HasAlternateVisuals() const { return !_alternateVisuals.empty(); }
    /// The piece that is drawn on top.
    Ref<SpriteRenderer> ReferenceRenderer() const;

    void ShowDefaultVisuals() { Show(SpotVisualState::Default); }
    void ShowAlternateVisuals() { Show(SpotVisualState::Alternate); }
    /// Draws nothing, but still takes taps.
    void ShowEmptyTouchable() { Show(SpotVisualState::Empty); }
    void HideGroup() { SetActive(false); }
    void SetVisualAlpha(float alpha);

    /// Flashes both looks in turn, so that the player sees what the difference was.
    void PlayFoundBlinkEffect(float seconds);
    void PlayScalePulseEffect(float multiplier, float seconds);

private:
    enum class SpotVisualState { Default, Alternate, Empty };

    void Show(SpotVisualState state);
    void ApplyVisualState(SpotVisualState state, float alpha);
    Routine Blink(float seconds);
    Routine ScalePulse(float multiplier, float seconds);

    SpotVisualState _currentVisualState = SpotVisualState::Default;
    RoutineHandle _foundBlinkRoutine, _scalePulseRoutine;
};

}  // namespace dm
