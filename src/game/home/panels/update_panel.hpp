#pragma once

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;

/// Invites the player to update the game, or pays the reward for having done so.
class Qor_UpdatePanel : public Component {
public:
    static inline Ref<Qor_UpdatePanel> instance;

    Ref<Qor_PopOnOffHelper> detetor;
    Ref<Text> infoTxt, buttonTxt;
    Rewards rewardData;

    /// `endCall` runs after the reward's chest, and not when the panel is merely closed.
    void OpenPanel(bool claim, Action endCall = {});
    void OnClickUpdateBtn();
    void ClosePanel();

    void Awake() override { instance = this; }

private:
    void GiveReward();
    /// Once the chest has closed. A continuation that fails is dropped.
    void OnRewardCollected();

    Action animationEndCall;
    bool isUpdateClaimPanel = false, clickedOnClaimBtn = false;
};

}  // namespace dm
