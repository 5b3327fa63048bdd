/*
 * Attaches the platform services and screens to the nodes it is given. One function adds the
 * services to the lasting node, one prepares the language for a scene, and one adds the popups to
 * the home frame and registers the steps that run at its start. The order of the popups decides
 * which covers which, while each start step carries its own order value.
 */
#include "game/platform/install.hpp"

#include "engine/assets/data.hpp"
#include "game/core/persistent.hpp"
#include "game/platform/data_deletion/data_deletion.hpp"
#include "game/platform/device/internet_watcher.hpp"
#include "game/platform/device/storage_check.hpp"
#include "game/platform/downloads/download_cachers.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/language/language_panel.hpp"
#include "game/platform/language/text_tables.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/more_apps/more_apps_panel.hpp"
#include "game/platform/notifications/notifications.hpp"
#include "game/platform/notifications/permission_popup.hpp"
#include "game/platform/notifications/tracking_prompt.hpp"
#include "game/platform/rate_us/rate_us.hpp"
#include "game/platform/rate_us/rate_us_prompts.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "game/platform/shortcuts/shortcuts.hpp"
#include "game/platform/update/update_checker.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

View Shortcuts() {
    View view("Shortcuts");
    auto& manager =
        view.Add<AndroidShortcutsManager>(LoadData<AndroidShortcutsManager::Catalogue>("platform/shortcuts"));
    manager.androidDynamicShortcutsHandler = {view.Add<CollectRewardsDynamicShortcutHandler>()};
    return view;
}

}  // namespace

void InstallPlatform(Node& lasting) {
    // The caches and the storage detector publish a static Instance when they awake, and their
    // users go through it, so this has to be installed before a picture is loaded or a storage
    // check is made.
    lasting.Add(View("Platform")
            .With<Qor_LocalNotificationManager>(
                LoadData<Qor_LocalNotificationManager::Catalogue>("platform/notifications"))
            .With<Qor_DownloadImageCacher>()
            .With<Qor_DownloadTextCacher>()
            .With<Qor_InternetStateChangeWatcher>()
            .With<Qor_UpdateChecker>()
            .With<Qor_FontSetter>()
            .Children(Shortcuts(), StorageCheckLayout(), FpsOverlayLayout()));
    if (Device::Get().IsIos()) lasting.Add(TrackingPromptLayout());
}

void InstallLanguage(Node& scene) {
    Qor_LanguageCollection::Load().Restore();
    // Language index 0 goes without the table. The instance check keeps a later scene from adding
    // a second one while the first exists.
    if (StoredLanguageIndex() != 0 && !Qor_ReadXML_ForML::instance)
        scene.Add(
            View("ReadXML_ForML").With<Qor_ReadXML_ForML>(Assets::Require("data/platform/multi.xml")).With<Qor_DDOL>());
}

void InstallPlatformScreens(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Platform");
    // Later popups lie over earlier ones.
    feature.Add(SettingsPanelLayout());
    feature.Add(CheatPanelLayout());
    feature.Add(CloudAdminLayout());
    feature.Add(TestLabLayout());
    feature.Add(LanguagePanelLayout());
    feature.Add(DataDeletionLayout());
    feature.Add(FaqLayout());
    // The node is looked up by name, so it must already be in the scene, under exactly this name,
    // when the screens are installed.
    feature.Add(RateUsLayout()).Add<Qor_LevelScenePanelsChecker>().darkness = scene.Find("Darkness");
    feature.Add(NotificationPopupLayout(LoadData<Qor_RewardDataScriptable>("platform/notification_reward")));
    // The side button depends on the same condition as the screen, so there is no button without a
    // screen to open.
    if (!MoreApps::ListAddress().empty()) {
        feature.Add(MoreAppsLayout());
        home.AddSideButton(HomeFrame::Side::Right, MoreAppsSideButton());
    }

    // These components sit on the feature node and not on the popups, so hiding a popup does not
    // hide its start step.
    home.AddStartStep(feature.Add<Qor_LanguagePanelOpenAnimationPlayer>(), StartOrder::Language);
    home.AddStartStep(feature.Add<Qor_NotificattionPopUp>(), StartOrder::Notification);
    home.AddStartStep(feature.Add<Qor_ShowRatingAnimationPlayer>(), StartOrder::Rating);
    home.AddStartStep(feature.Add<Qor_UpdateForcePopup>(), StartOrder::EndsTheRun);
}

}  // namespace dm
