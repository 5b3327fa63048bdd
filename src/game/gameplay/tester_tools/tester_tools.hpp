#pragma once

#include "engine/view.hpp"

namespace dm {

class Button;
class Playarea;
class Text;

/// Ends the level at once, won or failed, for testers.
class Qor_TestGameResultButtons : public Component {
public:
    Ref<Button> winButton, failedButton;

    /// Wins the level, which shows the win popup.
    void OnWinButtonClicked();
    /// Shows the failure of the level's mode.
    void OnFailedButtonClicked();

    void Awake() override;
    void OnDestroy() override;
};

/// Plays by itself for testers: while it runs it finds one difference every `collectDelay` seconds.
class Qor_CollectObjectAutoPlayController : public Component {
public:
    static constexpr auto autoPlayStartLabel = "Auto", autoPlayStopLabel = "Stop";

    Ref<Button> autoPlayButton;
    Ref<Text> autoPlayButtonText;
    Ref<Playarea> playarea;
    float collectDelay = 0.25f;

    bool IsRunning() const { return autoPlayRequested; }
    void OnAutoPlayButtonClicked();
    /// Says whether it is on after the call.
    bool ToggleAutoPlay();
    void StartAutoPlay();
    void StopAutoPlay();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine AutoPlay();
    void ShowLabel(bool running);
    /// Taps the first difference that a tap would find, while play is open.
    void CollectNext();

    bool autoPlayRequested = false;
    RoutineHandle autoPlayRoutine;
};

}  // namespace dm
