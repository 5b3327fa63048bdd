/*
 * Keeps the current team's chat in memory in step with the cloud and tells the interface of
 * changes through hooks. Listening first flushes the old chat, then starts the team chat listener,
 * whose changes are merged into the shared history and sorted by time. The panel reads a
 * separately ordered copy, so the history itself stays in time order. The remembered team id keeps
 * a repeated call for the same team from loading the chat again.
 */
#include "game/teams/data/chat/team_chat.hpp"

#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/teams/data/chat/chat_listener.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::Qor_CurrentTeam_ChatManager {
namespace {

using namespace Qor_CurrentTeamChatListener;
using Kind = CloudChange::Kind;

// A reference, so clearing through Qor_TeamChatHistory empties this list as well.
ChatMessages& MyTeamChatHistory = Qor_TeamChatHistory::CurrentTeamChatHistoryData;
std::string previousTeamChatID;

const bool forgets = RunEnd::Forget([] {
    MyTeamChatHistory.clear();
    previousTeamChatID.clear();
});

/// A player whose record is not cached counts as still in the team.
bool IsTeamGone() {
    const UserRecord player = Qor_AllUsers::GetUserDetail(Qor_CurrentUser::StoredId());
    return player && !Qor_AllTeams::GetTeamDetail(player->TeamID);
}

// A modification that matches nothing is dropped, not added, while a removal takes out every
// match.
void Apply(const MessageChange& change) {
    if (change.kind == Kind::Added) return MyTeamChatHistory.push_back(change.message);
    if (change.kind == Kind::Removed) return RemoveMessage(change.message);
    std::ranges::replace_if(
        MyTeamChatHistory, std::bind_front(&ChatMessage::IsSenderEqual, change.message), change.message);
}

void OnCurrentTeamChatMsgUpdate(const std::vector<MessageChange>& changes) {
    // When messages vanish because the team itself has gone, the whole history goes and the rest
    // of the changes are not applied.
    if (std::ranges::count(changes, Kind::Removed, &MessageChange::kind) && IsTeamGone()) {
        Qor_TeamChatHistory::ClearTeamChatHistory();
        online_hooks::teamGone();
    } else if (!changes.empty()) {
        std::ranges::for_each(changes, Apply);
        // Changes arrive grouped by sender, not by time. The stable sort keeps messages of the
        // same second in their present order.
        std::ranges::stable_sort(MyTeamChatHistory, {}, &ChatMessage::Messagetime);
        Attempt("", onNewMsgAddUpdate);
    }
    onTeamPanelChatModified();
}

}  // namespace

void ListenMyTeamChat(const std::string& teamId) {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    if (!Qor_GameUtilities::IsUserIdExist() || IsBlank(teamId)) return;
    // The id alone is not enough: DeleteChat stops the listener without clearing it, and the chat
    // must then be loaded again.
    if (teamId == previousTeamChatID && IsTeamChatListenerActive()) return;

    // Also forgets the remembered id, so that after a failed start the next call tries again.
    FlusOldChatPanel();
    online_hooks::chatLoading();
    if (StartListener(teamId, OnCurrentTeamChatMsgUpdate)) previousTeamChatID = teamId;
}

void FlusOldChatPanel() {
    StopListner();
    previousTeamChatID.clear();
    Qor_TeamChatHistory::ClearTeamChatHistory();
    online_hooks::chatCleared();
}

ChatMessages GetChatMessageData() {
    bool founded = false;
    ChatMessages shown;
    for (const ChatMessage& message : MyTeamChatHistory) {
        // Only the first founding line is shown; later ones are left out of the copy.
        if (message.Messagetype != MessageType::StartNewTeamType || !std::exchange(founded, true))
            shown.push_back(message);
    }
    // False sorts before true: the founding line leads, join requests close, and time orders the
    // rest. A founding at 50, talk at 10 and 20 and a request at 5 come out as 50, 10, 20, 5.
    std::ranges::stable_sort(shown, {}, [](const ChatMessage& message) {
        return std::tuple(message.Messagetype != MessageType::StartNewTeamType,
            message.Messagetype == MessageType::RequestToJoinTeamType, message.Messagetime);
    });
    return shown;
}

// Changes the list in memory only; the stored message stays.
void RemoveMessage(const ChatMessage& message) {
    std::erase_if(MyTeamChatHistory, std::bind_front(&ChatMessage::IsSenderEqual, message));
}

Task<bool> DeleteChatTypeAllMessages() {
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    if (!Qor_AllTeams::GetTeamDetail(teamId) || !co_await Qor_Team_Chat_Operations::DeleteAllChatTypeMessages(teamId))
        co_return false;
    Qor_ToastMessageController::ShowToastMessage("Chat history has been deleted");
    // Without this the call below would find the same team still listened to and return, leaving
    // the old lines in memory.
    previousTeamChatID.clear();
    // The team is read afresh, as it may have changed while the deletion was awaited.
    ListenMyTeamChat(Qor_CurrentUser::User()->TeamID);
    online_hooks::chatDeleted();
    co_return true;
}

}  // namespace dm::Qor_CurrentTeam_ChatManager
