/*
 * Shows the daily and the weekly leaderboard, each with winners and with nobody but Anna signed
 * in. Winners writes both periods into every player's record, so one set of data serves both
 * boards, and OpenBoard differs only in the period that it selects.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/week.hpp"
#include "game/social/leaderboards/leaderboards_page.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/kit/controls.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

using User = Qor_LBUserDetail;

/// Fourteen players who have won levels today and this week, Anna among the middle.
void Winners() {
    const DateTime now = Qor_GameUtilities::Now();
    const auto won = [&](online::Player& player, int wins) {
        // Each score is stored beside the start of its period, today's date or the first day of
        // this week, which ties it to the current board.
        player.fields[User::DailyLeaderBoardDate_Path] = now.Date().ticks;
        player.fields[User::DailyLeaderBoardScore_Path] = wins;
        player.fields[User::WeeklyLeaderBoardDate_Path] = Qor_DateTimeExtensions::StartOfWeek(now).ticks;
        player.fields[User::WeeklyLeaderBoardScore_Path] = wins * 3;
    };
    std::vector<online::Player> players = online::MadeUp(13);
    // Gives 26, 24 and so on down to 2. Anna's 15 falls between 16 and 14, so she comes seventh of
    // fourteen without a tie; tripling for the week keeps that order.
    for (int i = 0; i < static_cast<int>(players.size()); ++i) won(players[i], 26 - (2 * i));
    online::Player anna{.id = "me", .name = "Anna", .level = 20};
    won(anna, 15);
    online::SignInAmong(players, anna);
}

Action OpenBoard(BoardPeriod period) {
    return [period] {
        Find<Qor_TabsHandler>().OpenTab(static_cast<int>(HomeTab::Leaderboard));
        Run(1);
        // The period strip belongs to the page, so the tab is opened and given a second first.
        Find<Qor_LeaderboardsPage>().periods->Select(static_cast<int>(period));
        Run(1);
    };
}

const online::ListScreens daily("leaderboard_daily", Scene::Home,
    {.full = Winners, .empty = [] { online::SignInAmong({}); }}, OpenBoard(BoardPeriod::Daily));
const online::ListScreens weekly("leaderboard_weekly", Scene::Home,
    {.full = Winners, .empty = [] { online::SignInAmong({}); }}, OpenBoard(BoardPeriod::Weekly));

}  // namespace
}  // namespace dm::driver
