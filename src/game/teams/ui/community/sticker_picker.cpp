/*
 * Fills the sticker grid, tracks the chosen sticker and hands its number to a chat. Cells find the
 * picker through THIS and report taps to SelectClick; the confirm step then passes SelectedIndex
 * to the action set for this opening, or else to the team chat panel. The grid is built in
 * Initilized, and the choice outlives a closing while the action does not.
 */
#include "game/teams/ui/community/sticker_picker.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void Qor_Emoji::Start() {
    if (btn) {
        // Cleared first, so that a tap selects once whatever was bound before.
        btn->onClick.Clear();
        btn->onClick.Add(*this, [this] {
            if (const auto picker = Qor_ChooseStickerPopup::THIS) picker->SelectClick(index);
        });
    }
    // GenerateEmojis may already have lit this cell, so the chosen one is left alone.
    if (const auto picker = Qor_ChooseStickerPopup::THIS; !picker || picker->SelectedIndex != index) DeSelect();
}

void Qor_ChooseStickerPopup::Initilized() {
    THIS = this;
    Qor_PopupView::Initilized();
    GenerateEmojis();
}

void Qor_ChooseStickerPopup::GenerateEmojis() {
    if (loadingPanel) loadingPanel->SetActive(true);
    if (!Content) return;
    // Nodes and list are emptied together, so EmojiList keeps no cell of the old grid and a cell's
    // place in it equals its sticker number.
    Content->DestroyChildren();
    EmojiList.clear();
    const SpriteList& stickers = TeamModule().EmojiList;
    for (int number = 0; number < stickers.Count(); ++number) {
        const Ref<Qor_Emoji> cell = Content->Add(StickerCell()).Get<Qor_Emoji>();
        cell->SetImg(number, stickers[number]);
        if (number == SelectedIndex) cell->Select();
        EmojiList.push_back(cell);
    }
}

void Qor_ChooseStickerPopup::Show() {
    if (mainUIObject) mainUIObject->SetActive(true);
    Qor_PopupView::Show();
    StartRoutine(SetScroll());
}

Routine Qor_ChooseStickerPopup::SetScroll() {
    // The waits run one after the other: an animationduration of 0.3 keeps the loading panel up
    // for about 0.6 seconds.
    co_await Seconds(animationduration);
    co_await RealSeconds(animationduration);
    if (loadingPanel) loadingPanel->SetActive(false);
    if (scrollView) scrollView->GlideTo(0);
}

void Qor_ChooseStickerPopup::Hide() {
    // Dropped so that the next opening, if it sets no action, sends to the team chat and not to
    // the chat that asked last.
    onSelectedEmojiAction = nullptr;
    if (mainUIObject) mainUIObject->SetActive(false);
    Qor_PopupView::Hide();
}

void Qor_ChooseStickerPopup::SelectClick(int index) {
    SelectedIndex = index;
    kit::LightOnly(EmojiList, index);
}

void Qor_ChooseStickerPopup::OnSelectEmojiClick() {
    // Once chosen, the sticker is on its way while the picker closes.
    if (IsClosing) return;
    // Returns before anything is sent or closed, so the picker stays open with its choice.
    if (Qor_GameUtilities::RefusedOffline()) return;
    if (onSelectedEmojiAction)
        onSelectedEmojiAction(SelectedIndex);
    else if (const auto panel = Qor_ChatTeamPanel::THIS)
        panel->SelectedEmojiSticker(SelectedIndex);
    // Comes after the choice is handed on, because hiding forgets the action.
    CloseClick();
}

}  // namespace dm
