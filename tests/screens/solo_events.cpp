#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/events/solo/paw_trail/paw_trail_panel.hpp"
#include "game/events/solo/star_rush/star_league.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm::driver {
namespace {

const Seed hasSeenTodaysMenu([] {
    const Qor_WeeklyMenuPlayerDataPrefs record{
        .participationCount = 1, .lastEventParticipatedDay = Qor_GameUtilities::Now().ToString()};
    for (int day = 0; day < 7; ++day)
        SPrefs::SetString("WeeklyEvent" + NameOf(static_cast<Qor_EventsNames>(day)) + "Data", ToJson(record));
});

Action AtLevel(int level) {
    return [=] { SPrefs::SetInt(Qor_DBKeys::Level, level); };
}

/// Lets the bots play for a while.
template <class Record>
void Backdate(Record record, double minutes) {
    record.StartDate -= TimeSpan::FromMinutes(minutes).ticks;
    record.SaveDataKey();
}

Action League(double minutesOld, int stars) {
    return [=] {
        Backdate(KeyLeagueUsersClass::ActivateKeyLeague(), minutesOld);
        SPrefs::SetInt(Qor_DBKeys::StarLeagueScore, stars);
        Find<Qor_StarRushPlayAreaPopup>().OpenPopup();
    };
}

Action Race(int levels) {
    return [=] {
        Backdate(CarRaceUsersClass::ActivateCarRace(), 20);
        SPrefs::SetInt(Qor_DBKeys::CarRaceScore, levels);
        Find<Qor_BalloonRace_PlayAreaPopup>().OpenPopup();
        Run(1);
    };
}

void OnTheTrail() {
    AtLevel(17'000'001)();
    SPrefs::SetInt(Qor_DBKeys::LastTimeShowedSpecialOffer, 18'000'000);
    SPrefs::SetDate(Qor_DBKeys::BoosterHarvestLastDate, Qor_GameUtilities::Now().AddDays(4));
    SPrefs::SetInt(Qor_DBKeys::BoosterHarvestCompletedCount, 3);
    SPrefs::SetInt(Qor_DBKeys::BoosterHarvestCurrnetCollected, 24);
}

const Screen leagueInfo(
    "star_rush_info", Scene::Home, [] { Find<Qor_StarRushPlayAreaPopup>().UnlockedBtnClick(); }, AtLevel(30));
const Screen league("star_rush_board", Scene::Home, League(16, 5), AtLevel(30));
const Screen leagueOver("star_rush_over", Scene::Home, League(8 * 24 * 60, 40), AtLevel(30));

const Screen raceInfo(
    "balloon_race_info", Scene::Home, [] { Find<Qor_BalloonRace_PlayAreaPopup>().infoDetector->SetActive(true); },
    AtLevel(30));
const Screen race("balloon_race_board", Scene::Home, Race(5), AtLevel(30));
const Screen raceWon("balloon_race_won", Scene::Home, Race(15), AtLevel(30));

const Screen menu("weekly_menu", Scene::Home, [] {
    Find<Qor_WeeklyMenuUIPanel>().Cheat(1);
    Find<Qor_WeeklyMenuUIPanel>().ShowWeeklyEventUIPanel();
});

const Screen trailBar("paw_trail_bar", Scene::Home, {}, OnTheTrail);
const Screen trail(
    "paw_trail", Scene::Home, [] { Find<Qor_PawTrailFeastController>().OpenBoosterHarvestController(); }, OnTheTrail);
const Screen grandPrize(
    "paw_trail_grand_prize", Scene::Home, [] { Find<Qor_PawTrailFeastController>().grandDeteactor->SetActive(true); });

}  // namespace
}  // namespace dm::driver
