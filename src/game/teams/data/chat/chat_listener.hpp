#pragma once

#include <functional>

#include "game/teams/data/records/chat_message.hpp"
#include "services/cloud/cloud_references.hpp"

/// Listens to one team's chat, and turns the changes of its senders' documents into changes of single messages.
namespace dm::Qor_CurrentTeamChatListener {

struct MessageChange {
    CloudChange::Kind kind;
    ChatMessage message;
};

/// Hears of each snapshot, the first included; the list may be empty.
using Callback = std::function<void(const std::vector<MessageChange>&)>;

/// Replaces any earlier listener. False when it cannot start. A sender who is not cached is not heard.
bool StartListener(const std::string& teamID, Callback callback);
void StopListner();
bool IsTeamChatListenerActive();

}  // namespace dm::Qor_CurrentTeamChatListener
