#pragma once

#include "base/ordered_map.hpp"
#include "base/task.hpp"
#include "game/core/rewards.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/user_detail.hpp"

/// The texts that some kinds of message carry. Messages are sent and changed through `Qor_Team_Chat_Operations`.
namespace dm::Qor_ChatHandler {

/// An unknown name is an ordinary message's.
MessageType GetMessageTypeFromString(std::string_view name);

/// "2/5/{a:10},{b:11},"
struct HeartRequest {
    int asked = 5;
    /// Each giver's id, and the ticks of the gift.
    OrderedMap<std::string, int64_t> givers;
    int received = 0;
};

std::string SetHeartCountIntoStringFormat(int received, int asked, const OrderedMap<std::string, int64_t>& givers = {});
/// The hearts received are the givers that can be read, whatever the text claims.
HeartRequest GetHeartCountFromStringFormat(std::string_view text);
/// The request in `text` with one more giver, `helperId`, in the next place; none when it counts them already or is
/// full.
std::optional<std::string> WithHelper(std::string_view text, const std::string& helperId, int64_t ticks);

/// "Coin/100/a,b"
struct PassClaim {
    RewardTypes rewardType = RewardTypes::Coin;
    int amount = 100;
    std::vector<std::string> userIds;
};

std::string SetCookPassClaimUsersMsg(RewardTypes rewardType, int amount, const std::vector<std::string>& userIds);
/// The reward is coins, whatever the text claims.
PassClaim GetCookPassClaimMsg(std::string_view text);

/// Offers the player's teammates their share of a season pass that has just been bought.
Task<> SendCookPassMessage(RewardTypes rewardType, int amount);

}  // namespace dm::Qor_ChatHandler

/// The lines that tell a team what has happened to `msgUser`. The result is whether the line was stored.
namespace dm::Qor_MessageSendHalper {

Task<bool> SendJoinRequest(const Qor_LBUserDetail& msgUser, const std::string& teamId);
Task<bool> SendJoinedMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId);
Task<bool> SendLeftTeamMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId);
Task<bool> SendCreateTeamMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId);
Task<bool> SendDemoteMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId);
Task<bool> SendPromoteMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId);

}  // namespace dm::Qor_MessageSendHalper
