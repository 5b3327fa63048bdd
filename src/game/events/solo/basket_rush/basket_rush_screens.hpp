#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;
struct Qor_BasketRushEventEndData;
namespace kit {
class Progress;
}

/// One chest of the row.
struct Qor_BasketRushChestUIViewData {
    Ref<Image> picture;
    Ref<Node> chestOpenedParent, chestCurrentParent;
};

/// The event's screen. Asked to show, it first opens every chest that has been earned.
class Qor_BasketRushEventUIView : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    std::vector<Qor_BasketRushChestUIViewData> santasFortuneChestUIViews;
    Ref<Image> currentChest;
    Ref<kit::Progress> progress;

    void ShowAndCheckForRewardAnimation();
    void CloseCurrentPanel();
    void OnButtonClick_ChestInfo(int index);
    void OnButtonClick_CurrentChestReward();

private:
    void SetView();
    Routine BalloonTransferAndRewardClaimAnimation();
    void OnChestClaimAnimationOver();

    bool isCollectEffect = false;
};

/// Welcomes the player, once a participation.
class Qor_BasketRushEventUnlockUIView : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Text> btnText;
    Ref<Qor_BasketRushEventUIView> eventView;

    void ShowView();
    void OnButtonClick_OK();
    void CloseMenuWithoutActionButton();
};

/// Tells how many chests were opened.
class Qor_BasketRushEventEndPanel : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Text> santasFortuneClaimedChestCountText;

    void ShowView(const Qor_BasketRushEventEndData& data);
    void CloseView();
};

}  // namespace dm
