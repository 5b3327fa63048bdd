/*
 * Defines the screens of the solo events: the star league, the balloon race, the weekly menu and
 * the paw trail. Most actions write scores and start dates to the preferences and then open the
 * event's popup through the world. The last argument of a screen sets the level, the day or the
 * trail progress that its event depends on. League and Race return actions, so one recipe serves
 * several ages and scores.
 */
#include "base/clock.hpp"
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/events/solo/balloon_race/standings.hpp"
#include "game/events/solo/paw_trail/paw_trail_panel.hpp"
#include "game/events/solo/star_rush/star_league.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm::driver {
namespace {

// All seven days get the record, so it does not matter which day's menu is running.
const Seed hasSeenTodaysMenu([] {
    const Qor_WeeklyMenuPlayerDataPrefs record{
        .participationCount = 1, .lastEventParticipatedDay = Qor_GameUtilities::Now().ToString()};
    for (int day = 0; day < 7; ++day)
        SPrefs::SetString("WeeklyEvent" + NameOf(static_cast<Qor_EventsNames>(day)) + "Data", ToJson(record));
});

Action AtLevel(int level) {
    return [=] { SPrefs::SetInt(Qor_DBKeys::Level, level); };
}

/// The name that the player gave herself, which the boards show on her row.
void Named() {
    SPrefs::SetString(Qor_DBKeys::Login_UserName, "Marta");
}

/// Lets the bots play for a while.
template <class Record>
void Backdate(Record record, double minutes) {
    // The record is a copy, so the earlier start takes effect only through SaveDataKey. A league
    // backdated by 16 minutes has bots with 16 minutes of play behind them.
    record.StartDate -= TimeSpan::FromMinutes(minutes).ticks;
    record.SaveDataKey();
}

// The score is stored after the league is activated and before the popup opens, so activation
// cannot overwrite it and the board can read it.
Action League(double minutesOld, int stars) {
    return [=] {
        Named();
        Backdate(KeyLeagueUsersClass::ActivateKeyLeague(), minutesOld);
        SPrefs::SetInt(Qor_DBKeys::StarLeagueScore, stars);
        Find<Qor_StarRushPlayAreaPopup>().OpenPopup();
    };
}

Action Race(int levels) {
    return [=] {
        Named();
        Backdate(CarRaceUsersClass::ActivateCarRace(), 20);
        SPrefs::SetInt(Qor_DBKeys::CarRaceScore, levels);
        Find<Qor_BalloonRace_PlayAreaPopup>().OpenPopup();
        Run(1);
    };
}

/// With a team and the pass.
void SignIn() {
    // The key in the team map and the user's TeamID must stay the same text, since the user refers
    // to the team only by that id.
    const auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamName = "Midnight Bakers";
    team->TeamIcon = 5;
    Qor_AllTeams::Teams["bakers"] = team;
    const auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = user->DisplayName = "Marta";
    user->TeamID = "bakers";
    user->IsPurchasedCookPass = true;
    Qor_CurrentUser::SetCurrentUser(user);
    Named();
    Qor_GameUtilities::SetLogin();
    // The lists were filled by hand above, so they are marked as loaded here for code that checks
    // these flags.
    Qor_AllUsers::isUsersLoaded = Qor_AllTeams::isTeamsLoaded = true;
}

void OnTheTrail() {
    // AtLevel only returns an action; the second pair of parentheses runs it.
    AtLevel(17'000'001)();
    SPrefs::SetInt(Qor_DBKeys::LastTimeShowedSpecialOffer, 18'000'000);
    // Reckoned from the game's clock, so the date stays four days ahead whatever day it is.
    SPrefs::SetDate(Qor_DBKeys::BoosterHarvestLastDate, Qor_GameUtilities::Now().AddDays(4));
    SPrefs::SetInt(Qor_DBKeys::BoosterHarvestCompletedCount, 3);
    SPrefs::SetInt(Qor_DBKeys::BoosterHarvestCurrnetCollected, 24);
}

const Screen leagueInfo(
    "star_rush_info", Scene::Home, [] { Find<Qor_StarRushPlayAreaPopup>().UnlockedBtnClick(); }, AtLevel(30));
const Screen leagueFinished(
    "star_rush_finished", Scene::Home, [] { Find<Qor_StarRushPlayAreaPopup>().OpenInfoPopup(false); }, AtLevel(30));
const Screen league("star_rush_board", Scene::Home, League(16, 5), AtLevel(30));
const Screen leagueMember(
    "star_rush_member", Scene::Home,
    [] {
        SignIn();
        League(16, 5)();
    },
    AtLevel(30));
// 8 * 24 * 60 is 11,520 minutes, so this league began eight days ago.
const Screen leagueOver("star_rush_over", Scene::Home, League(8 * 24 * 60, 40), AtLevel(30));

/// Tuesday, a day of the race.
void RaceToday() {
    AtLevel(30)();
    // One day forward gives Tuesday only if the clock starts on a Monday.
    Clock::Get().Advance(TimeSpan::FromDays(1));
    // Without the date of the last visit there is no welcome-back chest.
    SPrefs::DeleteKey(Qor_DBKeys::WelcomeRewardCollectDate);
}

// Makes the same call as "balloon_race_info"; only the preparation differs. This one sets the
// level but leaves the day alone, while the other moves on to a race day.
const Screen raceFinished(
    "balloon_race_finished", Scene::Home, [] { Find<Qor_BalloonRace_PlayAreaPopup>().OpenInfoPopup(); }, AtLevel(30));
const Screen race("balloon_race_board", Scene::Home, Race(5), RaceToday);
const Screen raceHint(
    "balloon_race_hint", Scene::Home,
    [] {
        // Here the board opens before the sign-in, whereas "star_rush_member" signs in first.
        Race(12)();
        SignIn();
        Find<Qor_BalloonRace_Hint>().GetNode().GetInParents<Qor_BaseHintUIView>()->OnPlayInAnimation();
        Run(1);
    },
    RaceToday);
const Screen raceWon("balloon_race_won", Scene::Home, Race(15), RaceToday);

const Screen raceInvitation(
    "balloon_race_info", Scene::Home, [] { Find<Qor_BalloonRace_PlayAreaPopup>().OpenInfoPopup(); }, RaceToday);
const Screen raceSide(
    "balloon_race_side", Scene::Level,
    [] {
        // Sets the race up by hand, because Race would also open the board's popup.
        Backdate(CarRaceUsersClass::ActivateCarRace(), 20);
        SPrefs::SetInt(Qor_DBKeys::CarRaceScore, 11);
        Find<Qor_PopupWin>().ShowWinPopUp(12);
        Run(0.8f);
    },
    RaceToday);

const Screen menu("weekly_menu", Scene::Home, [] {
    Find<Qor_WeeklyMenuUIPanel>().Cheat(1);
    Find<Qor_WeeklyMenuUIPanel>().ShowWeeklyEventUIPanel();
});

// The action is empty: the home page with the stored trail progress is the whole screen.
const Screen trailBar("paw_trail_bar", Scene::Home, {}, OnTheTrail);
const Screen trail(
    "paw_trail", Scene::Home, [] { Find<Qor_PawTrailFeastController>().OpenBoosterHarvestController(); }, OnTheTrail);
const Screen trailHint(
    "paw_trail_hint", Scene::Home,
    [] {
        auto& trail = Find<Qor_PawTrailFeastController>();
        trail.OpenBoosterHarvestController();
        trail.ClickedMoreInfoBtn();
        Run(3);
    },
    OnTheTrail);
const Screen trailTapToClaim(
    "paw_trail_tap_to_claim", Scene::Home,
    [] {
        // Starts the flight without opening the trail, then runs on for a moment so that it is
        // under way.
        Find<Qor_PawTrailFeastController>().PlayRewardFlight();
        Run(1);
    },
    OnTheTrail);
const Screen trailStart(
    "paw_trail_start", Scene::Home, [] { Find<Qor_PawTrailFeastController>().OpenStartPanel({}); }, OnTheTrail);
const Screen grandPrize(
    "paw_trail_grand_prize", Scene::Home, [] { Find<Qor_PawTrailFeastController>().grandDeteactor->SetActive(true); });

}  // namespace
}  // namespace dm::driver
