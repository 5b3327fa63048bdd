#pragma once

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

/// Asks the store once a run whether there is a newer version, on Android.
class Qor_UpdateChecker : public Component {
public:
    static inline Ref<Qor_UpdateChecker> Instance;

    /// The game's own panel, rather than the store's blocking update.
    bool showNormalUpdatePanel = true;
    bool isUpdateAvalible = false;
    int levelsWinsAfterOpen = 0;

    void CheckIfUpdateAvalible() { StartRoutine(CheckForUpdate()); }
    /// The panel belongs to the home scene, so it opens when the player is there.
    void DisplayPanel(bool isUpdateClaimPanel, Action closeAction);
    void TestShowUpdatePanel();
    void UserWonLevel() { ++levelsWinsAfterOpen; }

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine CheckForUpdate();
    Routine OpenPanelAtHome(bool isUpdateClaimPanel, Action closeAction);
};

/// Reminds the player of a waiting update once they have won a few levels in this run.
class Qor_UpdateForcePopup : public BaseLevelSceneStartAnimation {
public:
    static constexpr int allowLevel = 2;

    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;
};

}  // namespace dm
