#pragma once

#include "base/task.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm {
struct CloudSnapshot;
}

/// Team chat in the cloud. No task fails: the result says whether the thing was done, and errors are logged.
namespace dm::Qor_Team_Chat_Operations {

/// Refuses an empty text. If the sender has a message of that second already, this one takes the next free second.
Task<bool> PostMessage(const ChatMessage& message);
/// All or none.
Task<bool> PostMessagesAsync(const ChatMessages& messages);
/// Stores the message's present kind and text; one that has been deleted stays so.
Task<bool> ModifiedMessage(const std::string& teamID, const ChatMessage& message);
/// How a help's or a claim's commit went: stored; not made, as the stored request counts the helper already, is full or
/// is gone; refused by the cloud, which wrote nothing; or unheard, which may be stored or not.
using online::Answered;
/// A help for a request of the team's chat, in one commit or none: the answer posted, the helper added to the request
/// as it is stored then with the `ticks` of the help, so that two helpers at once both count, and the asker's lives
/// mail.
Task<Answered> AnswerRequest(const std::string& teamID, const ChatMessage& answer, const ChatMessage& request,
    online::TimedEntry mail, int64_t ticks);

/// The player's record keeps her claims of the team chat's gifts, each with the token of the device that made it, so
/// that a device that heard no answer to its claim tells whether it was its own that was stored, or her other game's.
constexpr auto GiftClaimsField = "GiftClaims";
/// A claim of a gift of the team's chat, in one commit or none: the player added to its claimers as it is stored then,
/// and the claim with `token` to her record; or, where they list her already, it is gone or her record holds a claim of
/// it already, declined.
Task<Answered> ClaimGift(
    const std::string& teamID, const ChatMessage& gift, const std::string& playerId, const std::string& token);
/// Whether the player's record holds her claim of the gift of `sender` at `second` with `token`; none when it could not
/// be read.
Task<std::optional<bool>> HoldsGiftClaim(std::string playerId, std::string sender, int64_t second, std::string token);

Task<bool> DeleteMessage(std::string teamID, ChatMessage message);
Task<bool> DeleteAllRequestToJoinMessages(const std::string& teamID);
/// Talk and news go; the team's founding line, requests and gifts stay.
Task<bool> DeleteAllChatTypeMessages(const std::string& teamID);
Task<bool> DeleteRequestingHeartMessages(std::string teamID, std::string userID);

/// In no order; none when it cannot be read.
Task<std::optional<ChatMessages>> FetchChatHistory(std::string teamID);
/// The messages in one sender's document; none unless that sender is cached.
/// At most the `most` newest by their names, which are their times, as anybody may fill their document; and besides
/// them her last leave and her last join or founding before it, which tell whether her lines show.
ChatMessages Decode(const std::string& teamID, const CloudSnapshot& sender, size_t most = SIZE_MAX);

/// For a team that is being deleted: also leaves its cached members without a team.
void DeleteChat(const std::string& teamID);
/// Maintenance.
Task<bool> DeleteAllChat();

}  // namespace dm::Qor_Team_Chat_Operations
