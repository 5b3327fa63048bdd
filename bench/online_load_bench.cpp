#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "base/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr size_t TeamCount = 500;
constexpr int UsersPerTeam = 20;

Task<> FillCloud() {
    co_await Qor_FirebaseInit::InitFirebase();
    DummyData dummies;
    for (size_t teams = 1; teams <= TeamCount; ++teams) {
        dummies.AddUsers(UsersPerTeam);
        while (dummies.AllTeamList.size() < teams) dummies.GenerateDummyTeams();
    }
    CloudBatch batch;
    for (const UserRecord& user : dummies.AllUserList) {
        user->LastUpdateTime = Clock::Get().UtcNow().UnixSeconds() + 1;
        batch.Set(*Qor_FirebaseDocumentPaths::GetLBUserData(user->ID), user->ToDictionary());
    }
    for (const TeamRecord& team : dummies.AllTeamList)
        batch.Set(*Qor_FirebaseDocumentPaths::GetLBTeamData(team->TeamID), team->ToDictionary());
    co_await batch.Commit();
}

/// The time is that of the longest frame. The listeners start once a run, so there is one iteration.
void LoadTenThousandActiveUsers(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("dunmarrow-online-bench-" + std::to_string(getpid()));
    {
        // The system's clock, under which the database has a thread of its own, as in the game.
        Clock clock;
        KeyValueStore store;
        Engine engine;
        Services services({.dataDir = folder / "device"}, folder / "cloud.db");
        Scenes::Get().Register(0, "LevelScene", [] { return View("Home"); });
        Scenes::Get().Load("LevelScene");

        const auto longestFrameUntil = [&](const std::function<bool()>& done) {
            std::chrono::duration<double> longest{};
            while (!done()) {
                const auto start = std::chrono::steady_clock::now();
                services.Update();
                engine.Step(1 / 60.f);
                longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return longest.count();
        };
        const Task<> filling = FillCloud();
        longestFrameUntil([&] { return filling.IsDone(); });
        // Or the allocator would tidy up after the filling in a frame of the load.
        malloc_trim(0);

        for (auto _ : state) {
            const Object watcher;
            bool allApplied = false;
            Qor_GameDelegates::onUpdateLeaderBoardUsers.Add(watcher, [&] { allApplied = true; });
            const Task<bool> load = Qor_APIHandler::LoadAllUser();
            state.SetIterationTime(longestFrameUntil([&] { return load.IsDone() && (allApplied || !load.Result()); }));
        }
        state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
        state.counters["teams"] = static_cast<double>(Qor_AllTeams::Teams.size());
        engine.Shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadTenThousandActiveUsers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
