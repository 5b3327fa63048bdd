#pragma once

#include <filesystem>

#include "engine/scene/component.hpp"

namespace dm {

class Text;

/// Holds the streak while a level is played. The stored one is 0 meanwhile, so only a win brings it back.
class WinStreakStake : public Component {
public:
    void Start() override { OnLevelStart(); }

private:
    void OnLevelStart();
    void AddWinStreak();

    int OnLevelStartWinStreak = 0;
};

/// Shows a long streak on the home page, and lets the player share it.
class Qor_WinStreakController : public Component {
public:
    static inline Ref<Qor_WinStreakController> instance;

    Ref<Node> topBox, panelDetetor;
    Ref<Text> winStreakText;

    static int GetWinStreak();

    void DecideView();
    void TogglePanel();
    void ClickedOnShareBtn();
    void TakeAScreenShotAndShare();

    void Awake() override { instance = this; }
    void Start() override { DecideView(); }

private:
    Routine Share(std::filesystem::path file);
};

}  // namespace dm
