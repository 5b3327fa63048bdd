#pragma once

#include <optional>
#include <string>

#include "base/json.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// A message of the global chat. In the cloud it is a field of its sender's document: "<chatTime>" = its JSON.
struct GlobalChatData {
    std::string chatUserID;
    /// Unix seconds of the game clock. With the sender, it names the message: a message changed in place keeps both.
    int64_t chatTime = Qor_GameUtilities::Now().UnixSeconds();
    /// Stored as its number.
    MessageType chatMessageType = MessageType::ChatType;
    std::string chatMessage;
    DM_RECORD(chatUserID, chatTime, chatMessageType, chatMessage);

    GlobalChatData() = default;
    GlobalChatData(std::string sender, MessageType kind, std::string content)
        : chatUserID(std::move(sender)), chatMessageType(kind), chatMessage(std::move(content)) {}

    /// A field of the document of `senderId`, which anybody may have written: none unless its name is a number and
    /// its value a message of that sender. A kind that is not known is an ordinary message.
    static std::optional<GlobalChatData> Decode(
        const std::string& senderId, const std::string& fieldName, const CloudValue& value);
    std::string FieldName() const { return std::to_string(chatTime); }

    bool IsEqual(const GlobalChatData& other) const { return *this == other; }
    bool IsSameMessage(const GlobalChatData& other) const {
        return chatUserID == other.chatUserID && chatTime == other.chatTime;
    }
    bool operator==(const GlobalChatData&) const = default;
};

}  // namespace dm
