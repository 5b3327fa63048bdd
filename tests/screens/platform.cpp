/*
 * Opens the settings, help, rating, promotion and tester panels of the home scene. A seed marks
 * the one-time prompts as already answered, so they do not cover the screen under test. Panels
 * that depend on links get GiveLinks as a separate action, which makes it possible to show one tab
 * with and without them. The list of promoted games is not downloaded: OpenMoreGames parses the
 * text kept here and builds the sections itself.
 */
#include "driver/screens.hpp"
#include "game/core/my_db.hpp"
#include "game/platform/admin/admin_panel.hpp"
#include "game/platform/cheats/cheats.hpp"
#include "game/platform/data_deletion/data_deletion.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/lab/lab.hpp"
#include "game/platform/language/language_panel.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/more_apps/more_apps_panel.hpp"
#include "game/platform/notifications/permission_popup.hpp"
#include "game/platform/rate_us/rate_us.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/settings.hpp"

namespace dm::driver {
namespace {

using SettingsPanel = Qor_MySettingPanelControlls;

// These keys say that the language popup was shown, a review asked for and the notification prompt
// opened. Without them a prompt could open over any of the screens below.
const Seed pastThePrompts([] {
    SPrefs::SetInt(Qor_DBKeys::IsShowedLanguagePopup, 1);
    SPrefs::SetInt(Qor_DBKeys::IsAskedForReview, 1);
    SPrefs::SetBool("GetNotificationOpenKey", true);
});

// Gives each listed key the same address on the local machine, so nothing opened from these
// screens leads to an outside page. Both list keys are set, the plain one and the iOS one, so the
// platform a test runs as makes no difference.
void GiveLinks() {
    for (const char* link : {"MoreAppsLink", "LiveSupportLink", "PrivaryPolicyLink", "CommunityLink", "FacebookLink",
             "InstagramLink", "YoutubeLink", "TwitterLink", "MoreAppsListUrl", "MoreAppsListUrl_IOS"})
        Settings::Get().Set(link, "http://127.0.0.1:1/dunmarrow");
}

// The panel is shown first and the tab picked afterwards, so that the choice is made on an open
// panel.
void OpenSocialTab() {
    SettingsPanel::instance->ShowPanel();
    SettingsPanel::instance->tabs->Select(SettingsPanel::SocialTab);
}

// Follows a player's way to an answer: open the panel, press a selection button, then unfold the
// field's text at index 0. The order matters, as each step works on what the one before has
// brought up.
void OpenAnswer() {
    Qor_FAQPanelController::instance->OpenPanel();
    Find<Qor_FAQSelectionButton>().OnButton_Clicked();
    Find<Qor_FAQFieldView>().ShowTextField(0);
}

// Opens the panel and picks four stars, so the screen shows the state after a choice and not the
// untouched row.
void OpenRating() {
    Qor_RateUs::instance->OpenPanel();
    Qor_RateUs::instance->ChooseStars(4);
}

/// The maker's list as its storage serves it: its own games, one of them not yet on iOS.
constexpr std::string_view PromotedGames = R"([
  {"id": "noodle_night", "package_name": "com.marrowlane.noodlenight", "ios_package_name": "com.marrowlane.noodlenight",
   "app_name": "Noodle Night Market", "app_icon_url": "https://cdn.marrowlane.test/more-games/noodle_night.png",
   "ios_url": "6479015231", "is_promote": "1", "section_id": "1.New from our kitchen"},
  {"id": "sushi_solitaire", "package_name": "com.marrowlane.sushisolitaire",
   "ios_package_name": "com.marrowlane.sushisolitaire", "app_name": "Sushi Solitaire",
   "app_icon_url": "https://cdn.marrowlane.test/more-games/sushi_solitaire.png", "ios_url": "6470338120",
   "is_promote": "1", "section_id": "1.New from our kitchen"},
  {"id": "teacup_garden", "package_name": "com.marrowlane.teacupgarden", "ios_package_name": "com.marrowlane.teacupgarden",
   "app_name": "Teacup Garden", "app_icon_url": "https://cdn.marrowlane.test/more-games/teacup_garden.png",
   "ios_url": "6466902417", "is_promote": "0", "section_id": "1.New from our kitchen"},
  {"id": "cozy_knit_sort", "package_name": "com.marrowlane.cozyknit", "ios_package_name": "com.marrowlane.cozyknit",
   "app_name": "Cozy Knit Sort", "app_icon_url": "https://cdn.marrowlane.test/more-games/cozy_knit_sort.png",
   "ios_url": "6453187706", "is_promote": "0", "section_id": "3.Cozy and calm"},
  {"id": "bubble_tea_pop", "package_name": "com.marrowlane.bubbleteapop", "ios_package_name": "com.marrowlane.bubbleteapop",
   "app_name": "Bubble Tea Pop", "app_icon_url": "https://cdn.marrowlane.test/more-games/bubble_tea_pop.png",
   "ios_url": "6449270583", "is_promote": "0", "section_id": "3.Cozy and calm"},
  {"id": "pancake_tower", "package_name": "com.marrowlane.pancaketower", "ios_package_name": "",
   "app_name": "Pancake Tower", "app_icon_url": "https://cdn.marrowlane.test/more-games/pancake_tower.png",
   "ios_url": "", "is_promote": "0", "section_id": "3.Cozy and calm"},
  {"id": "bakery_spot_it", "package_name": "com.marrowlane.bakeryspotit", "ios_package_name": "com.marrowlane.bakeryspotit",
   "app_name": "Bakery Spot It", "app_icon_url": "https://cdn.marrowlane.test/more-games/bakery_spot_it.png",
   "ios_url": "1608847251", "is_promote": "0", "section_id": "2.Puzzles"},
  {"id": "jigsaw_picnic", "package_name": "com.marrowlane.jigsawpicnic", "ios_package_name": "com.marrowlane.jigsawpicnic",
   "app_name": "Jigsaw Picnic", "app_icon_url": "https://cdn.marrowlane.test/more-games/jigsaw_picnic.png",
   "ios_url": "1587730264", "is_promote": "0", "section_id": "2.Puzzles"},
  {"id": "word_kitchen", "package_name": "com.marrowlane.wordkitchen", "ios_package_name": "com.marrowlane.wordkitchen",
   "app_name": "Word Kitchen", "app_icon_url": "https://cdn.marrowlane.test/more-games/word_kitchen.png",
   "ios_url": "1559012783", "is_promote": "0", "section_id": "2.Puzzles"}
])";

