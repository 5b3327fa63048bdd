#pragma once

#include <optional>
#include <string>

#include "base/enum_names.hpp"
#include "game/core/game_clock.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// Stored by name.
DM_ENUM(MessageType, StartNewTeamType, JoinedTeamType, ChatType, RequestingHeartType, EmojiType, HelpType, Typing,
    LeaveType, RequestToJoinTeamType, ModifyTeamType, CookPassType, DemoteType, PromoteType, RequestInviteToJoinTeam);

/// A message of a team's chat. In the cloud it is a field of its sender's document: "<time>" = "<kind>:<text>".
struct Qor_MessageTypesClass {
    std::string UserID, Username, TeamID;
    /// Unix seconds. With the sender, it is the message's identity.
    int64_t Messagetime = Qor_GameUtilities::Now().UnixSeconds();
    MessageType Messagetype = MessageType::ChatType;
    std::string Message;

    /// None for a field that is no message. An unknown kind is an ordinary message, and the text of a system line is
    /// made afresh from `userName`.
    static std::optional<Qor_MessageTypesClass> Decode(const std::string& teamId, const std::string& userId,
        const std::string& userName, const std::string& fieldName, const CloudValue& value);
    std::string StoredValue() const { return NameOf(Messagetype) + ":" + Message; }

    bool IsSenderEqual(const Qor_MessageTypesClass& other) const {
        return UserID == other.UserID && Messagetime == other.Messagetime;
    }
    bool operator==(const Qor_MessageTypesClass& other) const {
        return IsSenderEqual(other) && Messagetype == other.Messagetype && Message == other.Message;
    }
    std::string ToString() const;
};

using ChatMessage = Qor_MessageTypesClass;
using ChatMessages = std::vector<ChatMessage>;

}  // namespace dm
