#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/game_session.hpp"

namespace dm {

class Particles;
class Text;

class LevelModeButton : public Component {
public:
    PlayareaMode mode = PlayareaMode::NormalMode;
    Ref<Node> highlighter;
    /// The first bursts on selection, and the second follows it for as long as the selection lasts.
    Ref<Particles> SelectionParticles, ContinueParticles;

    void SetSelected(bool isSelected);
    /// How long the selection burst lasts; none for one that loops.
    float GetSelectionWaitTime() const;

private:
    Routine PlayContinueParticlesAfterSelection();

    RoutineHandle _continueParticlesRoutine;
};

/// The play button's label: the level that was set, or else the one after the last that was won.
class Qor_MyLevelButton : public Component {
public:
    Ref<Text> LevelText;
    /// Optional: the share of the known players who have passed the level, while there are some to count.
    Ref<Node> winShare;

    void SetLevelNumber(int level);
    void ClearLevelNumber();
    void RefreshLevelText();

    void OnEnable() override;
    void OnDisable() override;

private:
    int _levelNumber = -1;
};

/// The home page's play button, which starts the next level in the chosen mode.
class LevelEnterButton : public Component {
public:
    Ref<Qor_MyLevelButton> levelButton;
    Ref<Text> modeInfoText;
    std::vector<Ref<LevelModeButton>> modeButtons;

    /// The one after the last that was won; the last level when all are.
    static int GetCurrentLevel();
    static const char* GetModeLabel(PlayareaMode mode);
    /// Starts any level in the chosen mode.
    static void StartLevel(int level);

    void SelectMode(PlayareaMode mode);
    void StartPlayArea() { StartLevel(GetCurrentLevel()); }
    void RefreshUI();

    void OnEnable() override { SelectMode(Qor_GameSession::SelectedLevelMode); }
};

}  // namespace dm
