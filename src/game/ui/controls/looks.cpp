/*
 * Switches widgets between prepared looks: theme entries chosen by index, a selected or plain
 * button, tabs with a node for either look, and a sound icon with a line through it. A theme
 * change first chooses an entry, then applies it to the targets that are set. The tabs toggle
 * their pairs of nodes before they announce the selection.
 */
#include "game/ui/controls/looks.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm {

const Qor_ThemeChanger::TheameData* Qor_ThemeChanger::Choose(int index) {
    ThemeIndex = index;
    return index >= 0 && index < std::ssize(theameDataList) ? &theameDataList[index] : nullptr;
}

void Qor_ThemeChanger::SetTheme(int index) {
    const TheameData* look = Choose(index);
    if (!look) return;
    if (TextComponent) {
        // An entry without a style keeps the text's current one, and its colour replaces the
        // style's only if it has some alpha.
        TextStyle style = look->fontMaterial.value_or(TextComponent->Style());
        if (look->fontColor.a > 0) style.color = look->fontColor;
        TextComponent->SetStyle(style);
    }
    if (ImageComponent && look->sprite) ImageComponent->sprite = look->sprite;
    ShowIcon(*look);
}

void Qor_ThemeChanger::OnlyBGChange(int index) {
    const TheameData* look = Choose(index);
    if (!look) return;
    // Unlike in SetTheme, an entry without a sprite clears the image here.
    if (ImageComponent) ImageComponent->sprite = look->sprite;
    ShowIcon(*look);
}

void Qor_ThemeChanger::ShowIcon(const TheameData& look) {
    if (!IconComponent) return;
    IconComponent->sprite = look.iconImage;
    IconComponent->SetEnabled(static_cast<bool>(look.iconImage));
}

void Qor_BtnViewUpdater::Show(bool selected) {
    ButtonSelectedRay->SetActive(selected);
    c_button->SetInteractable(!selected);
    // The glow says why it cannot be pressed; greyed as well, it would read as out of reach.
    if (const Ref<CanvasGroup> group = c_button->GetNode().Get<CanvasGroup>()) group->material = Material();
    buttonText->SetStyle(selected ? selectedMat : unSelectedMat);
}

void Qor_ButtonTab::OnSelection(Ref<Node> UnSelectedButton) {
    for (const auto& [selectedLook, unselectedLook] : AllSelectionButtons) {
        // Tabs are matched by their unselected node. A node that is in no pair leaves every tab
        // unselected, and the event still fires.
        selectedLook->SetActive(unselectedLook == UnSelectedButton);
        unselectedLook->SetActive(unselectedLook != UnSelectedButton);
    }
    OnSelectButton();
}

void Qor_SoundButtonComponent::Init(bool enabled) {
    isEnabled = enabled;
    lineObject->SetActive(!enabled);
}

}  // namespace dm
