/*
 * Measures how long a full chat list takes to show its newest row, and what each frame of a fast
 * scroll through it costs, for a team's chat and for the room of all players. One run sets up a
 * device with its own cloud, fills in a team and its lines, and waits until the chat data holds
 * all of them; only then does the timed loop build and destroy the list. The room's run fills the
 * team first too, and then posts its own lines through the global chat manager. Times are the main
 * thread's processor time, not elapsed time.
 */
#include <benchmark/benchmark.h>

#include "base/clock.hpp"
#include "bench_device.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/global_chat/install.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/ui/install.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "support/thread_time.hpp"

namespace dm {
namespace {

/// A team's chat of 500 lines; the room of all players keeps its newest 200.
constexpr int TeamLines = 500, RoomLines = 200, Members = 10;

// Lengths differ on purpose of the layout: some lines fit in one row of text and others have to
// wrap.
const char* const Talk[] = {"Hi!", "Who is up for the pastry levels tonight? I still need two stars on the bakery.",
    "Thanks for the lives, everyone. You are the best team ever, and I mean it.", "On my way",
    "Does anyone know how to find the last difference in the kitchen with the blue teapot and the cat?"};

// Makes the same line for the same index, one second after the one before, so the highest index is
// the newest. Index 12 is from sender "3", is a `ChatType` (12 % 8 = 4) and reads `Talk[2]`
// followed by "12".
ChatMessage Line(int index) {
    using enum MessageType;
    const std::string sender = std::to_string(index % Members + 1);
    const MessageType kinds[] = {
        ChatType, ChatType, ChatType, EmojiType, ChatType, RequestingHeartType, ChatType, JoinedTeamType};
    const MessageType kind = kinds[index % std::size(kinds)];
    // Emoji lines carry a number from 0 to 19 as text: index 27 gives "7". The index at the end of
    // a plain line keeps the five texts from repeating exactly.
    std::string text = kind == EmojiType             ? std::to_string(index % 20)
                       : kind == RequestingHeartType ? "1/5/{1_3:1},"
                                                     : Talk[index % std::size(Talk)] + std::to_string(index);
    return {sender, "Member" + sender, "T", 1'700'000'000 + index, kind, std::move(text)};
}

/// A team of ten whose chat holds 500 lines, heard by the first member's device.
Task<> FillChat() {
    co_await Qor_FirebaseInit::InitFirebase();
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = "T";
    team->Leader = "1";
    for (int member = 1; member <= Members; ++member) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = std::to_string(member);
        user->DisplayName = "Member" + user->ID;
        user->TeamID = "T";
        user->LastUpdateTime = Clock::Get().UtcNow().UnixSeconds() + 1;
        // Builds "1,2,3" and so on up to "10", with no comma at either end.
        team->TeamUserIDs += (member > 1 ? "," : "") + user->ID;
        co_await Qor_UserManager::AddUser(user);
    }
    team->Member = Members;
    co_await Qor_TeamManager::AddNewTeamToServer(team);
    ChatMessages lines;
    for (int index = 0; index < TeamLines; ++index) lines.push_back(Line(index));
    co_await Qor_Team_Chat_Operations::PostMessagesAsync(lines);
    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", "1");
    co_await Qor_APIHandler::LoadAllUser();
}

enum class Chat { Team, World };

/// The same lines in the room of all players, where the team's news is an invitation to it.
Task<> FillRoom() {
    // The manager has to exist already; the caller runs frames until `Instance` is set before it
    // starts this task.
    Qor_GlobalChatManager& room = *Qor_GlobalChatManager::Instance;
    room.InitializeGlobalChatManager();
    for (int index = 0; index < RoomLines; ++index) {
        const ChatMessage line = Line(index);
        const bool news = line.Messagetype == MessageType::JoinedTeamType;
        // Every eighth line is news, so 25 of the 200 become invitations, whose message is the
        // team's id instead of a text.
        GlobalChatData message(
            line.UserID, news ? MessageType::RequestInviteToJoinTeam : line.Messagetype, news ? "T" : line.Message);
        message.chatTime = line.Messagetime;
        // Posted one at a time, each after the one before has finished, so the room receives them
        // in order.
        co_await room.OnSendGlobalChatMessage(message);
    }
}

/// Measures opening a chat, full to its lines, until the rows show, and then a fast scroll through it.
void OpenAndScrollAFullChat(benchmark::State& state, Chat kind) {
    const int lines = kind == Chat::Team ? TeamLines : RoomLines;
    BenchDevice device("dunmarrow-chat-bench", [] {
        View scene("Home");
        InstallSharedUi(scene.GetNode());
        return scene.Children(LoaderLayout());
    });
    Qor_MyDB::Initialize();
    InstallOnlineData(World::Get().Add(View("Lasting")));
    const Task<> filling = FillChat();
    device.WorkUntil([&] { return filling.IsDone(); });
    if (kind == Chat::Team) {
        Qor_CurrentTeam_ChatManager::ListenMyTeamChat("T");
        device.WorkUntil([] { return Qor_CurrentTeam_ChatManager::GetChatMessageData().size() == TeamLines; });
    } else {
        // Once the scene is up, and only for the room: the service outlives a run.
        InstallGlobalChat(World::Get().Add(View("Lasting")));
        device.WorkUntil([] { return bool(Qor_GlobalChatManager::Instance); });
        const Task<> posting = FillRoom();
        // Posting being done is not enough: the list is timed only once the manager itself holds
        // all 200 lines.
        device.WorkUntil([&] {
            return posting.IsDone() && Qor_GlobalChatManager::Instance->isInitialized &&
                   Qor_GlobalChatManager::Instance->currentGlobalChatData.size() == RoomLines;
        });
    }

    // Gathered over all iterations: 5 rounds of 240 frames give 1,200 samples for the median and
    // the 99th percentile.
    std::vector<double> scrollFrames;
    for (auto _ : state) {
        Ref<kit::LiveList> list;
        const double start = ThreadMilliseconds();
        Node& chat = World::Get().Add(View("Chat").With<Canvas>().Children(
            (kind == Chat::Team ? TeamChatList() : GlobalChatList()).Size(1080, 1700).Into(list)));
        // Building the nodes happens outside any frame, so it is timed apart and added to the
        // frames' work. Divided by 1e3 because `SetIterationTime` takes seconds.
        const double building = (ThreadMilliseconds() - start) / 1e3;
        // Shown at its newest line.
        const double opening =
            device.WorkUntil([&] { return list->State() == LiveState::Ready && list->rows->CellOf(lines - 1); });
        state.SetIterationTime(building + opening);

        // Falls outside the iteration's time, which is already set, and goes to the scroll
        // counters alone.
        device.ScrollFast(*list->rows->GetNode().Get<ScrollView>(), scrollFrames);
        chat.Destroy();
        // Runs after the list is destroyed and before the next one is built; its cost is in
        // neither figure.
        device.Frame();
    }
    CountFrames(state, "scroll", scrollFrames);
    state.counters["rows"] = lines;
}
// The names "OpenAndScrollAFullChat/Team" and "/World" are used by the table of aims and by the
// list of benches that get a process of their own, so they have to change together.
BENCHMARK_CAPTURE(OpenAndScrollAFullChat, Team, Chat::Team)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndScrollAFullChat, World, Chat::World)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
