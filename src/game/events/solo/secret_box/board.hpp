#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Particles;
namespace kit {
class RewardSlot;
}

/// A kind of reward and how much of it has been won.
class Qor_BoardItem : public Component {
public:
    Ref<kit::RewardSlot> slot;
    Ref<Node> WrongImage;
    RewardDataType rewardData;

    void SetBoardItemData(const RewardDataType& reward);
    void AddIntoThisReward(int amount) { rewardData.Amount += amount; }
    void UpdateRewardText();
    /// Greys it and crosses it out, or restores it.
    void ChangeMyState(bool isCancled);
    void MyMoveTween(Vec2 place);
};

/// Two rows of ready-made slots, of which the first so many are shown.
struct SlotRows {
    static constexpr int maxItemInRow = 4;

    std::vector<Ref<Node>> rows, slots;

    void Show(int count) const;
};

/// What this game has won so far, an item for each kind.
class Qor_ItemBoardController : public Component {
public:
    SlotRows layout;
    Template boardItemPrefab;
    Ref<Node> boardItemParent;
    Ref<Particles> collectParticale;

    void InitBoard() { layout.Show(0); }
    /// Adds the reward at once, and gives the place to fly to. It shows when `LastItemCollected` is called.
    Vec2 GetRewardJumpPosition(const RewardDataType& giftReward);
    void LastItemCollected();
    void ChangeColorOfImage(bool toGray);
    /// In the order in which the kinds were first won.
    Rewards GetMyAllRewards() const;

private:
    Vec2 GetPositionForIndex(size_t index) const { return layout.slots.at(index)->Position(); }
    Ref<Qor_BoardItem> AddItem(RewardTypes kind);

    std::vector<Ref<Qor_BoardItem>> boardItemList;
    Ref<Qor_BoardItem> lastCollectedItem;
};

/// Shows a list of rewards. Each of its slots holds a `Qor_BoardItem`.
class Qor_RewardItemDisplayer : public Component {
public:
    SlotRows layout;

    void SetRewardData(const Rewards& myReward, bool cancleState);
};

/// A reward in flight. Its node holds a `kit::RewardSlot`.
class Qor_MoveItemInfo : public Component {
public:
    Action EndAction;

    void SetMyData(const RewardDataType& reward, Vec2 imageStartPos);
    /// It then bobs there.
    Tween MoveImageToCenter();
    /// Pulses the counter that it has landed on.
    void JumpEndAction();

private:
    RewardDataType myData;
};

}  // namespace dm
