#pragma once

#include <algorithm>

#include "game/ui/scrolling/scroll_grid.hpp"

namespace dm {

class Image;
class Particles;
class Text;

/// A level of the list, or, as 0, the note that more are coming.
struct LevelListData : ScrollData {
    explicit LevelListData(int level) : level(level) {}
    int level;
};

/// One cell of the level list. It is reused for other levels as the list scrolls.
class Qor_AreaSelectionLevelEntry : public ScrollItem {
public:
    static constexpr float UnlockEffectDuration = 0.55f;

    Ref<Node> levelButton, comingSoon, lockPart, selectedMarker, doneMark, watchAdButtonRoot;
    Ref<Text> levelText;
    Ref<Image> thumbIcon;
    /// The opened padlock that the unlock shows for a moment.
    Ref<Image> lockAnimation;
    Ref<Particles> clickPlayParticle;

    int LevelNumber() const { return level_; }
    /// Takes a `LevelListData`, and shows it against the current level.
    void UpdateData(const ScrollEntry& entry) override;
    /// `currentLevel` is the next to be won; the one after it can be unlocked by an ad.
    void Configure(int level, int currentLevel);
    void ShowComingSoon();
    void PlayClickParticle();
    /// The tap's sparkle, from its start until its last spark has gone; 0 without one.
    float GetClickParticleDuration() const;
    void PlayUnlockEffect();
    float GetUnlockEffectDuration() const { return std::max(GetClickParticleDuration(), UnlockEffectDuration); }

private:
    int level_ = 0;
};

}  // namespace dm
