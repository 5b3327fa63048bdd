#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "game/home/map/welcome_back.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;

/// The order of work when the home scene opens: music, a launcher shortcut or the welcome-back reward, and then the
/// start sequence. It also owns the way out of the game.
class Qor_LevelSceneController : public Component {
public:
    static inline Ref<Qor_LevelSceneController> instance;

    explicit Qor_LevelSceneController(WelcomeBack welcome) : welcome_(std::move(welcome)) {}

    Ref<Qor_PopOnOffHelper> ExitPanel;
    /// The older welcome panel, whose place the reward chest has taken.
    Ref<Node> welcomePanelParent;
    Ref<Image> blackBG;
    Ref<Text> amountText;

    static void UpdateTopUICoinInfo();
    /// A launcher shortcut's command, or else the welcome-back check. At a launch the start scene calls it.
    void StartLevelSceneCollection();
    Routine ReturnFromLevel();
    void WelcomeRewardCheck();
    /// Pays the tier that was chosen last, or the first if none has been.
    void PlayWelcomeRewardAnimation();
    /// Puts the older panel away. It pays nothing.
    void WelcomeRewardCollcet();
    /// Plays the start sequence's steps that want to.
    void StartCollection();

    void OpenCloseExitPanel(bool open);
    void OpenCloseNoInternetPanel(bool open);
    void ExitGame();

    void Awake() override;
    void Start() override;

private:
    Routine WelcomeReward();

    WelcomeBack welcome_;
    std::optional<WelcomeBack::Tier> chosenTier_;
    bool isLevelCompleteAd = false;
};

}  // namespace dm
