#pragma once

#include "base/event.hpp"
#include "base/task.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm::Qor_TeamChatHistory {

/// The messages of the player's team, oldest first.
inline ChatMessages CurrentTeamChatHistoryData;

inline void ClearTeamChatHistory() {
    CurrentTeamChatHistoryData.clear();
}

}  // namespace dm::Qor_TeamChatHistory

/// Keeps that history live.
namespace dm::Qor_CurrentTeam_ChatManager {

/// The history has changed.
inline Event<> onNewMsgAddUpdate;
/// A snapshot has been applied, or something else wants the chat screens refreshed.
inline Event<> onTeamPanelChatModified;
/// A row has taken its message away: the chat's list is built again in the chat's own order, and shows its newest
/// line.
inline Event<> onChatListRebuild;

/// Does nothing if that team's chat is live already. Says so if the device is offline.
void ListenMyTeamChat(const std::string& teamId);
/// Stops listening, and empties the history.
void FlusOldChatPanel();

/// As shown: the team's founding line, the rest by time, and requests to join last.
ChatMessages GetChatMessageData();
/// From the history only.
void RemoveMessage(const ChatMessage& message);
/// Deletes the talk of the player's team for everybody, and loads what is left.
Task<bool> DeleteChatTypeAllMessages();

}  // namespace dm::Qor_CurrentTeam_ChatManager
