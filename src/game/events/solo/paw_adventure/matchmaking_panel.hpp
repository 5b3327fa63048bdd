#pragma once

#include <vector>

#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

class Image;
class Particles;
class Text;

/// Gathers the field, for show: the match has started already.
class Qor_PawAdventureMatchmakingPanelUI : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    /// Darkens the home page behind.
    Ref<Image> bgImage;
    /// The decorations, and last the player's figure.
    std::vector<Ref<Node>> scaleUpAnimationObjects;
    /// The other racers. The second and third waves come together, after the first.
    std::vector<Ref<Node>> firstAnimationQueue, secondAnimationQueue, thirdAnimationQueue;
    Ref<Text> playersCountText;
    Ref<Particles> matchMakeParticle;
    Ref<Node> tapToContinueObject;

    void ShowMatchmakingAnimation();
    void OnButtonClick_TapToContinue();
    /// For testers: plays it again a second later, for show.
    void Tst_Animation() {
        Invoke(1, [this] { ShowMatchmakingAnimation(); });
    }

private:
    Tween OnPlayFindingAnimation();
    Tween OnPlayTapToContinueButtonAnimation();
    void ShowCount(float found);
};

}  // namespace dm
