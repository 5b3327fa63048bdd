#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/rewards.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// A reward that a message carries.
struct InboxRewardDataType {
    RewardTypes SelectRewardType = RewardTypes::None;
    int Amount = 0;

    InboxRewardDataType() = default;
    InboxRewardDataType(RewardTypes type, int amount) : SelectRewardType(type), Amount(amount) {}
    bool operator==(const InboxRewardDataType&) const = default;
};

/// A message of the game's operators: to some players, with rewards that each of them claims once, or, when its first
/// addressee is a platform, the note of a new version for the devices of that platform.
struct Qor_InboxMessage {
    static constexpr auto patchNoteIdAndroidKey = "Android", patchNoteIdIOSKey = "IOS";
    /// More are not shown: a message is written by hand.
    static constexpr size_t MostRewards = 8, MostAddressees = 10'000, MostTokenLength = 64;
    static constexpr int MostAmount = 1'000'000;

    /// Ticks of the game clock when it was sent; its decimal text names the message.
    int64_t messageSendTime = 0;
    /// "\n", as two characters, stands for a line break.
    std::string messageText;
    std::vector<InboxRewardDataType> messageRewardData;
    std::vector<std::string> sendTo;
    std::vector<std::string> claimedBy;
    /// Of a claimant, the token that the device which claimed made for the claim: it tells that device's claim from one
    /// that another device of the player made. Claims from before tokens have none.
    std::map<std::string, std::string> claimTokens;
    /// Of the app, named by a patch note.
    std::string version;

    std::string Id() const { return std::to_string(messageSendTime); }
    bool IsPatchNote() const;
    bool IsClaimedBy(const std::string& userId) const;
    bool IsAddressedTo(const std::string& userId) const;
    /// The body with its line breaks.
    std::string Body() const;
    Rewards RewardsToGrant() const;

    /// A document of the inbox, which need not have been written by the operators' tools: a field of another kind
    /// reads as empty, a reward of no known kind or amount is left out, and lists are cut to their bound.
    static Qor_InboxMessage Decode(const CloudMap& fields);
    CloudMap Encode() const;
};

}  // namespace dm
