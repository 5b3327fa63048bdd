#pragma once

#include <vector>

#include "base/math.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Text;

/// One coin of a burst: it grows in, waits, flies to the counter and hides.
class Qor_CoinMoveEffect : public Component {
public:
    Ref<Image> coinSprite;
    float fadeInTime = 0.3f, scaleTime = 0.3f, jumpDuration = 1, delayBeforeJump = 0.4f;

    /// A coin that is still on its way arrives at once, so that its burst does end.
    void StartAnimation(Vec2 spawnPosition, Vec2 goldTabPosition, Action animationEndTask, float scale);
};

/// Sends a pool of coins to a counter, whose label climbs as they land.
class Qor_CoinAnimationController : public Component {
public:
    struct Burst {
        int amount = 0;
        /// At most the pool's size; with none the burst ends at once.
        int coins = 0;
        Ref<Node> from;
        Vec2 to;
        float scale = 1;
        /// For each coin that lands.
        Action onLanded;
        /// Where the caller shows the true balance.
        Action finalTask;
    };

    static inline Ref<Qor_CoinAnimationController> instance;

    std::vector<Ref<Qor_CoinMoveEffect>> CoinGroup;
    /// Optional.
    Ref<Text> coinTab;
    Ref<Node> coinSpawnPosBase;
    float gapInSpawn = 0.1f;
    /// Half the width and height of the spawn area, in world units.
    float spreadX = 1, spready = 1;

    /// Uses every coin, whatever the amount.
    void MultipleCoinCollectAnimation(int amount, Action finalTask, Vec2 endPosition);
    void Play(Burst burst) { StartRoutine(CoinCollectAnimation(std::move(burst))); }
    void IncreseAnimationCount() { ++totalAnimationPlaying; }
    void DecreseAnimationCount() { --totalAnimationPlaying; }
    bool IsGoldAnimationPlaying() const { return totalAnimationPlaying > 0; }

    void Awake() override;

private:
    Routine CoinCollectAnimation(Burst burst);
    void CountUp(int share) const;

    int totalAnimationPlaying = 0;
};

}  // namespace dm
