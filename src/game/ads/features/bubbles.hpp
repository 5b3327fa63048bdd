#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// Drifts across a level from right to left. A tap offers an ad for the reward that it carries.
class Qor_AdBubble : public Component {
public:
    /// Hundreds of canvas units a second, hundreds of units, and radians a second.
    float speed = 2.4f, amplitude = 0.8f, frequency = 2;
    RewardDataType ItemAmountPair;

    /// For what covers a level without being a listed popup: false as it opens, true as it closes.
    static void Raise_OnPanelAtivate(bool uncovered);

    void OnTap();

    void Start() override;
    void Update() override;

private:
    Routine WatchAds();
    float HalfWidth() const;

    bool isStopped = false;
    double nextClick = 0;
};

/// Sends a bubble across the level now and then, while an ad is ready and nothing covers the boards. It lives in the
/// gameplay scene, on the node that the bubbles float in.
class Qor_BubbleAdController : public Component {
public:
    static inline Ref<Qor_BubbleAdController> Instance;

    std::vector<Template> adBubbles;
    bool IsPanelOn = false;

    bool IsCovered() const;
    void ShowAdBubble();

    void Awake() override { Instance = this; }
    void Start() override;
    /// The count starts over after a pause that fell within the rest between bubbles.
    void OnApplicationPause(bool paused) override;

private:
    Routine SpawnLoop();
    void OnLevelLose();

    Ref<Node> lastGeneratedbubble;
    int count = 0;
};

}  // namespace dm
