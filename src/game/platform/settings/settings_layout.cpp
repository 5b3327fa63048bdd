/*
 * Builds the settings popup with its Game and Social tabs, and the support and social popups that
 * belong to it. SettingsPanelLayout creates the panel component first and passes it to the
 * helpers, which bind their buttons to its methods and fill its fields through Into. Buttons whose
 * link is empty are hidden rather than left out, and that is decided once, while the view is being
 * built. The testers' tools are part of the Social tab, behind the version label.
 */
#include "game/ads/consent.hpp"
#include "game/platform/admin/admin_panel.hpp"
#include "game/platform/cheats/cheats.hpp"
#include "game/platform/data_deletion/data_deletion.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/lab/lab.hpp"
#include "game/platform/language/language_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/links.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "game/platform/tester/tester_gates.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_MySettingPanelControlls;
namespace Links = SettingPanelLinks;

// Two halves take 776 of the 792 units of a wide button, which leaves 16 for the gap between them.
constexpr Vec2 Wide{792, 128}, Half{388, 128};

View WideButton(const char* term, Sprite icon, Tone tone, Action onClick) {
    return kit::Button(term, {tone, Wide, std::move(icon), std::move(onClick)});
}

View HalfButton(const char* term, Sprite icon, Tone tone, Action onClick) {
    return kit::Button(term, {tone, Half, std::move(icon), std::move(onClick)});
}

// These three look up the other panel's instance at the moment of the tap, so that panel need not
// exist yet when the settings are built.
void OpenHelp() {
    Qor_FAQPanelController::instance->OpenPanel();
}
void OpenLanguages() {
    Qor_MulltiLanguagePanel::instance->OpenMultiLanguagePAnel();
}
void OpenDataDeletion() {
    Qor_DataDeleteConfirmPanel::instance->OpenPanel();
}

View LiveSupportButton(Panel& panel) {
    return WideButton("Live Support", "noto/speech-balloon", Tone::Blue, Call(panel, &Panel::LiveSupport))
        .Hidden(Links::LiveSupportLink().empty());
}

View PrivacyOptionsButton() {
    using Consent = Qor_GoogleMobileAdsConsentController;
    // The consent controller is asked for its instance only on a tap, whereas the button's
    // visibility is settled here.
    return WideButton("Privacy Options", "noto/shield", Tone::Brown, [] {
        Consent::instance->ShowPrivacyOptionsForm();
    }).Hidden(!Consent::ArePrivacyOptionsRequired());
}

View SettingTab(Panel& panel) {
    // Ties a row to the panel in both directions: the switch is stored in the panel's field
    // through the reference, and a tap calls the method given as `flip`.
    const auto row = [&](const char* term, Sprite icon, Ref<Toggle>& toggle, void (Panel::*flip)()) {
        return kit::SwitchRow(term, std::move(icon), toggle, Call(panel, flip));
    };
    // Save Progress and Sync differ in width but fill their row like two half buttons: 520 and 256
    // also make 776.
    return kit::Column({.along = Align::Start},
        row("Music", "noto/musical-notes", panel.musicSwitch, &Panel::OnButtonClick_MusicToggle),
        row("Sound", "noto/speaker-high-volume", panel.soundSwitch, &Panel::OnButtonClick_SoundToggle),
        row("Hints", "noto/light-bulb", panel.hintSwitch, &Panel::OnButtonClick_HintToggle),
        row("Notifications", "noto/bell", panel.notificationSwitch, &Panel::OnButtonClick_NotificationToggle),
        row("Chat", "noto/speech-balloon", panel.chatBtn, &Panel::OnButtonClick_Chat),
        kit::Row({}, HalfButton("Language", "noto/globe-showing-europe-africa", Tone::Blue, OpenLanguages),
            HalfButton("Help", "noto/ring-buoy", Tone::Teal, OpenHelp)),
        kit::Row({},
            kit::Button("Save Progress", {Tone::Green, {520, Wide.y}, {}, Call(panel, &Panel::GoogleLoginBtnClick)})
                .Into(panel.googleLoginText),
            kit::Button("Sync", {Tone::Gold, {256, Wide.y}, {}, Call(panel, &Panel::SyncData)})));
}

// The pages are numbered from 1 to SocialPageCount inclusive. A single address is enough for the
// Follow Us button to show.
bool HasSocialPages() {
    for (int page = 1; page <= Links::SocialPageCount; ++page) {
        if (!Links::GetLink(page).empty()) return true;
    }
    return false;
}

/// The version is also the hidden way into the testers' tools.
View VersionAndTestModule() {
    View view = kit::Column({});
    auto& module = view.Add<Qor_TestModuleForStaff>();
    // A caption is too small to hit reliably, so the label gets the height of a touch target and a
    // hit area of its own.
    View version = kit::Label("", kit::type::Caption()).Named("Version").Size(300, kit::TouchSize).With<HitArea>();
    // The label is created empty because this component receives its text node to write the
    // version into.
    version.Add<Qor_SetApplicationVersion>().versionText = version.GetNode().Get<Text>();
    version.Add<Button>().onClick.Add(module, &Qor_TestModuleForStaff::OnTestModuleOnButtonClick);
    // Wraps a tool's opening so that the settings panel is hidden first and does not stay up
    // together with the tool. The function pointer is captured by value, since the callback runs
    // long after this parameter is gone.
    const auto instead = [&module](void (*open)()) {
        return Guard(module, [open] {
            Qor_MySettingPanelControlls::instance->HidePanel();
            open();
        });
    };
    // The first button calls the module directly and leaves the settings open; the other three go
    // through `instead`.
    return view.Children(
        kit::Column({},
            kit::Row({},
                HalfButton(
                    "Ad inspector", "noto/wrench", Tone::Grey, Call(module, &Qor_TestModuleForStaff::OnButtonClick)),
                HalfButton("Test Lab", "noto/test-tube", Tone::Grey, instead(&Qor_TestLab::OpenPanel))),
            kit::Row({}, HalfButton("Cheats", "noto/joystick", Tone::Grey, instead(&Qor_CheatManager::OpenPanel)),
                HalfButton("Cloud Admin", "noto/toolbox", Tone::Grey, instead(&Qor_CloudAdminPanel::OpenPanel))))
            .Into(module.TestModuleObject),
        version);
}

