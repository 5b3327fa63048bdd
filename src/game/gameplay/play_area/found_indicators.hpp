#pragma once

#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/view.hpp"

namespace dm {

class Boards;
class SpriteRenderer;

/// The ring around a difference that has been found.
class Qor_FoundDifferenceIndicator : public Component {
public:
    static constexpr const char *FillState = "Fill", *ComputerFillState = "ComputerFill";
    static constexpr const char *WinPulseState = "WinPulse", *ComputerWinPulseState = "ComputerWinPulse";

    Ref<Animator> m_animator;
    std::vector<Ref<SpriteRenderer>> m_maskedRenderers;
    Event<> OnFillAnimationCompleted;

    void PlayFillAnimation(bool foundByComputer);
    void PlayWinPulse(bool foundByComputer);
    /// Draws it just above `reference`, inside that one's board.
    void ApplyMaskAndSorting(const SpriteRenderer& reference);

    void Awake() override;
};

/// Puts the rings on both boards, and makes them pulse for a win.
class Qor_PlayareaFoundIndicatorController : public Component {
public:
    Ref<Boards> boards;
    /// Builds a ring for a difference of that size.
    std::function<View(Vec2 size)> indicatorTemplate;

    /// Nothing for a spot that has its rings.
    void SpawnFoundIndicators(int spot, bool foundByComputer);
    void ClearSpawnedIndicators();
    /// One ring after the other, from left to right.
    Routine PlayWinPulseRoutine(bool useComputerVariant = false);

private:
    struct Spawned {
        Ref<Qor_FoundDifferenceIndicator> indicator;
        int spot;
        bool foundByComputer;
    };

    std::vector<Spawned> _spawnedFoundIndicators;
};

}  // namespace dm
