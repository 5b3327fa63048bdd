#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Animator;
class Qor_ProfilePictureController;
class Text;
namespace kit {
class Progress;
}  // namespace kit

/// Both sides of a running duel, on a panel that slides up from below the level's win screen.
class Qor_MeowBattleLevelSidePanel : public Component {
public:
    static inline Ref<Qor_MeowBattleLevelSidePanel> instance;

    bool isPanelOn = false;
    Ref<Node> Panel;
    Ref<kit::Progress> scoreSlider;
    Ref<Qor_ProfilePictureController> CurrentProfilePic, OpponentProfilePic;
    Ref<Text> CurrentScore, OpponentScore, CurrentName, OpponentName;

    /// True when the panel must stay out.
    bool CheckConditions() const;
    bool CanOpenPopUp() const { return !isPanelOn && !CheckConditions(); }
    void OpenLevelPanel();
    void CloseLevelPanel();
    void Init();
    void UpdateScore();
    void SetSlider(int currentScore, int oppponentScore);

    void Awake() override { instance = this; }
    /// It comes with the win screen, and shows the point just won once the win has been counted.
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween slide_, balance_;
};

/// Shows both sides and their points as a level starts while a duel runs. Its animation calls back as it arrives and
/// as it ends.
class Qor_MeowBattle_GamePlayStartPanel : public Component {
public:
    static inline Ref<Qor_MeowBattle_GamePlayStartPanel> instance;
    static constexpr auto LevelStartAnimation = "LevelStartAnimation";

    Ref<Node> mainPanel;
    Ref<Qor_ProfilePictureController> CurrentFbProfile, OpponentFbProfile;
    Ref<Text> CurrentName, OpponentName, CurrentScore, OpponentScore;
    Ref<Animator> animator;
    Action actionToCallOnFinish;

    void OpenIfRunning();
    void OpenPopUp(Action onFinish);
    void SetInfo();
    /// The rest of the intro plays at double speed: after a tap, or once both sides have arrived.
    void Click();
    void GamePlayStartAnim_Complete() { Click(); }
    void GamePlayEndAnim_Complete();

    void Awake() override { instance = this; }
    void Start() override { OpenIfRunning(); }
    void OnDisable() override;

private:
    Routine Opening(Action onFinish);
    void CallActionToCallOnFinish();
};

}  // namespace dm
