#pragma once

#include <cstdint>
#include <functional>

#include "base/action.hpp"
#include "game/teams/data/records/global_chat_data.hpp"

/// Listens to the global chat, whose senders have a document each, and hands over every message of a document that
/// was added or changed. Removals are not heard. A field that is no message of its document's sender is passed over.
namespace dm::Qor_GlobalChatListener {

struct Handlers {
    std::function<void(const GlobalChatData&)> added, modified;
    /// Of one sender's document, the newest messages that are handed over: anybody may fill theirs.
    size_t mostOfOneSender = SIZE_MAX;
};

/// Replaces any earlier listener. A sender who is not cached is fetched first, and dropped if that fails;
/// `completion` runs once, when the first snapshot has been handed over whole, fetched senders included.
void ListenGlobalChatData(Handlers handlers, Action completion = {});
void RemoveGlobalChatListeners();
bool IsListening();
/// No message of the present listener has been dropped with its sender.
bool HeardEverySender();

}  // namespace dm::Qor_GlobalChatListener
