/*
 * Defines the home map's test screens, each a name and an opener that drives a panel, mostly
 * through the panel's singleton. Where a panel reads stored state, such as the level or the life
 * timer, a further action beside the opener sets it. Openers therefore hold just the step that
 * shows the panel, and OpenLives can serve several states of one popup.
 */
#include "driver/screens.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/home/hearts/hearts.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/home/panels/notices.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"

namespace dm::driver {
namespace {

void OpenLives() {
    Qor_LivesFullPopupUI::Instance->OnOpenPopup();
}

const Seed justSeen(WelcomeBack::RestartCount);

const Screen levels(
    "map_levels", Scene::Home, [] { Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Area)); });
const Screen areas(
    "map_areas", Scene::Home, [] { Qor_AreaTabHandler::instance->OpenCloseAreaTab(true); },
    [] { SPrefs::SetInt(Qor_DBKeys::Level, 61); });
const Screen leaving("map_exit", Scene::Home, [] { Qor_LevelSceneController::instance->OpenCloseExitPanel(true); });
const Screen offline("map_no_internet", Scene::Home, [] { Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup(); });
const Screen update("map_update", Scene::Home, [] { Qor_UpdatePanel::instance->OpenPanel(false); });
const Screen lives("map_lives", Scene::Home, OpenLives);
const Screen unlimited("map_lives_unlimited", Scene::Home, OpenLives, Qor_MyDB::GrantTesterLives);

// The date is counted from the game clock when the action runs, 12 * 60 = 720 seconds ahead, so
// twelve minutes of waiting are left.
const Screen refill("map_lives_refill", Scene::Home, OpenLives,
    [] { SPrefs::SetDate("LifeTimer", Qor_GameUtilities::Now() + TimeSpan::FromSeconds(12 * 60)); });

// Opens the same tab as map_areas; the stored level, 62 instead of 61, makes the difference.
const Screen taskDone(
    "map_areas_task_done", Scene::Home, [] { Qor_AreaTabHandler::instance->OpenCloseAreaTab(true); },
    [] { SPrefs::SetInt(Qor_DBKeys::Level, 62); });

// Fills in the text and background directly, so no real wait is needed; 30 goes into the pattern
// as "30 Min".
const Screen olderWelcome("map_older_welcome", Scene::Home, [] {
    Qor_LevelSceneController::instance->amountText->SetTerm("{0} Min", {30});
    Qor_LevelSceneController::instance->blackBG->SetActive(true);
});

// Two seconds of frames let the animation get under way before the action returns.
const Screen gift("map_lives_gift", Scene::Home, [] {
    Find<Qor_InfLifeRewardAnimationView>().PlayWelcomeRewardAnimation(30, {});
    Run(2);
});

}  // namespace
}  // namespace dm::driver
