#include <benchmark/benchmark.h>

#include <random>

#include "bench_device.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/week.hpp"
#include "game/social/leaderboards/install.hpp"
#include "game/social/leaderboards/leaderboards_layout.hpp"
#include "game/social/leaderboards/leaderboards_page.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

constexpr int PlayerCount = 100'000;

/// 100,000 players in the cache, as the loader leaves them: a third won levels today, the rest earlier this week.
void FillCache() {
    const DateTime now = Qor_GameUtilities::Now();
    const int64_t today = now.Date().ticks, week = Qor_DateTimeExtensions::StartOfWeek(now).ticks;
    std::mt19937 random(7);
    for (int index = 0; index < PlayerCount; ++index) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = "u" + std::to_string(index);
        user->DisplayName = "Cook " + std::to_string(index);
        user->reachLevel = 1 + static_cast<int>(random() % 400);
        user->Country = index % 4 == 0 ? Qor_GameUtilities::GetCurrentCountry() : "elsewhere";
        user->DailyLeaderBoardDate = index % 3 == 0 ? today : today - TimeSpan::FromDays(1).ticks;
        user->DailyLeaderBoardScore = static_cast<int>(random() % 60);
        user->WeeklyLeaderBoardDate = week;
        user->WeeklyLeaderBoardScore = static_cast<int>(random() % 300);
        Qor_AllUsers::AddOrUpdateUserToAllUser(std::move(user));
    }
    Qor_AllUsers::isUsersLoaded = Qor_AllTeams::isTeamsLoaded = true;
}

/// From the Leaderboard tab's coming into view until the day's world board shows its rows, over a cache of 100,000
/// players; then frames in which one player after another wins a level of today, each change reaching the board.
/// Both count the main thread's own processor time.
void OpenTheDailyBoardOf100000PlayersAndFollowTheirWins(benchmark::State& state) {
    BenchDevice device("dunmarrow-leaderboard-bench");
    Qor_MyDB::Initialize();
    InstallOnlineData(World::Get().Add(View("Lasting")));
    FillCache();
    Qor_GameUtilities::SetLogin();
    // The home scene loads in the first frames.
    for (int frame = 0; frame < 3; ++frame) device.Frame();

    std::vector<double> updateFrames;
    std::mt19937 random(11);
    for (auto _ : state) {
        View layout = View("Boards").Stretch();
        auto& page = layout.Add<Qor_LeaderboardsPage>();
        page.reach = Qor_LeaderboardsPage::World;
        const double start = ThreadMilliseconds();
        Node& screen = World::Get().Add(
            View("Screen").With<Canvas>().Children(layout.Size(1080, 1570).Children(LeaderboardsPageLayout(page))));
        const Ref<kit::LiveList> list = page.boards[0][Qor_LeaderboardsPage::World]->Get<kit::LiveList>();
        device.WorkUntil([&] { return list->State() == LiveState::Ready && list->rows->CellOf(0); });
        state.SetIterationTime((ThreadMilliseconds() - start) / 1e3);

        for (int step = 0; step < 300; ++step) {
            const UserRecord user =
                Qor_AllUsers::GetUserDetail("u" + std::to_string(3 * static_cast<int>(random() % (PlayerCount / 3))));
            user->DailyLeaderBoardScore += 1 + static_cast<int>(random() % 5);
            Qor_LeaderBoardUserDelegates::onUpdateUser(user);
            updateFrames.push_back(device.Frame());
        }
        screen.Destroy();
        device.Frame();
    }
    CountFrames(state, "update", updateFrames);
    state.counters["update_max_ms"] = Quantile(updateFrames, 1) * 1000;
    state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
}
BENCHMARK(OpenTheDailyBoardOf100000PlayersAndFollowTheirWins)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
