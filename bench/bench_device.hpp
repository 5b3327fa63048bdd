#pragma once

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "measures.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"
#include "support/thread_time.hpp"

namespace dm {

/// A device in an empty home scene, on a cloud of its own in a folder that goes with it. It runs on the system's
/// clock, under which the database has a thread of its own, as in the game.
class BenchDevice {
public:
    /// `home` builds the home scene, empty unless it is given.
    explicit BenchDevice(
        const std::string& name, const std::function<View()>& home = [] { return View("Home"); })
        : folder_{std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))},
          services_({.dataDir = folder_.path / "device"}, folder_.path / "cloud.db") {
        Scenes::Get().Register(0, "LevelScene", home);
        Scenes::Get().Load("LevelScene");
    }
    ~BenchDevice() { engine_.Shutdown(); }

    /// One frame; the result is the main thread's own processor time for it, in seconds, which the cloud's thread and
    /// a busy machine do not lengthen.
    double Frame() {
        const double start = ThreadMilliseconds();
        services_.Update();
        engine_.Step(1 / 60.f);
        return (ThreadMilliseconds() - start) / 1e3;
    }
    /// Runs frames until `done`; the result is their processor time, as `Frame` counts it.
    double WorkUntil(const std::function<bool()>& done) {
        double work = 0;
        while (!done()) {
            work += Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return work;
    }

    /// A fast scroll through a list, over and over from its top, 240 frames of it; each frame's processor time, as
    /// `Frame` counts it, goes to `frames`.
    void ScrollFast(ScrollView& scroll, std::vector<double>& frames) {
        for (int step = 0; step < 240; ++step) {
            scroll.JumpTo(std::fmod(scroll.Offset() + 97, scroll.MaxOffset()));
            frames.push_back(Frame());
        }
    }

    /// Runs frames until `done`; the result is the longest, in seconds.
    double LongestFrameUntil(const std::function<bool()>& done) {
        std::chrono::duration<double> longest{};
        while (!done()) {
            const auto start = std::chrono::steady_clock::now();
            services_.Update();
            engine_.Step(1 / 60.f);
            longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return longest.count();
    }

private:
    /// Goes last.
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };

    Folder folder_;
    Clock clock_;
    KeyValueStore store_;
    Engine engine_;
    Services services_;
};

/// The median and the 99th percentile of frames timed in seconds, as the counters `name`_median_ms and `name`_p99_ms.
inline void CountFrames(benchmark::State& state, const std::string& name, const std::vector<double>& frames) {
    state.counters[name + "_median_ms"] = Quantile(frames, 0.5) * 1000;
    state.counters[name + "_p99_ms"] = Quantile(frames, 0.99) * 1000;
}

/// The cloud's players and teams loaded as the home scene loads them. Done, asked once a frame, a second after the
/// listener last applied a change: the load's task ends before that, while the players are still taken a few a frame,
/// and the player's own record may come in a batch of its own ahead of everybody's.
class PlayersLoad {
public:
    PlayersLoad() {
        Qor_GameDelegates::onUpdateLeaderBoardUsers.Add(watcher_, [this] { applied_ = true; });
        load_ = Qor_APIHandler::LoadAllUser();
    }
    bool IsDone() {
        const bool still =
            load_.IsDone() && (applied_ || !load_.Result()) && !Qor_AllUsersListener::IsApplyingChanges();
        stillFrames_ = still ? stillFrames_ + 1 : 0;
        return stillFrames_ > 60;
    }

private:
    Object watcher_;
    bool applied_ = false;
    int stillFrames_ = 0;
    Task<bool> load_ = Task<bool>::Resolved(false);
};

/// Puts `dummies`' players, active this week, and teams in the cloud, `teams` teams of `usersPerTeam` players.
inline Task<> FillPlayersAndTeams(DummyData& dummies, size_t teams, int usersPerTeam) {
    co_await Qor_FirebaseInit::InitFirebase();
    for (size_t made = 1; made <= teams; ++made) {
        dummies.AddUsers(usersPerTeam);
        while (dummies.AllTeamList.size() < made) dummies.GenerateDummyTeams();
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

}  // namespace dm