/// The list as if it had come, with the icons already at hand.
void OpenMoreGames() {
    Qor_MoreAppsPopup& popup = *Qor_MoreAppsPopup::instance;
    // The popup goes through its normal opening first; the lines below then put it into the state
    // of a finished download.
    popup.OnPopupOpen();
    // Hidden by hand, because the entries come from the text above and no download will end to
    // hide it.
    popup.Loader->SetActive(false);
    // The nine games carry three section ids, three games each, with the section numbered 3 listed
    // before the one numbered 2. One game has empty iOS fields, which covers an entry that exists
    // on one platform only.
    const auto games = ParseJson<std::vector<AppData>>(PromotedGames);
    // The icons are entered under the game's id before any section is built, so an item finds its
    // picture at once: "noodle_night" maps to "more_games/noodle_night". A new game in the list
    // needs an image under that name.
    for (const AppData& game : games) Qor_MoreAppsPopup::_appDataSpriteDict[game.id] = "more_games/" + game.id;
    // Adds one section layout for each group that Sections returns and fills it with that group's
    // games. The order on the page is the order in which Sections yields the groups.
    for (const auto& [place, entries] : MoreApps::Sections(games))
        popup._spawnParent->Add(MoreAppsSectionLayout()).Get<Qor_MoreItemSection>()->Init(entries);
}

const Screen settings("settings", Scene::Home, [] { SettingsPanel::instance->ShowPanel(); });
const Screen social("settings_social", Scene::Home, OpenSocialTab);
// Uses the same opener as settings_social; GiveLinks is the whole difference, so the two can be
// compared side by side.
const Screen links("settings_social_with_links", Scene::Home, OpenSocialTab, GiveLinks);
// Calls the handler of the social button directly, without showing the settings panel first.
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
// GiveLinks also sets the two keys for the list's address, so the popup has one when it opens.
const Screen games("more_games", Scene::Home, OpenMoreGames, GiveLinks);
// A player's device never opens these; the audit looks at them on every device all the same.
const Screen cheats("cheats", Scene::Home, [] { Qor_CheatManager::instance->detector->SetActive(true); });
// Goes straight to the area panel, without switching on the detector as the screen above does.
const Screen cheatAreas("cheats_areas", Scene::Home, [] { Qor_CheatManager::instance->AreaCheatPanel(); });
const Screen admin("cloud_admin", Scene::Home, [] { Qor_CloudAdminPanel::instance->detector->SetActive(true); });
const Screen lab("test_lab", Scene::Home, [] { Qor_TestLab::instance->detector->SetActive(true); });

}  // namespace
}  // namespace dm::driver
