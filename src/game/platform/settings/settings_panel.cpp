/*
 * Runs the home screen's settings panel. A tap on a switch changes the setting first, and
 * SetSliders then reads all the switches back from where the settings are kept, so they show the
 * saved state and not the tap. Opening the panel, a login and a logout share one path,
 * OnLoginStatusChange, which returns to the settings tab and redraws the account line. Chat
 * differs from the other switches: it lives in a global variable and its change is announced
 * through a delegate. The remaining handlers mostly pass on to popups, the share sheet or links.
 */
#include "game/platform/settings/settings_panel.hpp"

#include "engine/scene/time.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/analytics/firebase_event.hpp"
#include "game/backend/cloud_save/save_sync.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/page/calendar_panel.hpp"
#include "game/home/panels/notices.hpp"
#include "game/platform/links.hpp"
#include "game/platform/rate_us/rate_us_prompts.hpp"
#include "game/social/playmates/invite_share.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

using Panel = Qor_MySettingPanelControlls;
using Qor_FirebaseUniqueIDManager::LocalUniqueID;
using Qor_GameUtilities::IsInternetOff;
using Qor_GameUtilities::IsLoggedIn;
using SystemUi::OpenUrl;

// Reads a stored volume as a switch: above 0.5 is on, and 0.5 itself is off. The toggles ask for 0
// or 1 only, which fall clearly on either side.
bool IsAudible(const char* volumeKey) {
    return Qor_MyDB::GetFloatData(volumeKey) > 0.5f;
}

/// Returns the new value.
int Flip(const char* key) {
    // A key that was never stored counts as 1, so the first flip of an untouched setting gives 0
    // and the second gives 1. Any stored value other than 1 also flips to 1.
    const int value = SPrefs::GetInt(key, 1) == 1 ? 0 : 1;
    SPrefs::SetInt(key, value);
    return value;
}

void ReportScreen(UiEvents screen) {
    // Without an analytics instance the event is dropped, and the button that reported it still
    // works.
    if (const auto analytics = Qor_FirebaseEvent::instance) analytics->UIEvent(screen, SceneName::Home);
}

}  // namespace

void Qor_SocialPanelController::OpenPanel() {
    PanelDetector->SetActive(true);
}
void Qor_SocialPanelController::ClosePanel() {
    PanelDetector->SetActive(false);
}
void Qor_SocialPanelController::ClickOnButton(int index) {
    OpenUrl(SettingPanelLinks::GetLink(index));
}

void Panel::OnEnable() {
    // Login and logout can share a handler because it asks for the current state instead of
    // relying on which event came.
    Qor_GameDelegates::onLogin.Add(*this, &Panel::OnLoginStatusChange);
    Qor_GameDelegates::onLogout.Add(*this, &Panel::OnLoginStatusChange);
}

void Panel::OnDisable() {
    // Undoes the two subscriptions of OnEnable. Without this, each further enabling would add the
    // handler once more.
    Qor_GameDelegates::onLogin.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
}

void Panel::ShowPanel() {
    // Refresh before showing: login events are heard only between OnEnable and OnDisable, so the
    // account line may be out of date by now.
    OnLoginStatusChange();
    detector->SetActive(true);
}

void Panel::HidePanel() {
    // A request made while the support view is active is dropped, not remembered: closing that
    // view later through ChangeSupportPanel leaves this panel open.
    if (!supportPanelAnimator->IsActiveSelf()) detector->SetActive(false);
}

void Panel::ChangeSupportPanel(bool status) {
    supportPanelAnimator->SetActive(status);
}

void Panel::OnLoginStatusChange() {
    tabs->Select(SettingTab);
    SetView();
}

void Panel::ShowTab(int tab) {
    SetSliders();
    // One tab is visible at a time for the two values of Tab. Any other number would hide both.
    settingTabGO->SetActive(tab == SettingTab);
    socialTabGO->SetActive(tab == SocialTab);
}

void Panel::SetSliders() {
    // The switches are set without notifying. If a refresh counted as a tap, a toggle handler
    // bound to the switch would change the setting again and come straight back here.
    musicSwitch->SetOnWithoutNotify(IsAudible(Qor_DBKeys::MusicVolume));
    soundSwitch->SetOnWithoutNotify(IsAudible(Qor_DBKeys::SoundVolume));
    // The default of 1 must match the one in Flip, so that an untouched setting shows as on and
    // its first tap turns it off.
    hintSwitch->SetOnWithoutNotify(SPrefs::GetInt(Qor_DBKeys::HintSetting, 1) != 0);
    notificationSwitch->SetOnWithoutNotify(SPrefs::GetInt(Qor_DBKeys::NotificationSetting, 1) != 0);
    chatBtn->SetOnWithoutNotify(Globalvariables::IsChatEnabled);
}

