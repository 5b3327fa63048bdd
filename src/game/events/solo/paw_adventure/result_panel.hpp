#pragma once

#include <vector>

#include "game/core/rewards.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Image;
class Particles;
class Text;

/// Celebrates a won match. The prize is paid as the run finishes, so this only shows it.
class Qor_PawAdventureResultPanelUI : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    /// Darkens the home page behind.
    Ref<Image> bgImage;
    /// The decorations, and last the player's figure.
    std::vector<Ref<Node>> scaleUpAnimationObjects;
    std::vector<Ref<Node>> botsPlayersProfiles;
    Ref<Text> sharingTextObj, coinsTextUI;
    Ref<Node> rewardParent, tapToContinueObject;
    Ref<Particles> confetti;

    void ShowEventWinAnimation();
    void OnButtonClick_TapToContinue();
    /// For testers: plays it again a second later, for show.
    void Tst_Animation() {
        Invoke(1, [this] { ShowEventWinAnimation(); });
    }

private:
    void SetUI();

    RewardDataType eventReward;
};

}  // namespace dm
