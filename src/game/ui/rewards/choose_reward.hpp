#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_PopOnOffHelper;
namespace kit {
class RewardSlot;
}

/// Offers two rewards, of which the player takes one.
class Qor_ChooseRewardController : public Component {
public:
    static inline Ref<Qor_ChooseRewardController> instance;

    Ref<Qor_PopOnOffHelper> choosePanelDetetor;
    std::array<Ref<kit::RewardSlot>, 2> myAvalibleRewardItems;
    /// The flying copy of the chosen reward.
    Ref<kit::RewardSlot> JumpImage;

    void SetMyRewardOptions(const RewardDataType& firstReward, const RewardDataType& secondReward);
    /// `onChosen` is given 0 or 1 when the reward has landed.
    void OpenChooseRewardPanel(std::function<void(int)> onChosen);
    void CloseRewardPanel();
    void ChooseBtnClicked(bool isClickedFirstBtn);

    void Awake() override { instance = this; }

private:
    Routine FlyToBar(int index);
    void OnItemCollect(int index);

    std::array<RewardDataType, 2> offered_;
    std::function<void(int)> endAction;
    bool isChoosenReward = false;
};

}  // namespace dm
