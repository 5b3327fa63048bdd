#include <time.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <thread>

#include <unistd.h>

#include "base/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/ui/kit/live_list.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr size_t TeamCount = 500;
constexpr int UsersPerTeam = 20, MessageCount = 500;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// 10,000 players in 500 teams; the device is a member of the first, whose chat holds 500 lines.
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

    const TeamRecord& team = dummies.AllTeamList.front();
    const std::vector<std::string> members = team->MemberIds();
    const char* const talk[] = {"Hi!", "Who is up for the pastry levels tonight? I still need two stars.",
        "Thanks for the lives, everyone. You are the best team ever.", "On my way"};
    ChatMessages lines;
    for (int index = 0; index < MessageCount; ++index) {
        const std::string& sender = members[index % members.size()];
        const bool sticker = index % 6 == 3;
        lines.push_back({sender, "Member", team->TeamID, 1'700'000'000 + index,
            sticker ? MessageType::EmojiType : MessageType::ChatType,
            sticker ? std::to_string(index % 20) : talk[index % std::size(talk)] + std::to_string(index)});
    }
    co_await Qor_Team_Chat_Operations::PostMessagesAsync(lines);
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", team->Leader);
}

/// From the tap on the Community tab until the page shows its team's newest lines, with the cloud's players and teams
/// loaded as the home scene loads them; then a fast scroll through the chat. Both count the main thread's own
/// processor time, which the cloud's thread and a busy machine do not lengthen.
void OpenTheCommunityPageAmong10000PlayersAnd500Teams(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("dunmarrow-community-bench-" + std::to_string(getpid()));
    {
        Clock clock;
        KeyValueStore store;
        Engine engine;
        Services services({.dataDir = folder / "device"}, folder / "cloud.db");
        Qor_MyDB::Initialize();
        Scenes::Get().Register(0, "LevelScene", [] { return View("Home"); });
        Scenes::Get().Load("LevelScene");
        InstallOnlineData();
        const auto frame = [&] {
            const double start = ThreadSeconds();
            services.Update();
            engine.Step(1 / 60.f);
            return ThreadSeconds() - start;
        };
        const auto until = [&](const std::function<bool()>& done) {
            double work = 0;
            while (!done()) {
                work += frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return work;
        };
        const Task<> filling = FillCloud();
        until([&] { return filling.IsDone(); });
        const Task<bool> load = Qor_APIHandler::LoadAllUser();
        until([&] { return load.IsDone(); });
        malloc_trim(0);

        std::vector<double> scrollFrames;
        double wall = 0;
        for (auto _ : state) {
            Ref<kit::LiveList> list;
            const auto tapped = std::chrono::steady_clock::now();
            const double start = ThreadSeconds();
            Node& screen =
                World::Get().Add(View("Screen").With<Canvas>().Children(CommunityPageLayout().Size(1080, 1570)));
            Qor_CommunityPopupCotroller::THIS->CommunityPanelCicked();
            list = screen.GetInChildren<kit::LiveList>();
            const double building = ThreadSeconds() - start;
            const double opening =
                until([&] { return list->State() == LiveState::Ready && list->rows->CellOf(MessageCount - 1); });
            state.SetIterationTime(building + opening);
            wall = std::max(wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - tapped).count());

            ScrollView& scroll = *list->rows->GetNode().Get<ScrollView>();
            for (int step = 0; step < 240; ++step) {
                scroll.JumpTo(std::fmod(scroll.Offset() + 97, scroll.MaxOffset()));
                scrollFrames.push_back(frame());
            }
            screen.Destroy();
            frame();
        }
        std::ranges::sort(scrollFrames);
        state.counters["open_wall_max_ms"] = wall * 1000;
        state.counters["scroll_median_ms"] = scrollFrames[scrollFrames.size() / 2] * 1000;
        state.counters["scroll_p99_ms"] = scrollFrames[scrollFrames.size() * 99 / 100] * 1000;
        state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
        state.counters["teams"] = static_cast<double>(Qor_AllTeams::Teams.size());
        state.counters["messages"] = static_cast<double>(Qor_CurrentTeam_ChatManager::GetChatMessageData().size());
        engine.Shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenTheCommunityPageAmong10000PlayersAnd500Teams)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
