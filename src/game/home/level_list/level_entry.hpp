#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Particles;
class Text;

/// One cell of the level list. It is reused for other levels as the list scrolls.
class Qor_AreaSelectionLevelEntry : public Component {
public:
    static constexpr float UnlockEffectDuration = 0.55f;

    Ref<Node> levelButton, comingSoon, lockPart, selectedMarker, doneMark, watchAdButtonRoot;
    Ref<Text> levelText;
    Ref<Image> thumbIcon;
    Ref<Particles> clickPlayParticle;

    int LevelNumber() const { return level_; }
    /// `currentLevel` is the next to be won; the one after it can be unlocked by an ad.
    void Configure(int level, int currentLevel);
    void ShowComingSoon();
    void PlayClickParticle();
    void PlayUnlockEffect();

private:
    int level_ = 0;
};

}  // namespace dm
