/*
 * Turns taps on the top bar and its menu into `ui_hooks` events or popups, and shows the coin
 * balance. The settings and reward shortcuts and the inbox close the menu before they raise their
 * event, so the menu is gone when the listener opens its own screen. The coin counter keeps no
 * balance of its own: it reads the stored one at each refresh.
 */
#include "game/ui/home_frame/top_bar.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void Qor_TopBarController::Awake() {
    if (!instance) instance = this;
}

void Qor_TopBarController::TopInPutStatus(bool status) {
    topInputBlocker->SetActive(status);
}

void Qor_TopBarController::ShowCloseButton(Action onClose) {
    // Each call replaces the earlier action, so the close button runs only the latest one.
    closeClickAction = std::move(onClose);
    settingBtn->SetActive(false);
    closeBtn->SetActive(true);
}

void Qor_TopBarController::ShowSettingButton() {
    settingBtn->SetActive(true);
    closeBtn->SetActive(false);
}

void Qor_TopBarController::OpenUserProfile() {
    // The player's own profile needs both a login and a connection; lacking either, the edit popup
    // opens instead.
    if (Qor_GameUtilities::IsLoggedIn() && !Qor_InternetConnection::IsInternetOff())
        return ui_hooks::ownProfileWanted();
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
}

void Qor_TopUICoinTextComponent::OnEnable() {
    Qor_GameDelegates::OnCoinUpdate.AddOnce(*this, &Qor_TopUICoinTextComponent::RefreshCoinText);
    // The event tells only of later changes, so the present balance is read here.
    RefreshCoinText();
}

void Qor_TopUICoinTextComponent::RefreshCoinText() {
    SetText(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}
void Qor_TopUICoinTextComponent::SetText(int count) {
    TopUICoinText->SetNumber(count);
}

void Qor_MenuPanel::MenuButtonOpen() {
    // Opening at 5.0 s blocks the button until 6.0, even if the menu is closed in between.
    if (Time::RealNow() < nextClick) return;
    nextClick = Time::RealNow() + 1;
    menuPanel->SetActive(true);
    if (itemsPopIn) itemsPopIn->OnPlayObjectsPopInAnimation(itemsPopIn->objectLists);
}

void Qor_MenuPanel::OnCloseButtonClick() {
    menuPanel->SetActive(false);
}

void Qor_MenuPanel::MainSettingOpen() {
    OnCloseButtonClick();
    ui_hooks::settingsWanted();
}

void Qor_MenuPanel::DailyRewardOpen() {
    OnCloseButtonClick();
    ui_hooks::dailyRewardWanted();
}

void Qor_MenuPanel::PlayTimeRewardOpen() {
    OnCloseButtonClick();
    ui_hooks::playTimeRewardWanted();
}

void Qor_MenuPanel::InboxOpen() {
    OnCloseButtonClick();
    ui_hooks::Want(ui_hooks::inboxWanted);
}

void Qor_MenuPanel::ClickOnSaveProgress() {
    ui_hooks::signInWanted();
}

}  // namespace dm
