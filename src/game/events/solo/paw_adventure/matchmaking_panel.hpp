#pragma once

#include <vector>

#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Particles;
class Text;

/// Gathers the field, for show: the match has started already.
class Qor_PawAdventureMatchmakingPanelUI : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    /// The decorations, and last the player's figure.
    std::vector<Ref<Node>> scaleUpAnimationObjects;
    /// The other racers. The second and third waves come together, after the first.
    std::vector<Ref<Node>> firstAnimationQueue, secondAnimationQueue, thirdAnimationQueue;
    Ref<Text> playersCountText;
    Ref<Particles> matchMakeParticle;
    Ref<Node> tapToContinueObject;

    void ShowMatchmakingAnimation();
    void OnButtonClick_TapToContinue();

private:
    Tween OnPlayFindingAnimation();
    void ShowCount(float found);
};

}  // namespace dm
