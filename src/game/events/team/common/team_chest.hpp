#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Animator;
class Image;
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
    static constexpr auto DefaultState = "Default";

    Ref<Node> closedChestParent, openedChestParent, claimObjectParent, claimedObjectParent;
    /// The team's stars or score that reach the chest.
    Ref<Text> goal;
    Ref<Animator> claimGiftBoxAnimator;
    /// Played while the chest may be claimed.
    std::string claimAnimationName = "GiftBouncing";
    /// What the opened chest wears once claimed.
    Material claimedMaterial;
    /// The goal shows only while the chest is out of reach.
    bool goalOnlyInProgress = false;

    /// Every mark hidden, the chest at rest.
    void ResetUI();
    void OnSetOnProgressState();
    void OnSetClaimState();
    void OnSetClaimedState();
    void Show(TeamEvents::ChestState state);
    void SetTargetScore(int score);
    TeamEvents::ChestState State() const { return state_; }

private:
    TeamEvents::ChestState state_ = TeamEvents::ChestState::InProgress;
};

/// Holds a `TeamChestMark`, whose button is named `name` for the driver.
View TeamChest(std::string name, Sprite closed, Sprite open, Action onTap, float size = 120);

}  // namespace dm
