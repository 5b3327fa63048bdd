#include "game/start/start_scenes.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/app_open.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_session.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/core/waits.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/start/loading_tips.hpp"
#include "game/ui/panels/backdrops.hpp"

namespace dm {
namespace {

/// From the next scene's arrival to the hand-over, in real seconds.
constexpr float FirstLevelHandOverDelay = 7, HomeHandOverDelay = 1;
/// The loading screen's fade over the first level, and the light's behind the logo at the start.
constexpr float FadeOverLevel = 0.25f, LightUp = 0.6f;

Routine WaitForTimeIfOnline() {
    if (!Qor_InternetConnection::IsInternetOff()) co_await Qor_GameUtilities::WaitForTrustedTime();
}

/// A second attempt, once the first banner has loaded or failed.
Routine WaitAndCheckBannerAdCondition() {
    using namespace Qor_GameUtilities;
    co_await Seconds(5);
    for (const double deadline = Time::RealNow() + StartAdsWaitTime; Time::RealNow() < deadline;) {
        if (StartBannerAdStatus != StartAdStatus::Pending) co_return Qor_AdsMaster::ShowBannerAD();
        co_await RealSeconds(0.1f);
    }
}

bool CheckAppOpenStart() {
    return !Qor_AppOpenShowOnStart::CanWaitLoadingScreen();
}

}  // namespace

void Qor_InitialSceneController::Start() {
    if (const auto picture = Qor_StartSceneController::picture) picture->Fade(0, 1, LightUp);
    StartRoutine(WaitAndStart());
}

Routine Qor_InitialSceneController::WaitAndStart() {
    co_await NextFrame();
    Scenes::Get().LoadAsync(Qor_DBKeys::SECOND_SCENE);
}

Routine Qor_StartSceneController::WaitAndStart() const {
    const double deadline = Time::RealNow() + MaxTimeout;
    for (bool over = false; !over;) {
        over = Qor_InternetConnection::IsInternetOff() ||
               (Qor_FirebaseInit::IsFirebaseInitDone() ? Qor_FirebaseRemoteConfigManager::IsInitlized
                                                       : Time::RealNow() > deadline);
        co_await RealSeconds(0.1f);
    }
}

void Qor_StartSceneController::Awake() {
    instance = this;
    backdrop->SetActive(!picture);
}

void Qor_StartSceneController::LoadNext() {
    // Either scene that follows looks up the levels' pictures. The loading screen has frames to spare for it.
    Sprite::ReadAllNames();
    Attempt("WelcomeSceneLoader AdsMaster Error: ", Qor_AdsMaster::MakeInstance);
    Qor_AdsMaster::ShowBannerAD();
    StartRoutine(WaitAndCheckBannerAdCondition());
    StartRoutine(GameStarterRoutine());
}

Routine Qor_StartSceneController::GameStarterRoutine() {
    loadingTipFill->SetLoadingPercentageText(0);
    loadingTipFill->SetRandomTip(false);
    // Every count of levels that follows adds to this one, so a damaged value is mended here. Counts beyond the last
    // level stay: the late events unlock far above it.
    constexpr int MostLevelsWon = 1 << 30;
    const int reached = Qor_MyDB::ReachedLevel(), sound = std::clamp(reached, 0, MostLevelsWon);
    if (reached != sound) LogError("The stored count of levels won, {}, was damaged", reached);
    if (!SPrefs::HasKey(Qor_DBKeys::Level) || reached != sound) Qor_MyDB::SETDATA(Qor_DBKeys::Level, sound);

    co_await (Qor_MyDB::ReachedLevel() > 0 ? StartHome() : StartFirstLevel());
    OnLoadingOver();
}

Routine Qor_StartSceneController::StartFirstLevel() {
    Qor_MyDB::LatestSelectedLevel = 1;
    Qor_SceneController::instance->startedLevelWithUnlimitedLife = SPrefs::HasKey(Qor_DBKeys::UnlimitedPlayTimeTimer);
    Qor_GameSession::Select(1, PlayareaMode::NormalMode);
    Qor_SceneController::instance->LoadingScene = MyScenes::Gameplay;
    Report::LevelStarted(1, SceneName::Home);
    Qor_GameDelegates::RaiseOnLevelStart();

    co_await WaitForTimeIfOnline();
    const auto load = Scenes::Get().LoadAsync(Qor_DBKeys::GAMEPLAY);
    load->allowSceneActivation = false;
    co_await FillBar();
    load->allowSceneActivation = true;
    const Wait handOver = RealSeconds(FirstLevelHandOverDelay);

    // The level's clock runs from here, so the player must be able to see it and play long before the hand-over. An
    // app-open ad that arrives in its time shows over the level; only the hand-over waits for it.
    co_await Until([&] { return load->isDone; });
    const auto fadeOut = [](const Ref<CanvasGroup>& group) {
        group->blocksRaycasts = false;
        tween::Fade(group, 0, FadeOverLevel).Unscaled();
    };
    fadeOut(loadingScreen);
    if (picture) fadeOut(picture->GetNode().Get<CanvasGroup>());
    co_await Wait(handOver);
    co_await Until(CheckAppOpenStart);
}

Routine Qor_StartSceneController::StartHome() {
    co_await WaitForTimeIfOnline();
    Qor_SceneController::Load(MyScenes::LevelScene);
    co_await FillBar();
    co_await RealSeconds(HomeHandOverDelay);
    co_await Until(CheckAppOpenStart);
}

Routine Qor_StartSceneController::FillBar() {
    for (float left = loadingTime; (left -= Time::Delta()) > 0;) {
        loadingTipFill->SetLoadingPercentageText(1 - left / loadingTime);
        co_await NextFrame();
    }
    loadingTipFill->SetLoadingPercentageText(1);
    co_await NextFrame();
}

void Qor_StartSceneController::OnLoadingOver() {
    if (const auto popup = Qor_MultipleSessionPopupUI::Instance) {
        Attempt("StartSceneController.OnLoadingOver Error 2: ", [&] { popup->OnCheckForOpenPopup(); });
    }
    if (const auto map = Qor_LevelSceneController::instance) {
        Attempt("StartSceneController.OnLoadingOver Error 3: ", [&] { map->StartLevelSceneCollection(); });
    }
    if (!Qor_AdsMaster::IsLastStartBannerShowing) Qor_AdsMaster::ShowBannerAD();
    if (picture) picture->GetNode().DestroyNow();
    GetNode().DestroyNow();
}

void StartPictureFit::Present(Presentation&) {
    if (const Ref<Camera> camera = Camera::Main()) GetNode().Get<Qor_LoadingDescPanel>()->Init(*camera);
}

}  // namespace dm
