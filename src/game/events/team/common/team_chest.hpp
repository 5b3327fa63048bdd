#pragma once

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Text;

namespace TeamEvents {

enum class ChestState { InProgress, Claimable, Claimed };

/// Pays the player's share of a team reward through the reward chest. `storeClaim` runs first, in the frame that
/// pays, so that a kill while the chest shows can pay nothing twice.
void PayShare(const Rewards& share, const Action& storeClaim, Action onOver);

}  // namespace TeamEvents

/// A team reward on a progress bar: shut while the team earns it, bouncing once the player may claim it, open with a
/// tick once claimed. A tap reports the chest's place.
class TeamChestMark : public Component {
public:
    Ref<Node> shut, ready, opened;
    Ref<Text> goal;
    /// The chest's place on the bar, from 0 to 1.
    float fill = 1;

    void Show(TeamEvents::ChestState state, int goalScore);
    TeamEvents::ChestState State() const { return state_; }

private:
    TeamEvents::ChestState state_ = TeamEvents::ChestState::InProgress;
};

/// Holds a `TeamChestMark`, whose button is named `name` for the driver.
View TeamChest(std::string name, Sprite closed, Sprite open, Action onTap, float size = 120);

}  // namespace dm
