/*
 * Turns inbox documents of the cloud into messages and back, and answers who a message is for and
 * who has claimed it. Decode drops or cuts what is out of bounds, so the rest of the inbox works
 * with lists of limited length and rewards of a positive amount. Encode writes a message as it
 * stands, without checking those bounds again.
 */
#include "game/social/inbox/inbox_message.hpp"

#include <algorithm>

#include "base/strings.hpp"

namespace dm {
namespace {

// Items that are not text are skipped and do not count towards the bound: with a bound of 2, the
// items "a", 5, "b", "c" give "a" and "b".
std::vector<std::string> Texts(const CloudValue& value, size_t most) {
    std::vector<std::string> texts;
    for (const CloudValue& item : value.Items()) {
        if (texts.size() == most) break;
        if (const std::string* text = item.As<std::string>()) texts.push_back(*text);
    }
    return texts;
}

}  // namespace

// Only the first addressee decides: a platform name further down the list does not make a patch
// note.
bool Qor_InboxMessage::IsPatchNote() const {
    return !sendTo.empty() && (sendTo.front() == patchNoteIdAndroidKey || sendTo.front() == patchNoteIdIOSKey);
}

// A blank id matches nobody, even if the list holds a blank entry.
bool Qor_InboxMessage::IsClaimedBy(const std::string& userId) const {
    return !IsBlank(userId) && std::ranges::find(claimedBy, userId) != claimedBy.end();
}

bool Qor_InboxMessage::IsAddressedTo(const std::string& userId) const {
    return !IsBlank(userId) && std::ranges::find(sendTo, userId) != sendTo.end();
}

std::string Qor_InboxMessage::Body() const {
    return Replace(messageText, "\\n", "\n");
}

Rewards Qor_InboxMessage::RewardsToGrant() const {
    Rewards rewards;
    for (const InboxRewardDataType& reward : messageRewardData)
        rewards.push_back({reward.SelectRewardType, reward.Amount});
    return rewards;
}

Qor_InboxMessage Qor_InboxMessage::Decode(const CloudMap& fields) {
    Qor_InboxMessage message;
    message.messageSendTime = FieldOf(fields, "messageSendTime").ToLong();
    message.messageText = FieldOf(fields, "messageText").ToString();
    message.version = FieldOf(fields, "version").ToString();
    message.sendTo = Texts(FieldOf(fields, "sendTo"), MostAddressees);
    message.claimedBy = Texts(FieldOf(fields, "claimedBy"), MostAddressees);
    for (const auto& [claimant, token] : FieldOf(fields, "claimTokens").Fields()) {
        if (message.claimTokens.size() == MostAddressees) break;
        const std::string* text = token.As<std::string>();
        // A token that is too long is dropped whole, since a shortened one would no longer equal
        // the token that was made.
        if (text && text->size() <= MostTokenLength) message.claimTokens.emplace(claimant, *text);
    }
    for (const CloudValue& item : FieldOf(fields, "messageRewardData").Items()) {
        if (message.messageRewardData.size() == MostRewards) break;
        const int type = FieldOf(item.Fields(), "SelectRewardType").ToInt(-1);
        const int amount = FieldOf(item.Fields(), "Amount").ToInt();
        const auto kind = static_cast<RewardTypes>(type);
        // The kind is tested as a range, so this relies on None and Jackpot bounding the real
        // kinds in the enum. An amount of 1 or 1,000,000 is kept; 0 or 1,000,001 is left out, and
        // the rewards after it are still read.
        if (kind <= RewardTypes::None || kind > RewardTypes::Jackpot || amount <= 0 || amount > MostAmount) continue;
        message.messageRewardData.emplace_back(kind, amount);
    }
    return message;
}

CloudMap Qor_InboxMessage::Encode() const {
    CloudArray rewards;
    for (const InboxRewardDataType& reward : messageRewardData)
        rewards.emplace_back(
            CloudMap{{"SelectRewardType", static_cast<int>(reward.SelectRewardType)}, {"Amount", reward.Amount}});
    CloudMap fields{{"messageSendTime", messageSendTime}, {"messageText", messageText},
        {"messageRewardData", std::move(rewards)}, {"sendTo", sendTo}, {"claimedBy", claimedBy}, {"version", version}};
    // With no tokens the field is left out altogether, not written as an empty map.
    if (!claimTokens.empty()) {
        CloudMap tokens;
        for (const auto& [claimant, token] : claimTokens) tokens.emplace(claimant, token);
        fields.emplace("claimTokens", std::move(tokens));
    }
    return fields;
}

}  // namespace dm
