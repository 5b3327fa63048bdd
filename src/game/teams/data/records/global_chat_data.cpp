/*
 * Reads a global chat message from a document field whose name must be a number and whose value
 * must be JSON text naming the same sender.
 */
#include "game/teams/data/records/global_chat_data.hpp"

#include "base/log.hpp"
#include "base/parse.hpp"

namespace dm {

std::optional<GlobalChatData> GlobalChatData::Decode(
    const std::string& senderId, const std::string& fieldName, const CloudValue& value) {
    if (!ParseLong(fieldName)) return std::nullopt;
    const std::string* text = value.As<std::string>();
    std::optional<GlobalChatData> message = text ? FromJson<GlobalChatData>(*text) : std::nullopt;
    if (!message || message->chatUserID != senderId) {
        LogWarning("A global chat message of {} is not one: {}", senderId, fieldName);
        return std::nullopt;
    }
    // A kind added after RequestInviteToJoinTeam would read as ChatType until this upper bound
    // moves with it.
    const auto kind = static_cast<int>(message->chatMessageType);
    if (kind < 0 || kind > static_cast<int>(MessageType::RequestInviteToJoinTeam))
        message->chatMessageType = MessageType::ChatType;
    return message;
}

}  // namespace dm
