#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

class Animator;
class Button;
class Image;
class Qor_DazirPassInfoPopUpReward;
class Qor_WarpTextEffect;
class Text;

/// The full-screen reward: a chest drops, the rewards pop out, and a tap sends them into the backpack.
class Qor_RewardChestClaimUI : public Component {
public:
    static constexpr int MostRewardsShown = 8;

    /// For the ads: the player asks to triple the rewards. Call the action once the ad has paid.
    static inline Event<Action> rewardedAdWanted;

    Ref<Animator> santaFortuneChestAnimator, backPackAnimation;
    /// The chest's clips as it comes and as it goes.
    std::string chestDropAnimationId = "ChestDrop", chestRemoveAnimationId = "ChestRemove";
    Ref<Image> bgImage, closedChest, openChest;
    Ref<Node> chestParentTransform, EndPosition;
    std::vector<Ref<Qor_DazirPassInfoPopUpReward>> seasonPassInfoPopUpRewards;
    Ref<Button> tapToClaimButton, watchAdButton;
    Ref<Text> header;
    /// Bends the header, which changes with each chest; may be none.
    Ref<Qor_WarpTextEffect> headerArch;

    /// Credits the rewards within this call, so store the claim in the same frame. A chest that is asked for while
    /// another shows waits its turn. `headerText` is a term.
    void PlayRewardChestAnimation(RewardChestType rewardChestType, Rewards giveRewards, std::string headerText,
        Action actionToCallOnAnimationOver, bool isVisibleWatchAd);
    /// For a feature that has just shown an ad of its own.
    static void SetCanStopAdForOneClose();

    /// The drop clip's cue as the lid opens: the rewards pop out, and from then on a tap claims them.
    void OnPlayRewardsEnableAndJumpAnimation();
    void OnCloseButtonClick();
    void WatchAds();

    /// While it shows, the back key waits: the chest asks for a tap, and the popup that it covers stays.
    void Awake() override;
    void OnDisable() override;

private:
    struct Chest {
        RewardChestType type;
        Rewards giveRewards;
        std::string headerText;
        Action actionToCallOnAnimationOver;
        bool isVisibleWatchAd;
    };

    void Open();
    void ShowRewards();
    void GiveAdWatchReward(Rewards rewards, int chestNumber);
    Routine PopOut();
    Routine Claim();
    /// Reward `index` has reached the backpack.
    void GiftEndCallBack(int index);
    void OnAnimationOver();
    int ShownCount() const;

    /// The first is on screen.
    std::deque<Chest> chests_;
    int chestNumber_ = 0, lastTripledChest_ = 0;
    RoutineHandle popOut_;
};

}  // namespace dm