void Panel::SetView() {
    // The ID is shown as it is, while the signed-out text is set as a term.
    IsLoggedIn() ? googleLoginText->SetPlain("ID:" + LocalUniqueID()) : googleLoginText->SetTerm("Save Progress");
    // The profile button is offered only if the popup manager has the edit profile popup to open.
    profileButton->SetActive(static_cast<bool>(Qor_PopupManager::THIS->GetPopup(SelectPopup::Qor_EditProfilePopup)));
}

void Panel::OnButtonClick_MusicToggle() {
    // Asks for the opposite of what is heard now: a stored 1 leads to 0, and a stored 0.3 counts
    // as silent and leads to 1.
    Qor_AudioController::instance->SetMusicVolume(IsAudible(Qor_DBKeys::MusicVolume) ? 0 : 1);
    SetSliders();
}

void Panel::OnButtonClick_SoundToggle() {
    Qor_AudioController::instance->SetSfxVolume(IsAudible(Qor_DBKeys::SoundVolume) ? 0 : 1);
    SetSliders();
}

void Panel::OnButtonClick_HintToggle() {
    Qor_DebugFile::DebugNormalMsg(Format("Hint Value {0}", Flip(Qor_DBKeys::HintSetting)));
    SetSliders();
}

void Panel::OnButtonClick_NotificationToggle() {
    Flip(Qor_DBKeys::NotificationSetting);
    SetSliders();
}

void Panel::OnButtonClick_Chat() {
    // The flag changes before the event is raised, so listeners that read it find the new value.
    Globalvariables::IsChatEnabled = !Globalvariables::IsChatEnabled;
    SetSliders();
    Qor_GameDelegates::Raise_ChatStatusChanged();
}

void Panel::GoogleLoginBtnClick() {
    Qor_CommonLoginPopup::instance->ShowPanel();
}

// The sync itself tells a player who is offline or signed out.
void Panel::SyncData() {
    Qor_SaveUserDataScript::THIS->Datasync(LocalUniqueID(), false);
}

void Panel::OpenUserProfile() {
    // The full profile needs both a login and a connection. Lacking either, the player gets the
    // edit popup instead.
    IsLoggedIn() && !IsInternetOff() ? ui_hooks::ownProfileWanted() : EditBtnClick();
}
void Panel::EditBtnClick() {
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, false);
}

void Panel::RateUsClicked() {
    Qor_LevelScenePanelsChecker::instance->OpenRateUsPanel();
}

Qor_LBUserDetail Panel::DefaultUser() {
    Qor_LBUserDetail user;
    user.AvtarPic = Qor_MyDB::GetIntData(Qor_DBKeys::AvtarKey);
    user.AvtarFrame = Qor_MyDB::GetIntData(Qor_DBKeys::FrameKey);
    user.DisplayName = SPrefs::GetString(Qor_DBKeys::Login_UserName);
    // An empty stored name is replaced here, so callers always receive some text to show.
    if (user.DisplayName.empty()) user.DisplayName = "Plyer Name";
    return user;
}

void Panel::OnInviteFriendsClick() {
    InviteFriendsNativeShare::InviteFriendsThroughNativeShare();
}

void Panel::MoreApps() {
    // In the editor no link opens, but the event is still reported.
    if (!Device::Get().IsEditor()) OpenUrl(SettingPanelLinks::MakerLink());
    ReportScreen(UiEvents::moreApps);
}

void Panel::LiveSupport() {
    Qor_DebugFile::DebugNormalMsg("OPEN SUPPORT !!");
    OpenUrl(SettingPanelLinks::LiveSupportLink());
    ReportScreen(UiEvents::liveSupport);
}

void Panel::PrivacyPolicy() {
    // Leads to the same page as TermsOfUse.
    if (!Device::Get().IsEditor()) TermsOfUse();
}

void Panel::TermsOfUse() {
    OpenUrl(SettingPanelLinks::PrivaryPolicyLink());
}

void Panel::OnButtonClick_Help() {
    Qor_EventCalenderUI::Instance->ShowUI();
}

void Panel::OnButtonClick_DownloadAll() {
    if (IsInternetOff()) Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
}

void Qor_MainSettingsButton::Awake() {
    ui_hooks::settingsWanted.Add(*this, &Qor_MainSettingsButton::OnButtonClick_MainSettings);
}

void Qor_MainSettingsButton::OnButtonClick_MainSettings() {
    // A tap at 10.0 s sets nextClick to 11.0: one at 10.6 is ignored, and one at 11.0 passes.
    // Ignored taps do not extend the wait. Requests through the settingsWanted hook go through the
    // same limit.
    if (Time::RealNow() < nextClick) return;
    nextClick = Time::RealNow() + 1;
    Panel::instance->ShowPanel();
}

void Qor_SetApplicationVersion::OnEnable() {
    versionText->SetPlain(prefixString + Device::Get().AppVersion());
}

}  // namespace dm
