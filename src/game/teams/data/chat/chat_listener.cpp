#include "game/teams/data/chat/chat_listener.hpp"

#include <set>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/team_users.hpp"

namespace dm::Qor_CurrentTeamChatListener {
namespace {

using Kind = CloudChange::Kind;
using MessagesByTime = std::map<int64_t, ChatMessage>;

/// Senders whom the user cache lacks, read at one change of the chat; a hostile chat may name any number.
constexpr size_t MostStrangersRead = 60;
/// Of one sender's document, the newest messages that are reported: anybody may fill theirs.
constexpr size_t MostOfOneSender = 500;

/// What has been reported, by sender.
std::map<std::string, MessagesByTime> ChatHistroyDict;
std::optional<CloudListener> chatlistener;
/// Of the listener: a sender read for an earlier one reports nothing.
int generation = 0;

const bool forgets = RunEnd::Forget([] {
    if (chatlistener) chatlistener->Stop();
    chatlistener.reset();
    ChatHistroyDict.clear();
    ++generation;
});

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
            for (const ChatMessage& message : Qor_Team_Chat_Operations::Decode(teamID, sender, MostOfOneSender))
                now.emplace(message.Messagetime, message);
        }
        if (static std::set<std::string> told;
            sender.fields.size() > MostOfOneSender && told.insert(sender.Id()).second)
            LogWarning("The team chat document of {} holds {} fields: only the newest {} messages are read",
                sender.Id(), sender.fields.size(), MostOfOneSender);
        MessagesByTime& known = ChatHistroyDict[sender.Id()];
        Compare(known, now, changes);
        known = std::move(now);
    }
    return changes;
}

/// The user cache leaves out many strong players, yet what they post (a request to join, above all) is for the team
/// to see: their records are read, and then their messages are reported. Those that cannot be read stay unheard.
void HearUncachedSenders(const std::string& teamID, const std::vector<CloudChange>& documents, Callback callback) {
    std::vector<CloudChange> unheard;
    std::vector<std::string> senders;
    for (const CloudChange& document : documents) {
        if (document.kind == Kind::Removed || Qor_AllUsers::Users.contains(document.snapshot.Id())) continue;
        if (unheard.size() == MostStrangersRead) break;
        unheard.push_back(document);
        senders.push_back(document.snapshot.Id());
    }
    if (unheard.empty()) return;
    const int listening = generation;
    Qor_LoadTeamUsersFromFirebase::LoadUsersData(std::move(senders))
        .Then(Forever(), [teamID, unheard = std::move(unheard), callback, listening](const auto&) {
            if (listening != generation || !chatlistener) return;
            if (std::vector<MessageChange> changes = OnDataGetFromListner(teamID, unheard); !changes.empty())
                callback(std::move(changes));
        });
}

}  // namespace

bool StartListener(const std::string& teamID, Callback callback) {
    if (!online::IsAvailable() || !Qor_GameUtilities::IsUserIdExist()) return false;
    StopListner();
    ChatHistroyDict.clear();
    const online::Paths::Collection senders = online::Paths::GetLBTeamChatHistory(teamID);
    if (!senders) return false;
    ++generation;
    chatlistener = senders->Listen(Forever(), [teamID, callback](const std::vector<CloudChange>& documents) {
        callback(OnDataGetFromListner(teamID, documents));
        HearUncachedSenders(teamID, documents, callback);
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
