#pragma once

#include <vector>

#include "engine/view.hpp"

namespace dm {

class Button;
class Image;
class Qor_PopOnOffHelper;

/// A pile of reward boxes, of which the top one can be claimed. It only shows: a claim grants nothing.
class Qor_SaleOfferMenuScript : public Component {
public:
    struct TotalBox {
        Ref<Image> Box, LockButton;
        Ref<Button> ClaimButton;
    };
    struct RewardClass {
        std::vector<Ref<Node>> RewardImage;
    };

    Ref<Qor_PopOnOffHelper> genericPopup;
    /// From the top of the pile down.
    std::vector<TotalBox> gameObjectList;
    /// The round that a claimed box makes. The pile lies on the last.
    std::vector<Ref<Node>> Pos;
    Ref<Node> RewardPos;
    std::vector<RewardClass> TotalReward;

    void ShowMenu();
    void Close();
    void ClaimWithRewardAnimation(int number);

private:
    void OpenPopUp();
    Routine Claim(RewardClass rewards);

    RoutineHandle claim_;
};

}  // namespace dm
