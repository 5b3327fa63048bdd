/*
 * Drives the two panels that can cover a running level, the settings and the question before
 * leaving, and starts the level's music. Both panels open and close through SetCovering, which
 * passes each real change on to the top panel. Exit leads from the first panel to the second,
 * whose LoadMenu reports the quit and loads the level scene.
 */
#include "game/gameplay/level_settings/level_settings.hpp"

#include "engine/ui/button.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/core/waits.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

// In seconds, counted from the sound controller's Start.
constexpr float MusicDelay = 0.5f;

/// Opens or closes a panel that holds the level still; each change counts once.
void SetCovering(Qor_PopOnOffHelper& panel, bool covering) {
    // Closing a closed panel stops here, so it can't report a resume that no pause came before.
    if (panel.IsActiveSelf() == covering) return;
    panel.SetActive(covering);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(covering);
    ui_hooks::screenUncovered(!covering);
}

// The volume to switch to: a stored 0.7 gives 0, and 0.1 or less gives 1. A volume in between is
// not brought back.
float Toggled(const char* volumeKey) {
    return Qor_MyDB::GetFloatData(volumeKey) > 0.1f ? 0 : 1;
}

}  // namespace

bool Qor_GamePlaySettingsPanel::IsOpened() const {
    return detector->IsActiveSelf();
}

void Qor_GamePlaySettingsPanel::SettingsButtonClick() {
    if (IsOpened())
        Close();
    else
        Open();
}

// Once the level is decided its result is on the way, and leaving now would throw a win away.
void Qor_GamePlaySettingsPanel::Open() {
    if (Qor_TopPanel::ActiveInstance->IsDecidedOrAboutToBe()) return;
    SetCovering(*detector, true);
    Qor_AudioController::instance->SoundVolumeChanged();
    RefreshToggles();
}

void Qor_GamePlaySettingsPanel::Close() {
    SetCovering(*detector, false);
}

void Qor_GamePlaySettingsPanel::MusicButtonClick() {
    Qor_AudioController::instance->SetMusicVolume(Toggled(Qor_DBKeys::MusicVolume));
    RefreshToggles();
}

void Qor_GamePlaySettingsPanel::SoundButtonClick() {
    Qor_AudioController::instance->SetSfxVolume(Toggled(Qor_DBKeys::SoundVolume));
    RefreshToggles();
}

void Qor_GamePlaySettingsPanel::RefreshToggles() {
    // A notified change could run the click handler again and flip the volume that was just set.
    MusicButtonComponent->SetOnWithoutNotify(Qor_AudioController::IsMusicEnabled);
    SoundButtonComponent->SetOnWithoutNotify(Qor_AudioController::IsFxEnabled);
}

void Qor_GamePlaySettingsPanel::Exit() {
    // The first panel reports its closing before the second reports its opening, so afterwards the
    // second alone holds the level.
    Close();
    Qor_UISettings::Instance->ShowPanel();
}

void Qor_UISettings::ShowPanel() {
    SetCovering(*detector, true);
}

void Qor_UISettings::OnCloseButtonClicked() {
    SetCovering(*detector, false);
}

void Qor_UISettings::LoadMenu() {
    // A second press during the load would report the quit twice.
    if (Qor_SceneController::IsLoadingState()) return;
    Qor_EventsDataManager::RaiseOnLevelQuitEventCallback();
    Qor_SceneController::Load(MyScenes::LevelScene);
    ui_hooks::interstitialWanted();
}

void Qor_PlayAreaSoundController::Start() {
    StartRoutine(Qor_GameUtilities::WaitAndCallAction(MusicDelay, [] {
        Qor_AudioController::instance->SetMusic(Qor_MusicName::GameMusic);
        Qor_AudioController::instance->CurrentMusicSource->Play();
    }));
}

}  // namespace dm
