#pragma once

#include <map>
#include <string>

#include "base/enum_names.hpp"
#include "base/event.hpp"
#include "engine/view.hpp"

namespace dm {

class Animator;

DM_ENUM(MyScenes, None, Gameplay, LevelScene, Start);

/// Where each scene stands in the build. The scene controller's rules depend on these.
namespace SceneIndex {
constexpr int Initial = 0, Second = 1, Level = 2, Gameplay = 3;
/// The start flow again, after the player's data has been deleted.
constexpr int First = 4;
}  // namespace SceneIndex

/// Changes scenes behind a loading logo, and carries a few flags from one to the next. It lasts for the whole run.
class Qor_SceneController : public Component {
public:
    static inline Ref<Qor_SceneController> instance;

    static void Load(MyScenes scene);
    /// Empty for `None`.
    static std::string_view GetScene(MyScenes scene);
    static bool IsLoadingState() { return isCurrentlyLoading; }
    static void LoadStartFromOutSide() { isCurrentlyLoading = true; }
    static void LoadFinishFromOutSide() { isCurrentlyLoading = false; }
    static void RestartCurrentActiveScene();

    /// For the backend: time to start the cloud services.
    static inline Event<> cloudStartDue;
    /// For analytics.
    static inline Event<MyScenes> loadRequested;
    /// For the hearts: unlimited lives were found to be running.
    static inline Event<> unlimitedLivesRunning;
    /// Whether the in-house store was on the device when the controller woke.
    static inline bool IsTestDevice = false;

    /// The one being loaded, or the last that was.
    MyScenes LoadingScene = MyScenes::None;
    int teamModuleUnlockLevel = 19;
    bool startedLevelWithUnlimitedLife = false, isWonLastLevel = false, isLostLastLevel = false;
    float minloadingTimeForGameplay = 0.1f, minloadingTimeForOther = 0.1f;

    Ref<Node> CommonLoadingLogo, CommonLoadingLogo_BG, DynamicLoadingLogo, DynamicLoadingLogo_BG, HolderForAnim;
    /// By path. Each holds an `Animator` with a state of the template's own name.
    std::map<std::string, Template> hintTemplates;

    /// Checks the unlimited-lives countdown again, as after a cloud save has been loaded.
    void ReInit();
    void ShowLoadingForAreaLoad() { ShowCommonAnimation(); }
    void HideLoadingForArea();
    /// A duration of 0 leaves the logo up.
    Routine DoCommonLoadingAnimation(float autoHideLoadingDuration, float actionCall, Action OnComplete);

    void Awake() override;
    void Start() override { StartRoutine(StartUp()); }

private:
    Routine StartUp();
    Routine LoadLevelAsync(MyScenes scene);
    Routine RunUnlimitedLives();
    int ChooseHintAnimation(MyScenes scene);
    void ShowLogos(bool common, bool dynamic);
    void ShowCommonAnimation();
    void ShowDynamicAnimation();

    static inline bool isCurrentlyLoading = false;
    RoutineHandle unlimitedHeartTimeTimer;
};

}  // namespace dm
