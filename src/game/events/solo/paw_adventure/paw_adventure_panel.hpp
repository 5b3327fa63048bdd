#pragma once

#include <optional>
#include <vector>

#include "game/events/solo/paw_adventure/paw_adventure.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Qor_BaseHintUIView;
class Qor_PawAdventureMainPopupUI;
class Qor_PawAdventureMatchmakingPanelUI;
class Qor_PawAdventureResultPanelUI;
class Qor_PopOnOffHelper;
class Qor_UITutorial_PawAdventure;
class Text;

/// Shown before a match, and between runs.
class Qor_PawAdventureInfoPopUpUI : public Component {
public:
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> eventStartText, eventOverText;

    void ShowPanel(bool canPlay);
    void HidePanel();
    void OnButtonClick_Play();
};

/// The hub of the event's screens in the home scene. It also keeps the event's button, card and notice up to date.
class Qor_PawAdventureController : public Component {
public:
    static inline Ref<Qor_PawAdventureController> Instance;

    Ref<Qor_PawAdventureInfoPopUpUI> infoPopup;
    Ref<Qor_PawAdventureMatchmakingPanelUI> matchmaking;
    Ref<Qor_PawAdventureMainPopupUI> mainPopup;
    Ref<Qor_PawAdventureResultPanelUI> result;
    Ref<Qor_UITutorial_PawAdventure> frozenQuestTutorial;
    Ref<Qor_BaseHintUIView> HintUIView;
    std::vector<Ref<Text>> Timers;
    /// The home button, and the padlock on the card.
    Ref<Node> UnlockedButton, LockedButton;

    /// A tap on the button or the card: opens the event, or says why not.
    void UnlockedBtnClick();
    /// Opens the screen that fits the event's state.
    void OnButtonClick_Play();
    void OnCheckForNewMatchmaking();
    void OnMainLevelPanelVisited();
    void CheckEventIsActive();
    bool IsFrozenQuestPanelsOn() const;
    /// The match's time left while it runs, else that of the run's window while it lasts, as a clock.
    static std::string TimerString(const Qor_PawAdventureEvent& race);

    void Awake() override { Instance = this; }
    void Start() override;

private:
    void SetStatus();

    std::optional<FrozenQuestEventState> announced_;
};

/// The step of the start sequence that offers a match, or shows how the last level went.
class Qor_PawAdventureAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    Routine WaitForAnimationOver();
};

}  // namespace dm
