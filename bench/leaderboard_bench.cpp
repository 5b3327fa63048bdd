/*
 * Measures two views over a cache of 100,000 players: the daily leaderboard as it opens and
 * follows wins, and the home page's play button as changes arrive from the cloud. Both benchmarks
 * install the online data and fill the cache directly through FillCache, without loading it. The
 * first changes cached records in place and announces each one itself. The second commits changed
 * copies to the cloud and runs frames until the listener has brought them back. The cache is
 * static state, so changes made in one iteration remain for the next.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "bench_device.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/core/week.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/social/leaderboards/install.hpp"
#include "game/social/leaderboards/leaderboards_layout.hpp"
#include "game/social/leaderboards/leaderboards_page.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

constexpr int PlayerCount = 100'000;

/// 100,000 players in the cache, as the loader leaves them: a third won levels today, the rest earlier this week.
void FillCache() {
    const DateTime now = Qor_GameUtilities::Now();
    const int64_t today = now.Date().ticks, week = Qor_DateTimeExtensions::StartOfWeek(now).ticks;
    // A fixed seed gives the same players on each run, so figures can be compared between runs.
    std::mt19937 random(7);
    for (int index = 0; index < PlayerCount; ++index) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = "u" + std::to_string(index);
        user->DisplayName = "Cook " + std::to_string(index);
        user->reachLevel = 1 + static_cast<int>(random() % 400);
        user->Country = index % 4 == 0 ? Qor_GameUtilities::GetCurrentCountry() : "elsewhere";
        // Every third index, from u0 to u99999, is dated today, which makes 33,334 players; the
        // win loop below relies on this pattern.
        user->DailyLeaderBoardDate = index % 3 == 0 ? today : today - TimeSpan::FromDays(1).ticks;
        user->DailyLeaderBoardScore = static_cast<int>(random() % 60);
        user->WeeklyLeaderBoardDate = week;
        user->WeeklyLeaderBoardScore = static_cast<int>(random() % 300);
        Qor_AllUsers::AddOrUpdateUserToAllUser(std::move(user));
    }
    // Raised only after the last player is in, so the flags never stand for a half-filled cache.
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
        // The clock starts once the page object exists, so the time covers building its layout,
        // adding it to the world and the frames until its rows show.
        const double start = ThreadMilliseconds();
        Node& screen = World::Get().Add(
            View("Screen").With<Canvas>().Children(layout.Size(1080, 1570).Children(LeaderboardsPageLayout(page))));
        const Ref<kit::LiveList> list = page.boards[0][Qor_LeaderboardsPage::World]->Get<kit::LiveList>();
        // Ready alone is not enough: the first row must also have a cell, which means that the
        // list has something on show.
        device.WorkUntil([&] { return list->State() == LiveState::Ready && list->rows->CellOf(0); });
        // The iteration time is given in seconds, hence the division of milliseconds. It is set
        // before the wins, so they count in the update figures and not in this time.
        state.SetIterationTime((ThreadMilliseconds() - start) / 1e3);

        for (int step = 0; step < 300; ++step) {
            // Multiples of three are the players whom FillCache dated today: a draw of 33,332
            // gives u99996, the highest that can come up. A win by another player would add to a
            // score of an earlier day.
            const UserRecord user =
                Qor_AllUsers::GetUserDetail("u" + std::to_string(3 * static_cast<int>(random() % (PlayerCount / 3))));
            // The record is the cached one, changed in place, so the board learns of the new score
            // only through the delegate call that follows.
            user->DailyLeaderBoardScore += 1 + static_cast<int>(random() % 5);
            Qor_LeaderBoardUserDelegates::onUpdateUser(user);
            updateFrames.push_back(device.Frame());
        }
        // The old page goes, and an uncounted frame passes, before the next iteration builds its
        // own.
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

/// The home page's play button, which shows the share of the known players who have passed the player's level, while
/// batches of five players' changes come through the cloud's listener into a cache of 100,000 players: each frame's
/// main thread's processor time, and apart that of the frames in which a batch was applied.
void AtHomeAsBatchesOfChangesComeAmong100000Players(benchmark::State& state) {
    constexpr int Batches = 200, BatchSize = 5;
    BenchDevice device("dunmarrow-play-button-bench", [] {
        return View("Home").With<Canvas>().Children(View("Page").Size(1080, 1920).Children(LevelEntryLayout()));
    });
    Qor_MyDB::Initialize();
    // FillCache spreads levels evenly over 1 to 400, so about half of the players are past 200 and
    // the button has a real share to work out.
    SPrefs::SetInt(Qor_DBKeys::Level, 200);
    InstallOnlineData(World::Get().Add(View("Lasting")));
    Qor_GameUtilities::SetLogin();
    for (int frame = 0; frame < 3; ++frame) device.Frame();
    FillCache();
    Object watcher;
    int applied = 0;
    Qor_GameDelegates::onUpdateLeaderBoardUsers.Add(watcher, [&applied] { ++applied; });
    // The lambda object is gone when this statement ends, while its coroutine may still be
    // suspended. The body must therefore use no captures, and it names static functions only.
    const Task<bool> listening = [&]() -> Task<bool> {
        co_await Qor_FirebaseInit::InitFirebase();
        co_return co_await Qor_AllUsersListener::WaitUserListenig();
    }();
    // Waits for a first announcement as well, so that it is not taken for one of the measured
    // batches.
    device.WorkUntil([&] { return listening.IsDone() && applied > 0; });
    if (!listening.Result()) {
        state.SkipWithError("the players' listener did not start");
        return;
    }

    std::vector<double> frames, batchFrames;
    std::mt19937 random(13);
    for (auto _ : state) {
        for (int batch = 0; batch < Batches; ++batch) {
            CloudBatch changes;
            for (int change = 0; change < BatchSize; ++change) {
                const UserRecord user =
                    Qor_AllUsers::GetUserDetail("u" + std::to_string(static_cast<int>(random() % PlayerCount)));
                // A copy, so the cache stays as it was until the change comes back through the
                // listener. A player drawn twice in a batch is written twice with the same level.
                Qor_LBUserDetail changed = *user;
                changed.reachLevel += 1;
                // Adding the batch number keeps the times rising when several batches fall within
                // one second: in second t, batch 3 gets t + 3 and batch 4 gets t + 4.
                changed.LastUpdateTime = Clock::Get().UtcNow().UnixSeconds() + batch;
                changes.Set(*Qor_FirebaseDocumentPaths::GetLBUserData(changed.ID), changed.ToDictionary());
            }
            const Task<> committed = changes.Commit();
            // Both conditions are needed, as the change may be heard before the commit reports its
            // end, or after it.
            for (const int before = applied; applied == before || !committed.IsDone();) {
                const int heard = applied;
                frames.push_back(device.Frame());
                // The counter moved during this frame, so the frame applied changes. A batch that
                // arrives in parts adds more than one frame here, and the "batches" counter counts
                // these frames.
                if (applied != heard) batchFrames.push_back(frames.back());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    // Without a visible share the figures would leave out the very work they are meant to show, so
    // the run is marked as failed.
    const Ref<Qor_MyLevelButton> button = World::Get().Root().GetInChildren<Qor_MyLevelButton>();
    if (!button || !button->winShare->IsActiveSelf()) state.SkipWithError("the play button showed no share");
    CountFrames(state, "frame", frames);
    CountFrames(state, "batch", batchFrames);
    state.counters["batch_max_ms"] = Quantile(batchFrames, 1) * 1000;
    state.counters["batches"] = static_cast<double>(batchFrames.size());
    state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
}
BENCHMARK(AtHomeAsBatchesOfChangesComeAmong100000Players)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