View SocialTab(Panel& panel) {
    // The Event Calendar button is bound to OnButtonClick_Help, while the buttons labelled Help
    // call OpenHelp. The two legal buttons share one row, whose visibility depends on the privacy
    // policy's link alone.
    return kit::Scroller(kit::Column({.padding = {0, 40, 0, 0}}, kit::Showpiece("noto/man-cook", 170),
        WideButton("Profile", "noto/identification-card", Tone::Teal, Call(panel, &Panel::OpenUserProfile))
            .Into(panel.profileButton),
        WideButton("Event Calendar", "noto/spiral-calendar", Tone::Orange, Call(panel, &Panel::OnButtonClick_Help)),
        kit::Row({}, HalfButton("Rate Us", "noto/star", Tone::Green, Call(panel, &Panel::RateUsClicked)),
            HalfButton(
                "Invite Friends", "noto/envelope-with-arrow", Tone::Gold, Call(panel, &Panel::OnInviteFriendsClick))),
        WideButton("Support", "noto/ring-buoy", Tone::Blue, Call(panel, &Panel::ChangeSupportPanel, true)),
        WideButton("Follow Us", "noto/thumbs-up", Tone::Pink, Call(panel, &Panel::SocialClicked))
            .Hidden(!HasSocialPages()),
        WideButton("More Games", "noto/video-game", Tone::Purple, Call(panel, &Panel::MoreApps))
            .Hidden(Links::MakerLink().empty()),
        kit::Row({}, HalfButton("Privacy Policy", {}, Tone::Brown, Call(panel, &Panel::PrivacyPolicy)),
            HalfButton("Terms of Use", {}, Tone::Brown, Call(panel, &Panel::TermsOfUse)))
            .Hidden(Links::PrivaryPolicyLink().empty()),
        PrivacyOptionsButton(), WideButton("Delete Data", "noto/wastebasket", Tone::Red, OpenDataDeletion),
        VersionAndTestModule()));
}

// Opened and closed by the same method: the Support button passes true to ChangeSupportPanel, the
// close button here false.
View SupportPopup(Panel& panel) {
    return kit::Popup("Support",
        {.onClose = Call(panel, &Panel::ChangeSupportPanel, false), .picture = "noto/ring-buoy"},
        kit::Label("Is something not to your taste? We would like to put it right."),
        WideButton("Help", "noto/open-book", Tone::Teal, OpenHelp), LiveSupportButton(panel))
        .Into(panel.supportPanelAnimator);
}

View SocialPopup() {
    using Social = Qor_SocialPanelController;
    View root = View("Social").Stretch();
    Social& social = root.Add<Social>();
    // One index serves both the tap and the visibility, so a button shows exactly when its own
    // page has an address. If only page 3 has one, the popup holds that single button. A page
    // added to SocialPageCount also needs a line below, or Follow Us could open an empty popup.
    const auto page = [&](int index, const char* name, Sprite icon, Tone tone) {
        return WideButton(name, std::move(icon), tone, Call(social, &Social::ClickOnButton, index))
            .Hidden(Links::GetLink(index).empty());
    };
    return root.Children(
        kit::Popup("Follow Us", {.onClose = Call(social, &Social::ClosePanel), .picture = "noto/sparkling-heart"},
            page(1, "Facebook", "noto/thumbs-up", Tone::Blue), page(2, "Instagram", "noto/camera", Tone::Pink),
            page(3, "YouTube", "noto/television", Tone::Red), page(4, "X", "noto/speech-balloon", Tone::Grey))
            .Into(social.PanelDetector));
}

}  // namespace

View SettingsPanelLayout() {
    // Both tabs get the same height, so the popup keeps its size when the player switches between
    // them.
    constexpr float TabHeight = 1090;
    View root = View("Settings Panel").Stretch().With<Qor_MainSettingsButton>();
    // Has to exist before the popup is put together, because the calls and fields below all refer
    // to it.
    Panel& panel = root.Add<Panel>();
    root.Append(kit::Popup("Settings", {.onClose = Call(panel, &Panel::HidePanel)},
        kit::Tabs({"Game", "Social"}).Into(panel.tabs), SettingTab(panel).Height(TabHeight).Into(panel.settingTabGO),
        SocialTab(panel).Height(TabHeight).Into(panel.socialTabGO))
            .Into(panel.detector));
    // panel.tabs is filled by Into while the popup above is built, so this line cannot move before
    // it.
    panel.tabs->onSelected.Add(panel, &Panel::ShowTab);
    // Support and social are siblings of the settings popup, not children, so neither depends on
    // panel.detector being active.
    return root.Children(SupportPopup(panel), SocialPopup().Into(panel.spawnedPanel));
}

}  // namespace dm
