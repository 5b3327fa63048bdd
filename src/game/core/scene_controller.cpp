/*
 * Moves the game between scenes and watches the unlimited-lives timer. Load hands over to
 * LoadLevelAsync, which stops the music, puts up a logo, loads in the background and takes the
 * logo down again; without an instance, Load asks for the scene directly and shows no logo. The
 * static loading flag spans both routes, and code outside can set it too. Separately, Start waits
 * for trusted time when online and then begins the countdown.
 */
#include "game/core/scene_controller.hpp"

#include "base/random.hpp"
#include "base/run_end.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/waits.hpp"

namespace dm {
namespace {

/// By the level reached; later levels draw one of the first six.
constexpr std::array HintPaths = {"loadingHints/singlebombhint", "loadingHints/singlebombhint",
    "loadingHints/spiralhint", "loadingHints/doublebomb", "loadingHints/doubleRocket", "loadingHints/doubleRocket",
    "loadingHints/bombPlusRocketHint"};

void StopMusic() {
    if (Qor_AudioController::instance) Qor_AudioController::instance->StopSong();
}

/// A load that the run never finished holds up none of the next run's taps.
const bool forgets = RunEnd::Forget(Qor_SceneController::LoadFinishFromOutSide);

}  // namespace

void Qor_SceneController::Awake() {
    instance = this;
    Input::Get().multiTouchEnabled = false;
    IsTestDevice = Qor_CheckForTestDevice::ISTestDevice();
}

Routine Qor_SceneController::StartUp() {
    if (!Qor_InternetConnection::IsInternetOff()) {
        co_await Seconds(0.5f);
        cloudStartDue();
        // The countdown compares a stored end with the game clock, so the wait for server time
        // comes before ReInit. Offline, it starts at once.
        co_await Qor_GameUtilities::WaitForTrustedTime();
    }
    ReInit();
}

void Qor_SceneController::ReInit() {
    // The stored handle lets a repeated call replace the countdown under way, so two do not run
    // side by side.
    RestartRoutine(unlimitedHeartTimeTimer, RunUnlimitedLives());
}

// Raises the event only if the timer is running at the start, then looks once per real second and
// deletes the key when time is up. After that, a newly set timer is not watched until ReInit is
// called again.
Routine Qor_SceneController::RunUnlimitedLives() {
    const auto isRunning = [] { return Qor_MyDB::IsUnlimitedTimeActive(Qor_DBKeys::UnlimitedPlayTimeTimer); };
    if (isRunning()) unlimitedLivesRunning();
    while (isRunning()) co_await RealSeconds(1);
    SPrefs::DeleteKey(Qor_DBKeys::UnlimitedPlayTimeTimer);
}

std::string_view Qor_SceneController::GetScene(MyScenes scene) {
    // Indexed by the value of MyScenes, so the names must keep the order of its enumerators: Start
    // is 3 and gives "InitialScene". A new enumerator needs a name at its place.
    constexpr std::string_view Names[] = {"", "Gameplay", "LevelScene", "InitialScene"};
    return Names[static_cast<int>(scene)];
}

void Qor_SceneController::RestartCurrentActiveScene() {
    Scenes::Get().Load(Scenes::Get().ActiveName());
}

void Qor_SceneController::Load(MyScenes scene) {
    // This route raises no loadRequested event, and None only stops the music.
    if (!instance) {
        isCurrentlyLoading = true;
        Attempt(Format("SceneController.Load({0}) AudioController Error:  => ", NameOf(scene)), StopMusic);
        if (scene != MyScenes::None)
            Attempt("SceneController.Load: ", [scene] { Scenes::Get().Load(GetScene(scene)); });
        isCurrentlyLoading = false;
        return;
    }
    instance->StartRoutine(instance->LoadLevelAsync(scene));
    loadRequested(scene);
}

Routine Qor_SceneController::LoadLevelAsync(MyScenes scene) {
    StopMusic();
    // From the Second scene the target is Level whatever was asked for, and no logo comes up
    // because ChooseHintAnimation is not called. LoadingScene still records the scene requested.
    const int buildIndex =
        Scenes::Get().ActiveIndex() == SceneIndex::Second ? SceneIndex::Level : ChooseHintAnimation(scene);
    LoadingScene = scene;
    co_await RealSeconds(scene == MyScenes::Gameplay ? minloadingTimeForGameplay : minloadingTimeForOther);

    isCurrentlyLoading = true;
    const auto gamelevel = Scenes::Get().LoadAsync(buildIndex);
    Qor_DebugFile::DebugNormalMsg("Loading Scene Start");
    while (!gamelevel->isDone) co_await RealSeconds(0.1f);
    Qor_DebugFile::DebugNormalMsg("Loading Scene Finished");

    co_await NextFrame();
    // The second test covers the way out of the Second scene, where Level is loaded although
    // another scene may have been requested.
    if (scene == MyScenes::LevelScene || buildIndex == SceneIndex::Level) co_await RealSeconds(0.1f);
    ShowLogos(false, false);
    isCurrentlyLoading = false;
}

// Shows the fitting logo as well as returning the build index, so call it only when a load is
// about to begin. None shows no logo and leads to Initial.
int Qor_SceneController::ChooseHintAnimation(MyScenes scene) {
    switch (scene) {
        case MyScenes::Gameplay: ShowDynamicAnimation(); return SceneIndex::Gameplay;
        case MyScenes::LevelScene: ShowCommonAnimation(); return SceneIndex::Level;
        case MyScenes::Start: ShowCommonAnimation(); return SceneIndex::Second;
        default: return SceneIndex::Initial;
    }
}

void Qor_SceneController::ShowLogos(bool common, bool dynamic) {
    CommonLoadingLogo_BG->SetActive(common);
    CommonLoadingLogo->SetActive(common);
    DynamicLoadingLogo_BG->SetActive(dynamic);
    DynamicLoadingLogo->SetActive(dynamic);
    // Each call also clears the old hint, so ShowDynamicAnimation must add its own after calling
    // this.
    HolderForAnim->DestroyChildren();
}

void Qor_SceneController::ShowCommonAnimation() {
    ShowLogos(true, false);
    CommonLoadingLogo->SetScale(3);
    // Unscaled, so the logo shrinks from 3 to 1 even while game time is stopped.
    tween::Scale(CommonLoadingLogo, 1, 0.2f).Unscaled();
}

void Qor_SceneController::ShowDynamicAnimation() {
    ShowLogos(false, true);
    const int level = Qor_MyDB::ReachedLevel();
    const bool listed = level >= 0 && level < std::ssize(HintPaths);
    // Levels 0 to 6 have their own entry; level 7 draws from indexes 0 to 5, so the last hint
    // appears at level 6 alone. The at call throws for a path without a template, so each path
    // listed needs one.
    const Node& hint = HolderForAnim->Add(hintTemplates.at(HintPaths[listed ? level : Random().Range(0, 6)])());
    hint.Get<Animator>()->Play(hint.name);
}

void Qor_SceneController::HideLoadingForArea() {
    CommonLoadingLogo->SetActive(false);
    CommonLoadingLogo_BG->SetActive(false);
}

Routine Qor_SceneController::DoCommonLoadingAnimation(
    float autoHideLoadingDuration, float actionCall, Action OnComplete) {
    ShowCommonAnimation();
    // The two waits run independently: with 2 and 0.5, OnComplete is called after about half a
    // second while the logo stays for two. Hiding is hosted by Qor_CoroutineHandler, whose
    // Instance must exist by then.
    if (autoHideLoadingDuration != 0) {
        Qor_CoroutineHandler::Instance->WaitAndCallAction(
            autoHideLoadingDuration, Call(*this, &Qor_SceneController::HideLoadingForArea));
    }
    co_await Seconds(actionCall);
    CallIfSet(OnComplete);
}

}  // namespace dm
