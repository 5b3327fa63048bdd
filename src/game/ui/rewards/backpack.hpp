#pragma once

#include <string>
#include <vector>

#include "base/event.hpp"
#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Animator;
class Image;
class Particles;
class Qor_PopOnOffHelper;
class Text;
class Tween;
namespace kit {
class RewardSlot;
}

struct Qor_BackPackItemScriptable {
    RewardTypes itemType = RewardTypes::None;
    /// Terms.
    std::string itemName, itemDetail;
    DM_RECORD(itemType, itemName, itemDetail);
};

/// A booster and how many of it there are; a tap turns it over to its description.
class Qor_BackPackCard : public Component {
public:
    Ref<Node> MainBoosterCard, InfoBoostercard;

    void OnInfoClick() { Flip(*MainBoosterCard, *InfoBoostercard); }
    void OnInfoCardClick() { Flip(*InfoBoostercard, *MainBoosterCard); }

    void OnEnable() override;

private:
    void Flip(Node& closing, Node& opening);
};

/// A booster's picture with its "+amount", which jumps into the bag with a sparkle as it sets off, and then goes.
class Qor_BackPackItemMover : public Component {
public:
    Ref<kit::RewardSlot> moveHolder;
    Ref<Particles> itemSpawnPs;

    /// `start` is in the world.
    void SetData(const RewardDataType& reward, Vec2 start);
    /// It waits hidden for a moment, so that it sets off as one of a row; `end` is in the world.
    Tween JumpToPosition(Vec2 end, float jumpStartScale, float jumpEndScale);

private:
    void OnJumpStart(float scale);
    void OnJumpEnd();
};

/// The bag of boosters: a panel that lists them, and the landing place of booster rewards. It lasts for the whole run.
class Qor_BoosterBackPack : public Component {
public:
    static constexpr auto backPackIn = "BagPack_In", backPackOut = "BagPack_Out", backPackJump = "Bag_Jump";

    struct FlyIn {
        /// In the world.
        Vec2 start;
        float startSize = 1, endSize = 1;
        bool showBlackBG = false;
        /// When the last has landed, and when the bag has gone. `Guard` them: the bag outlasts every scene.
        Action EndCallBack, allRewardCollectionEnd;
    };

    static inline Ref<Qor_BoosterBackPack> instance;
    /// For the inbox: true when a grant begins, false when it has ended.
    static inline Event<bool> collectAnimationChanged;

    Ref<Qor_PopOnOffHelper> panelDetetor;
    Ref<Image> blackBG;
    /// Holds the flying pictures.
    Ref<Node> itemMover;
    /// Where the bag stands once it is in.
    Ref<Node> BackPack;
    Ref<Animator> backPackAnimation;
    Ref<Particles> backPackCollect;

    void OpenPanel(Action closeAction = {});
    void ClosePanel();
    bool IsPanelOpen() const;

    /// Shows the rewards jumping into the bag; it does not store them.
    Routine PlayRewardCollectAnimation(Rewards rewards, FlyIn flyIn);
    /// Shows rewards already stored: each lot of coins as a burst and all the boosters in one fly-in.
    void PlayRewardCollectAnimation_New(Action endAction, Rewards rewards, Node& rewardImage);
    /// The bag's catch.
    void PlayItemCollectAnimation();

    void Awake() override;

private:
    Routine RunFlyIn(Rewards rewards, FlyIn flyIn);
    Routine ShowGrant(Action endAction, Rewards rewards, Ref<Node> rewardImage);
    Tween JumpToPosition(const RewardDataType& reward, const FlyIn& flyIn);
    void BlackBGShow(bool status);

    Action panelCloseAction;
};

}  // namespace dm
