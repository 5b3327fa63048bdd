#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/view.hpp"

namespace dm {

class Boards;
class Playarea;

/// The hint, which points at one difference, and the wand, which marks several. While either shows, both are refused.
class BoardBoosters : public Component {
public:
    static constexpr const char* HintReachedState = "Pulse";

    Ref<Playarea> playarea;
    Ref<Boards> boards;
    /// The hint's marker has an animator with `HintReachedState`.
    Template _hintBoosterTargetPrefab, _magicWandCenterPrefab, _magicWandTargetPrefab;

    bool CanUseHintBooster() const;
    /// The marker flies from that point of the world. False when refused.
    bool TryUseHintBooster(Vec2 from);
    /// How many differences it will mark; 0 when refused.
    int TryUseMagicWandBooster(int revealCount);
    void ClearBoosterMarkersForSpot(int spot);

    void Awake() override;

private:
    struct Mark {
        Ref<Node> marker;
        RoutineHandle pulse;

        void Clear() const;
    };
    struct Pulse {
        float scale, seconds, gap;
    };

    /// Differences that neither board has found, in the order of the targets.
    bool IsUnfound(int spot) const;
    std::vector<int> UnfoundTargets(size_t most) const;
    Routine ShowHint(int spot, Vec2 from);
    Routine MoveHintMarkerToTarget(int spot);
    void UpdateHintMarkerVisibility();
    Routine ShowMagicWandMarkers(std::vector<int> spots);
    Routine KeepPulsing(int spot, Pulse pulse);

    RoutineHandle hintStart_, wandStart_;
    Mark hint_;
    int _activeHintMarkerSpotIndex = -1;
    /// By the spots that the wand has marked and the player has yet to find.
    std::map<int, Mark> _magicWandMarkers;
    /// Marked, or about to be, and not found yet. The wand is refused until none is left.
    std::set<int> _magicWandPendingSpotIndexes;
};

}  // namespace dm
