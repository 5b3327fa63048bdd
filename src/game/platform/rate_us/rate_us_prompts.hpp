#pragma once

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

/// After a won level, asks for a rating every six levels until the player has given a good one: through the store's
/// own review until that has worked once, and otherwise through the rate-us panel.
class Qor_ShowRatingAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    /// A review that succeeds ends the start sequence.
    Routine LaunchReview();
};

/// The home scene's way to the rate-us panel. It also darkens the foot of the street, from a later level on.
class Qor_LevelScenePanelsChecker : public Component {
public:
    static inline Ref<Qor_LevelScenePanelsChecker> instance;

    Ref<Node> darkness;

    void OpenRateUsPanel(Action onClose = {});
    /// Opens the panel if a rating is due.
    void StartChecks();
    /// The same, once no tutorial has run for a second.
    Routine WaitForOtherThings();

    void Awake() override { instance = this; }
    void Start() override;
};

}  // namespace dm
