#pragma once

#include <array>
#include <optional>

#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {

class Playarea;
class Qor_SpotlightOverlay;

/// Leads a new player to their first find: all is dimmed but one difference, and the clock stands until it is tapped.
class Qor_UITutorial_PlayAreaFirstMove : public Qor_IUITutorialBase {
public:
    /// What marks the difference on one board.
    struct Pointer {
        Ref<Node> ring, hand;
    };

    Ref<Playarea> gameplay;
    Ref<Qor_SpotlightOverlay> backgroundSpotlightOverlay;
    /// Holds the pointers, and keeps taps from everything below.
    Ref<Node> tutorialUiBlocker;
    std::array<Pointer, 2> pointers;

    /// 0 is any level.
    int tutorialLevel = 1;
    /// Plays even when it has been seen, once in this scene.
    bool forceTutorial = false;
    /// Negative is the first of the differences that the level has picked.
    int fixedTutorialSpotIndex = -1;

    bool CanPlayTutorial() override;
    void StartTutorialStep(int tutorialStep) override;
    void OnSkipTutorial() override { CompleteTutorial(); }
    void TuronOffNew() override { Status().isShowedGameplayFirstMoveHint = true; }

    void LateUpdate() override;
    void OnDisable() override { CleanupTutorial(); }

private:
    enum class TutorialPhase { None, Difference };

    /// In the overlay's space, without the pulse.
    struct Hole {
        Vec2 center;
        float radius;
    };

    /// Whether the scene has wired all that it shows; if not, an error says so.
    bool HasRequiredReferences();
    std::optional<int> TryGetTutorialSpotIndex() const;
    void StartDifferenceStep(int spot);
    Hole HoleOn(int board) const;
    void PlacePointers();
    void TryHandleTutorialTargetTap();
    void CompleteTutorial();
    void CleanupTutorial();

    TutorialPhase _phase = TutorialPhase::None;
    /// None while the tutorial is not showing.
    std::optional<int> _targetSpotIndex;
};

}  // namespace dm
