/*
 * Shows a timed banner for a mode or an outcome, and opens and closes a popup that pauses play.
 * Both banner calls look up a preset and meet in PlayModeEffect, which fills the panel's widgets
 * and starts Show; Show then reveals the panel, waits, hides it and reports completion.
 */
#include "game/gameplay/play_area/mode_effect_on_start.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

template <class Kind>
Qor_ModeEffectOnStart::Preset PresetOf(const std::map<Kind, Qor_ModeEffectOnStart::Preset>& presets, Kind kind) {
    return presets.contains(kind) ? presets.at(kind) : Qor_ModeEffectOnStart::Preset{NameOf(kind)};
}

}  // namespace

void Qor_ModeEffectOnStart::PlayModeBanner(PlayareaMode mode, Action onComplete) {
    PlayModeEffect(PresetOf(modePresets, mode), std::move(onComplete));
}

// An end of level says it in words alone.
void Qor_ModeEffectOnStart::PlayOverlayEffect(Qor_OverlayEffectType effectType, Action onComplete) {
    // This is a copy, so dropping the sprite leaves the stored preset untouched.
    Preset preset = PresetOf(overlayPresets, effectType);
    preset.sprite = {};
    PlayModeEffect(preset, std::move(onComplete));
}

void Qor_ModeEffectOnStart::PlayModeEffect(const Preset& preset, Action onComplete) {
    textLabel->SetTerm(preset.text);
    panelImage->color = preset.panelColor;
    iconImage->sprite = preset.sprite;
    iconImage->SetActive(static_cast<bool>(preset.sprite));
    RestartRoutine(_runningRoutine, Show(std::move(onComplete)));
}

Routine Qor_ModeEffectOnStart::Show(Action onComplete) {
    panelRoot->SetActive(true);
    PlaySound(Qor_PlayAreaAudioName::LevelStartPanel);
    if (displayDuration > 0) co_await RealSeconds(displayDuration);
    // The panel is hidden before the callback runs; in the other order, a banner started by the
    // callback would be hidden at once.
    panelRoot->SetActive(false);
    CallIfSet(onComplete);
}

void Qor_NightModeHint::ShowPopup() {
    if (!playarea->IsPlayOpen()) return;
    popup->SetActive(true);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
}

void Qor_NightModeHint::HidePopup() {
    // A second call stops here, so the pause is lifted and the view restarted once per opening.
    if (!popup->IsActiveSelf()) return;
    popup->SetActive(false);
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(false);
    playarea->StartView();
}

}  // namespace dm
