/*
 * Turns snapshots of the global chat into calls of the caller's handlers, one for each message. A
 * cached sender's document is handed over at once; any other waits in a coroutine until its sender
 * has been fetched and cached. The callback and those coroutines share one Hearing, which counts
 * what the first snapshot still waits for, and a generation number cuts off fetches begun for an
 * earlier listener. A changed document is handed over anew and not compared with its last state,
 * so handlers must expect messages they have already had.
 */
#include "game/teams/data/chat/global_chat_listener.hpp"

#include <algorithm>
#include <set>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm::Qor_GlobalChatListener {
namespace {

using Kind = CloudChange::Kind;

std::optional<CloudListener> globalChatListener;
/// Tells a fetch that ends after its listener has gone to hand nothing over.
int generation = 0;
/// Some messages of this listener were dropped with their sender, who could not be read.
bool missedMessages = false;

const bool forgets = RunEnd::Forget([] {
    if (globalChatListener) globalChatListener->Stop();
    globalChatListener.reset();
    missedMessages = false;
    ++generation;
});

// Belongs to one listener. Fetches under way hold it too, so it may outlive that listener.
struct Hearing {
    Handlers handlers;
    Action completion;
    /// Senders of the first snapshot still being fetched.
    int pending = 0;
    bool firstHeard = false;

    void CompleteIfDue() {
        // The callback is taken out before it is called, so that it cannot run again even if it
        // leads back here.
        if (firstHeard && pending == 0 && completion) std::exchange(completion, {})();
    }
};

// Lets a sender who could not be read count as a loss only if the document held a real message.
bool HoldsAMessage(const CloudSnapshot& sender) {
    return std::ranges::any_of(sender.fields,
        [&](const auto& field) { return GlobalChatData::Decode(sender.Id(), field.first, field.second).has_value(); });
}

void HandOver(Hearing& hearing, Kind kind, const CloudSnapshot& sender) {
    // The kind is the document's, not the message's: a new line in a document already known goes
    // to `modified`.
    const auto& handler = kind == Kind::Added ? hearing.handlers.added : hearing.handlers.modified;
    // A message is named by its time: the newest names are read, so a full document costs no more than a room.
    using Field = CloudMap::const_iterator;
    std::vector<std::pair<int64_t, Field>> named;
    for (Field field = sender.fields.begin(); field != sender.fields.end(); ++field) {
        if (const std::optional<int64_t> time = ParseLong(field->first)) named.emplace_back(*time, field);
    }
    const size_t most = hearing.handlers.mostOfOneSender;
    if (named.size() > most) {
        static std::set<std::string> told;
        // The set lasts as long as the process, so a sender is logged once, not at every change.
        if (told.insert(sender.Id()).second)
            LogWarning("The global chat document of {} holds {} messages: only the newest {} are read", sender.Id(),
                named.size(), most);
        const auto newest = named.begin() + static_cast<std::ptrdiff_t>(most);
        std::ranges::nth_element(named, newest, std::greater(), &std::pair<int64_t, Field>::first);
        named.erase(newest, named.end());
    }
    // The cut above leaves no order, and handlers get a sender's messages oldest first.
    std::ranges::sort(named, {}, &std::pair<int64_t, Field>::first);
    for (const auto& [time, field] : named) {
        if (const std::optional<GlobalChatData> message =
                GlobalChatData::Decode(sender.Id(), field->first, field->second))
            handler(*message);
    }
}

// The snapshot is taken by value, since the listener's list may be gone when the fetch ends.
Task<> FetchThenHandOver(std::shared_ptr<Hearing> hearing, int heard, Kind kind, CloudSnapshot sender, bool first) {
    const UserRecord user = co_await Qor_UserManager::FetchUser(sender.Id());
    // A stale fetch leaves without lowering the count, so the completion of a replaced listener is
    // not run from here.
    if (heard != generation) co_return;
    if (user) {
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        HandOver(*hearing, kind, sender);
    } else if (HoldsAMessage(sender)) {
        missedMessages = true;
    }
    // Lowered after a failed fetch too; otherwise one unreadable sender would hold back the
    // completion for good.
    if (first) {
        --hearing->pending;
        hearing->CompleteIfDue();
    }
}

void GlobalChatDataChangeOperations(const std::shared_ptr<Hearing>& hearing, const std::vector<CloudChange>& changes) {
    // Read before the flag is set: only fetches of the first snapshot are counted.
    const bool first = !hearing->firstHeard;
    hearing->firstHeard = true;
    for (const auto& [kind, sender] : changes) {
        if (kind == Kind::Removed) continue;
        if (Qor_AllUsers::GetUserDetail(sender.Id())) {
            HandOver(*hearing, kind, sender);
            continue;
        }
        if (first) ++hearing->pending;
        FetchThenHandOver(hearing, generation, kind, sender, first);
    }
    // With an empty first snapshot, or one whose senders are all cached, the completion runs here.
    hearing->CompleteIfDue();
}

}  // namespace

void ListenGlobalChatData(Handlers handlers, Action completion) {
    RemoveGlobalChatListeners();
    // Cleared after the old listener is removed: the raised generation keeps its late fetches from
    // setting the flag again.
    missedMessages = false;
    const online::Paths::Collection room = online::Paths::GetGlobalChatCollection();
    // Without a room the earlier listener is gone all the same, and `completion` is not called.
    if (!room) return;
    const auto hearing = std::make_shared<Hearing>(Hearing{std::move(handlers), std::move(completion)});
    globalChatListener = room->Listen(Forever(),
        [hearing](const std::vector<CloudChange>& changes) { GlobalChatDataChangeOperations(hearing, changes); });
}

void RemoveGlobalChatListeners() {
    ++generation;
    if (globalChatListener) std::exchange(globalChatListener, std::nullopt)->Stop();
}

// Removing the listener leaves the flag alone, so the answer holds until the next start. It is
// also true before any listening.
bool HeardEverySender() {
    return !missedMessages;
}

bool IsListening() {
    return globalChatListener.has_value();
}

}  // namespace dm::Qor_GlobalChatListener
