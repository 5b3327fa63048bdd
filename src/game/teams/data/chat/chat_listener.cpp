#include "game/teams/data/chat/chat_listener.hpp"

#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm::Qor_CurrentTeamChatListener {
namespace {

using Kind = CloudChange::Kind;
using MessagesByTime = std::map<int64_t, ChatMessage>;

/// What has been reported, by sender.
std::map<std::string, MessagesByTime> ChatHistroyDict;
std::optional<CloudListener> chatlistener;

void Compare(const MessagesByTime& before, const MessagesByTime& after, std::vector<MessageChange>& changes) {
    for (const auto& [time, message] : after) {
        const auto old = before.find(time);
        if (old == before.end())
            changes.push_back({Kind::Added, message});
        else if (old->second != message)
            changes.push_back({Kind::Modified, message});
    }
    for (const auto& [time, message] : before) {
        if (!after.contains(time)) changes.push_back({Kind::Removed, message});
    }
}

std::vector<MessageChange> OnDataGetFromListner(const std::string& teamID, const std::vector<CloudChange>& documents) {
    std::vector<MessageChange> changes;
    for (const auto& [kind, sender] : documents) {
        if (!Qor_AllUsers::Users.contains(sender.Id())) continue;
        MessagesByTime now;
        if (kind != Kind::Removed) {
            for (const ChatMessage& message : Qor_Team_Chat_Operations::Decode(teamID, sender))
                now.emplace(message.Messagetime, message);
        }
        MessagesByTime& known = ChatHistroyDict[sender.Id()];
        Compare(known, now, changes);
        known = std::move(now);
    }
    return changes;
}

}  // namespace

bool StartListener(const std::string& teamID, Callback callback) {
    if (!online::IsAvailable() || !Qor_GameUtilities::IsUserIdExist()) return false;
    StopListner();
    ChatHistroyDict.clear();
    const online::Paths::Collection senders = online::Paths::GetLBTeamChatHistory(teamID);
    if (!senders) return false;
    chatlistener = senders->Listen(Forever(), [teamID, callback](const std::vector<CloudChange>& documents) {
        callback(OnDataGetFromListner(teamID, documents));
    });
    return true;
}

void StopListner() {
    if (chatlistener) chatlistener->Stop();
    chatlistener.reset();
}

bool IsTeamChatListenerActive() {
    return chatlistener.has_value();
}

}  // namespace dm::Qor_CurrentTeamChatListener
