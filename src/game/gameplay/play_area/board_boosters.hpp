#pragma once

#include <map>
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

    Routine ShowHint(Vec2 from);
    Routine MoveHintMarkerToTarget(int spot);
    void UpdateHintMarkerVisibility();
    Routine ShowMagicWandMarkers(std::vector<int> spots);
    Routine KeepPulsing(int spot, Pulse pulse);

    RoutineHandle starting_;
    Mark hint_;
    int _activeHintMarkerSpotIndex = -1;
    /// By the spots that the wand has marked and the player has yet to find.
    std::map<int, Mark> _magicWandMarkers;
};

}  // namespace dm
