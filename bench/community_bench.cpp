#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_device.hpp"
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
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

constexpr size_t TeamCount = 500;
constexpr int UsersPerTeam = 20, MessageCount = 500;

/// 10,000 players in 500 teams; the device is a member of the first, whose chat holds 500 lines.
Task<> FillCloud() {
    DummyData dummies;
    co_await FillPlayersAndTeams(dummies, TeamCount, UsersPerTeam);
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
    BenchDevice device("dunmarrow-community-bench");
    Qor_MyDB::Initialize();
    InstallOnlineData(World::Get().Add(View("Lasting")));
    const Task<> filling = FillCloud();
    device.WorkUntil([&] { return filling.IsDone(); });
    // All of them, so that the page is measured without the players still being taken in beside it.
    PlayersLoad load;
    device.WorkUntil([&] { return load.IsDone(); });
    malloc_trim(0);
    // The online data loads once a run, so after another bench's cloud the player is not among it.
    if (!Qor_AllUsers::GetUserDetail(SPrefs::GetString("UserUniqueIDForDataSave"))) {
        state.SkipWithError("run it on its own: the players were loaded from another bench's cloud");
        return;
    }

    std::vector<double> scrollFrames;
    double wall = 0;
    for (auto _ : state) {
        const auto tapped = std::chrono::steady_clock::now();
        const double start = ThreadMilliseconds();
        Node& screen = World::Get().Add(View("Screen").With<Canvas>().Children(CommunityPageLayout().Size(1080, 1570)));
        Qor_CommunityPopupCotroller::THIS->CommunityPanelCicked();
        const Ref<kit::LiveList> list = screen.GetInChildren<kit::LiveList>();
        const double building = (ThreadMilliseconds() - start) / 1e3;
        const double opening =
            device.WorkUntil([&] { return list->State() == LiveState::Ready && list->rows->CellOf(MessageCount - 1); });
        state.SetIterationTime(building + opening);
        wall = std::max(wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - tapped).count());

        device.ScrollFast(*list->rows->GetNode().Get<ScrollView>(), scrollFrames);
        screen.Destroy();
        device.Frame();
    }
    state.counters["open_wall_max_ms"] = wall * 1000;
    CountFrames(state, "scroll", scrollFrames);
    state.counters["users"] = static_cast<double>(Qor_AllUsers::Users.size());
    state.counters["teams"] = static_cast<double>(Qor_AllTeams::Teams.size());
    state.counters["messages"] = static_cast<double>(Qor_CurrentTeam_ChatManager::GetChatMessageData().size());
}
BENCHMARK(OpenTheCommunityPageAmong10000PlayersAnd500Teams)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
