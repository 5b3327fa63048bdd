#include "driver/screens.hpp"
#include "game/core/my_db.hpp"
#include "game/platform/data_deletion/data_deletion.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/language/language_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/more_apps/more_apps_panel.hpp"
#include "game/platform/notifications/permission_popup.hpp"
#include "game/platform/rate_us/rate_us.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "game/ui/kit/controls.hpp"
#include "services/settings.hpp"

namespace dm::driver {
namespace {

using SettingsPanel = Qor_MySettingPanelControlls;

const Seed pastThePrompts([] {
    SPrefs::SetInt(Qor_DBKeys::IsShowedLanguagePopup, 1);
    SPrefs::SetInt(Qor_DBKeys::IsAskedForReview, 1);
    SPrefs::SetBool("GetNotificationOpenKey", true);
});

void GiveLinks() {
    for (const char* link : {"MoreAppsLink", "LiveSupportLink", "PrivaryPolicyLink", "CommunityLink", "FacebookLink",
             "InstagramLink", "YoutubeLink", "TwitterLink", "MoreAppsListUrl"})
        Settings::Get().Set(link, "http://127.0.0.1:1/dunmarrow");
}

void OpenSocialTab() {
    SettingsPanel::instance->ShowPanel();
    SettingsPanel::instance->tabs->Select(SettingsPanel::SocialTab);
}

void OpenAnswer() {
    Qor_FAQPanelController::instance->OpenPanel();
    Find<Qor_FAQSelectionButton>().OnButton_Clicked();
    Find<Qor_FAQFieldView>().ShowTextField(0);
}

void OpenRating() {
    Qor_RateUs::instance->OpenPanel();
    Qor_RateUs::instance->ChooseStars(4);
}

void OpenMoreGames() {
    Qor_MoreAppsPopup& popup = *Qor_MoreAppsPopup::instance;
    popup.OnPopupOpen();
    popup.Loader->SetActive(false);
    std::vector<AppData> games;
    for (const char* icon : {"noto/puzzle-piece", "noto/game-die", "noto/pizza", "noto/rocket"}) {
        Qor_MoreAppsPopup::_appDataSpriteDict[icon] = icon;
        games.push_back({.id = icon, .app_name = "Supper Puzzle", .section_id = "1.Puzzles"});
    }
    popup._spawnParent->Add(MoreAppsSectionLayout()).Get<Qor_MoreItemSection>()->Init(games);
}

const Screen settings("settings", Scene::Home, [] { SettingsPanel::instance->ShowPanel(); });
const Screen social("settings_social", Scene::Home, OpenSocialTab);
const Screen links("settings_social_with_links", Scene::Home, OpenSocialTab, GiveLinks);
const Screen follow("settings_follow_us", Scene::Home, [] { SettingsPanel::instance->SocialClicked(); }, GiveLinks);
const Screen support("settings_support", Scene::Home, [] { SettingsPanel::instance->ChangeSupportPanel(true); });
const Screen language(
    "settings_language", Scene::Home, [] { Qor_MulltiLanguagePanel::instance->OpenMultiLanguagePAnel(); });
const Screen deletion("settings_delete_data", Scene::Home, [] { Qor_DataDeleteConfirmPanel::instance->OpenPanel(); });
const Screen help("help", Scene::Home, [] { Qor_FAQPanelController::instance->OpenPanel(); });
const Screen answer("help_answer", Scene::Home, OpenAnswer);
const Screen rating("rate_us", Scene::Home, OpenRating);
const Screen permission(
    "notifications", Scene::Home, [] { Qor_NotificationAllowPopup::inst->NotificationPopupOPen({}); });
const Screen games("more_games", Scene::Home, OpenMoreGames, GiveLinks);

}  // namespace
}  // namespace dm::driver
