/*
 * Decides what the player meets when the home scene opens. With a start scene present, Start
 * leaves the opening to it; otherwise ReturnFromLevel begins it at the end of the frame. From
 * StartLevelSceneCollection control goes through the shortcut check and WelcomeRewardCheck to
 * StartCollection, by way of the reward chest if a tier is due. The reference date lives in the
 * preferences, while a flag for the run keeps a later visit from offering the reward again.
 */
#include "game/home/map/level_scene_controller.hpp"

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "engine/engine.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/core/waits.hpp"
#include "game/events/framework/starter.hpp"
#include "game/home/panels/notices.hpp"
#include "game/platform/shortcuts/shortcuts.hpp"
#include "game/start/start_scenes.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {
namespace {

void PlayMainTheme() {
    Qor_AudioController::instance->SetMusic(Qor_MusicName::MainTheme);
    Qor_AudioController::instance->SetMusicEnabled(true);
}

/// Set once the welcome-back reward has been offered in this run; the next run looks again.
bool IsCollectedOnceToday = false;
// The constant is there for its initialiser, which registers the reset before any scene exists.
const bool forgets = RunEnd::Forget([] { IsCollectedOnceToday = false; });

}  // namespace

void Qor_LevelSceneController::Awake() {
    if (!instance) instance = this;
    ui_hooks::exitWanted.Add(*this, [this] { OpenCloseExitPanel(true); });
}

void Qor_LevelSceneController::Start() {
    StartRoutine(Qor_GameUtilities::WaitAndCallAction(0.5f, PlayMainTheme));
    Qor_AdsMaster::LoadRewardedAd();
    if (!Qor_StartSceneController::instance) StartRoutine(ReturnFromLevel());
}

// The start sequence asks the events what they have to show, and they ask their schedules, which start in this frame.
Routine Qor_LevelSceneController::ReturnFromLevel() {
    co_await EndOfFrame();
    Qor_EventsStarterController::instance->CheckForTodayEvents();
    StartLevelSceneCollection();
}

void Qor_LevelSceneController::UpdateTopUICoinInfo() {
    Qor_GameDelegates::Raise_OnCoinUpdate();
}

void Qor_LevelSceneController::StartLevelSceneCollection() {
    AndroidShortcutsManager::Instance->CheckForUserShortcutCommand([this] { WelcomeRewardCheck(); }, true);
}

// A reference moment that cannot be read starts the count again, and this visit shows nothing more.
void Qor_LevelSceneController::WelcomeRewardCheck() {
    if (WelcomeBack::IsDamaged()) {
        LogError("The welcome-back date cannot be read; counting from now");
        return WelcomeBack::RestartCount();
    }
    // This moves the date to now, so no tier of a day or more can be due below. It covers a first
    // visit, which has no date to count from, and later visits in a run that has already offered
    // the reward.
    if (!SPrefs::HasKey(Qor_DBKeys::WelcomeRewardCollectDate) || IsCollectedOnceToday) WelcomeBack::RestartCount();
    const auto due = welcome_.DueTier();
    if (!due) return StartCollection();
    chosenTier_ = due;
    IsCollectedOnceToday = true;
    PlayWelcomeRewardAnimation();
}

void Qor_LevelSceneController::PlayWelcomeRewardAnimation() {
    StartRoutine(WelcomeReward());
}

// The date moves in the frame that pays, so that quitting on the chest cannot pay twice.
Routine Qor_LevelSceneController::WelcomeReward() {
    co_await Seconds(0.1f);
    WelcomeBack::RestartCount();
    Qor_GameDelegates::RaiseOnWelcomRewardCollected();
    // The argument of value_or is evaluated even when a tier was chosen, so the data must hold at
    // least one tier.
    const Rewards rewards = chosenTier_.value_or(welcome_.welcomeRewards.at(0)).giveRewards;
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, rewards, "Welcome Back!",
        Guard(*this,
            [this] {
                Qor_UICanvasController::BlockInput(false);
                StartCollection();
            }),
        true);
}

void Qor_LevelSceneController::WelcomeRewardCollcet() {
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Frame);
    welcomePanelParent->SetActive(false);
    // Keeps the background from catching taps while it is still fading out.
    blackBG->raycastTarget = false;
    tween::Fade(blackBG, 0, 0.2f);
}

void Qor_LevelSceneController::StartCollection() {
    Attempt("The start sequence failed: ", [] {
        Qor_LevelSceneStartAnimationPlayerSystem& runner = *Qor_LevelSceneStartAnimationPlayerSystem::instance;
        if (runner.CanPlayAnimations()) runner.OnPlayLevelSceneStartAnimationSystem({}, true);
    });
}

void Qor_LevelSceneController::OpenCloseExitPanel(bool open) {
    // The question must be answerable even if something has blocked input. Closing the panel does
    // not bring the block back.
    if (open) Qor_UICanvasController::BlockInput(false);
    ExitPanel->SetActive(open);
}

void Qor_LevelSceneController::OpenCloseNoInternetPanel(bool open) {
    Qor_InternetConnectionPopUpUI::Instance->popUpDetector->SetActive(open);
}

void Qor_LevelSceneController::ExitGame() {
    // An ad can take the place of quitting once. If one shows, the flag becomes true and the game
    // stays open; the next press turns it false without trying for another ad, and quits.
    isLevelCompleteAd = !isLevelCompleteAd && Qor_LevelCompleteAds::TryToShowInterstialShowing();
    if (!isLevelCompleteAd) Engine::Get().Quit();
}

}  // namespace dm
