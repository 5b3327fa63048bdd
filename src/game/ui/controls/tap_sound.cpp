/*
 * Plays a tap sound on a button's click event or a dropdown's pointer click, and sets the sorting
 * of an opened list's canvas; each does nothing when its node lacks the component.
 */
#include "game/ui/controls/tap_sound.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/core/audio_names.hpp"

namespace dm {

void Qor_TapSoundScript::Start() {
    if (const Ref<Button> button = GetNode().Get<Button>())
        button->onClick.Add(*this, [] { PlaySound(Qor_AudioName::ButtonTap, MyAudioPlayType::Multiple); });
}

void DropdownClick::PlayTapSound() {
    if (GetNode().Get<Dropdown>()) PlaySound(Qor_AudioName::ButtonTap, MyAudioPlayType::Multiple);
}

void Qor_FixDropDown::OnEnable() {
    if (const Ref<Canvas> canvas = GetNode().Get<Canvas>()) canvas->sorting = {SortingLayer::superLayer, ListOrder};
}

}  // namespace dm
