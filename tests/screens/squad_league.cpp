#include "game/events/team/squad_league/squad_league.hpp"
#include "base/clock.hpp"
#include "driver/screens.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

using Board = Qor_SquadLeague_PlayAreaPopupController;
using User = Qor_LBUserDetail;
using Team = Qor_TeamDetail;

constexpr auto MyTeam = "7788990";

struct TeamOfLeague {
    std::string id, name;
    int icon;
    std::vector<int> scores;
};

/// Anna's team and six rivals, whose members scored these points in this week's league; Anna has `mine`.
void League(int mine) {
    const std::vector<TeamOfLeague> teams{{MyTeam, "Copper Pots", 3, {6, 5, 2, 0, 1}},
        {"5566771", "Salt Cellar", 7, {9, 8, 7, 1, 0}}, {"3344552", "Honey Jar", 12, {2, 1, 1, 0, 0, 0}},
        {"2233441", "Pepper Mill", 5, {4, 3, 2, 2, 1}}, {"1122330", "Butter Churn", 9, {3, 2, 2, 1, 1}},
        {"6677882", "Olive Press", 1, {1, 1, 0, 0, 0}}, {"7788001", "Spice Rack", 14, {1, 0, 0, 0, 0, 0}}};
    const int64_t now = Qor_GameUtilities::Now().ticks;
    std::vector<online::Player> players;
    int made = 0;
    for (const TeamOfLeague& team : teams) {
        std::vector<online::Player> members = online::MadeUp(made + static_cast<int>(team.scores.size()));
        members.erase(members.begin(), members.begin() + made);
        made += static_cast<int>(team.scores.size());
        std::string ids = team.id == MyTeam ? "me" : "";
        for (size_t i = 0; i < members.size(); ++i) {
            members[i].fields.insert_or_assign(User::TeamID_Path, team.id);
            members[i].fields.insert_or_assign(User::TeamTournamentScrore_Path, team.scores[i]);
            members[i].fields.insert_or_assign(User::TeamTournamentScoreUpdatedDate_Path, now);
            ids += (ids.empty() ? "" : ",") + members[i].id;
        }
        players.insert(players.end(), members.begin(), members.end());
        const int count = static_cast<int>(members.size()) + (team.id == MyTeam ? 1 : 0);
        Qor_FirebaseDocumentPaths::GetLBTeamData(team.id)->Set(
            {{Team::TeamID_Path, team.id}, {Team::TeamName_Path, team.name}, {Team::Leader_Path, members.front().id},
                {Team::Member_Path, count}, {Team::TeamIcon_Path, team.icon}, {Team::TeamType_Path, "Public"},
                {Team::TeamUserIDs_Path, ids}, {Team::TeamScore_Path, 40 * count}});
    }
    players.push_back({.id = "me",
        .name = "Anna",
        .level = 37,
        .fields = {{User::TeamID_Path, MyTeam}, {User::TeamTournamentScrore_Path, mine},
            {User::TeamTournamentScoreUpdatedDate_Path, now}}});
    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, MyTeam);
    SPrefs::SetInt(Qor_DBKeys::TeamTournamentScore, mine);
    SPrefs::SetString(Qor_DBKeys::TeamTournamentScore_Date, std::to_string(now));
    online::SignInAmong(players);
}

/// Friday, the first day of the league, at a level that has it.
Action OnFriday(int level) {
    return [=] {
        SPrefs::SetInt(Qor_DBKeys::Level, level);
        Clock::Get().Advance(TimeSpan::FromDays(4));
        SPrefs::DeleteKey(Qor_DBKeys::WelcomeRewardCollectDate);
        // Friday's menu has been seen too.
        const Qor_WeeklyMenuPlayerDataPrefs menu{
            .participationCount = 1, .lastEventParticipatedDay = Qor_GameUtilities::Now().ToString()};
        for (int day = 0; day < 7; ++day)
            SPrefs::SetString("WeeklyEvent" + NameOf(static_cast<Qor_EventsNames>(day)) + "Data", ToJson(menu));
    };
}

/// The board, after its first opening of the run.
Action Opened(int mine, Action then = {}) {
    return [=] {
        League(mine);
        Qor_SquadLeague_InfoPopupController::IsOpenOnce = true;
        online::RunUntil([] { return Qor_AllTeams::Teams.size() >= 7; });
        Find<Board>().OpenPopup();
        Run(3);
        if (then) then();
    };
}

/// This week's league, after which Anna's team stands second and she has `mine` of its points.
Action AfterTheLeague(int mine) {
    return [=] {
        Opened(0)();
        Find<Board>().ClosePopup();
        SPrefs::SetInt(Qor_DBKeys::TeamTournamentScore, mine);
        Qor_UserManager::UpdatedUserIfRequire(true);
        Run(1);
        Clock::Get().Advance(TimeSpan::FromDays(3));
        Find<Qor_SquadLeagueManager>().teamTournamentUsersClass.reset();
        for (const Ref<Qor_WeekMonthlyEventTimer>& timer :
            World::Get().Root().GetAllInChildren<Qor_WeekMonthlyEventTimer>())
            timer->CheckEventIsActiveNew();
        Find<Board>().OpenPopup();
        Run(3);
    };
}

/// Anna's team and two rivals in this week's league, before she has scored; the day and the level are the journey's.
/// Nothing opens: the journeys go on from the home page.
const Screen team("squad_league_team", Scene::Home, [] { League(0); }, [] { SPrefs::SetInt(Qor_DBKeys::Level, 37); });
/// Anna without a team among rival teams of six, before she opens the league; the day is the journey's.
const Screen teamless(
    "squad_league_teamless", Scene::Home, [] { online::SignInAmong(online::Rivals(3, 6)); },
    [] { SPrefs::SetInt(Qor_DBKeys::Level, 37); });
/// The information that offers her a random team.
const Screen teamlessInfo(
    "squad_league_info_teamless", Scene::Home,
    [] {
        online::SignInAmong(online::Rivals(3, 6));
        Find<Board>().OpenPopup();
        Run(2);
    },
    OnFriday(37));
const Screen info(
    "squad_league_info", Scene::Home,
    [] {
        League(3);
        Find<Board>().OpenPopup();
        Run(2);
    },
    OnFriday(37));
const Screen board("squad_league_board", Scene::Home, Opened(6), OnFriday(37));
const Screen members("squad_league_members", Scene::Home,
    Opened(6,
        [] {
            Find<Board>().MyTeanButtonClick();
            Run(1);
        }),
    OnFriday(37));
const Screen claim("squad_league_claim", Scene::Home, AfterTheLeague(5), OnFriday(37));
const Screen finished("squad_league_finished", Scene::Home, AfterTheLeague(4), OnFriday(37));
const Screen hint("squad_league_hint", Scene::Home,
    Opened(6,
        [] {
            Find<Board>().GetNode().GetInChildren<Qor_BaseHintUIView>()->OnPlayInAnimation();
            Run(2);
        }),
    OnFriday(37));

}  // namespace
}  // namespace dm::driver
