#pragma once

#include "engine/view.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
class Toggle;
namespace kit {
class TabStrip;
}

/// The maker's social pages.
class Qor_SocialPanelController : public Component {
public:
    Ref<Qor_PopOnOffHelper> PanelDetector;

    void OpenPanel();
    void ClosePanel();
    void ClickOnButton(int index);
};

/// The home screen's settings: the switches and the account on one tab, and the ways out of the game on the other.
class Qor_MySettingPanelControlls : public Component {
public:
    enum Tab { SettingTab, SocialTab };

    static inline Ref<Qor_MySettingPanelControlls> instance;

    Ref<Qor_PopOnOffHelper> detector, supportPanelAnimator;
    Ref<kit::TabStrip> tabs;
    Ref<Node> settingTabGO, socialTabGO, profileButton;
    Ref<Toggle> musicSwitch, soundSwitch, hintSwitch, notificationSwitch, chatBtn;
    Ref<Text> googleLoginText;
    Ref<Qor_SocialPanelController> spawnedPanel;

    void ShowPanel();
    /// Not while the support view is open.
    void HidePanel();
    void ChangeSupportPanel(bool status);
    void ShowTab(int tab);

    void OnButtonClick_MusicToggle();
    void OnButtonClick_SoundToggle();
    void OnButtonClick_HintToggle();
    void OnButtonClick_NotificationToggle();
    void OnButtonClick_Chat();

    void GoogleLoginBtnClick();
    void SyncData();
    void OpenUserProfile();
    void EditBtnClick();

    void RateUsClicked();
    /// Shares the invitation to the game through the device's share sheet.
    void OnInviteFriendsClick();
    void MoreApps();
    void LiveSupport();
    void PrivacyPolicy();
    void TermsOfUse();
    void SocialClicked() { spawnedPanel->OpenPanel(); }
    /// Shows the calendar of events.
    void OnButtonClick_Help();
    void OnButtonClick_DownloadAll();
    /// The player as this device alone knows them: their picture, frame and name, and no team.
    static Qor_LBUserDetail DefaultUser();

    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoginStatusChange();
    void SetSliders();
    void SetView();
};

/// Answers the menu's settings button, at most once a second.
class Qor_MainSettingsButton : public Component {
public:
    void OnButtonClick_MainSettings();

    void Awake() override;

private:
    /// In real time.
    double nextClick = 0;
};

class Qor_SetApplicationVersion : public Component {
public:
    Ref<Text> versionText;
    std::string prefixString = "v";

    void OnEnable() override;
};

}  // namespace dm
