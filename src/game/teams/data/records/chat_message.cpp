/*
 * Turns one field of a sender's cloud document into a chat message, and a message into a line of
 * coloured text. Decode takes the time from the field's name and the kind and text from its value,
 * then asks SystemText whether the kind has fixed wording.
 */
#include "game/teams/data/records/chat_message.hpp"

#include "base/format.hpp"
#include "base/parse.hpp"
#include "game/teams/data/records/document_field.hpp"

namespace dm {
namespace {

/// What follows the sender's name; null for a kind that carries its own text.
const char* SystemText(MessageType kind) {
    switch (kind) {
        case MessageType::StartNewTeamType: return " has started a new Team";
        case MessageType::JoinedTeamType: return " joined the Team";
        case MessageType::Typing: return " is Typing";
        case MessageType::LeaveType: return " has left the Team";
        case MessageType::RequestToJoinTeamType: return " wants to join the Team";
        case MessageType::ModifyTeamType: return " has modify the Team";
        default: return nullptr;
    }
}

}  // namespace

std::optional<ChatMessage> Qor_MessageTypesClass::Decode(const std::string& teamId, const std::string& userId,
    const std::string& userName, const std::string& fieldName, const CloudValue& value) {
    const std::optional<int64_t> time = ParseLong(fieldName);
    const std::string stored = value.ToString();
    // Only the first colon splits, so a text keeps its own: "ChatType:at 5:30" gives ChatType and
    // "at 5:30".
    const size_t colon = stored.find(':');
    if (!time || colon == stored.npos) return std::nullopt;

    const MessageType kind = ParseEnum<MessageType>(stored.substr(0, colon)).value_or(MessageType::ChatType);
    const char* systemText = SystemText(kind);
    // A system line drops its stored text: JoinedTeamType from Ann reads "Ann joined the Team",
    // whatever followed the colon.
    return ChatMessage{userId, userName, teamId, *time, kind,
        systemText ? userName + systemText : Shown(std::string_view(stored).substr(colon + 1), ShownTextLength)};
}

std::string Qor_MessageTypesClass::ToString() const {
    return Format(
        "<color=yellow>TeamID:{0} , UserID:{1} , Username:{2} , Messagetime:{3} , Messagetype:{4} , "
        "message:{5}</color>",
        TeamID, UserID, Username, Messagetime, NameOf(Messagetype), Message);
}

}  // namespace dm
