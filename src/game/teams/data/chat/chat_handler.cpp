/*
 * Writes and reads the slash-separated texts of heart requests and pass claims, and posts messages
 * to a team. The readers accept damaged text: what cannot be read is dropped or keeps its default.
 * `WithHelper` uses both halves of the heart format, reading the request, adding a giver and
 * writing it anew. Every message sent here passes through `Post`, which takes the user's id and
 * name as they are at the call.
 */
#include "game/teams/data/chat/chat_handler.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm {
namespace {

std::vector<std::string> NonBlankPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase_if(pieces, IsBlank);
    return pieces;
}

// The team is passed apart from the user, since a join request goes to a team that the user's
// record need not name yet.
Task<bool> Post(const Qor_LBUserDetail& user, const std::string& teamId, MessageType kind, std::string text) {
    return Qor_Team_Chat_Operations::PostMessage({.UserID = user.ID,
        .Username = user.DisplayName,
        .TeamID = teamId,
        .Messagetype = kind,
        .Message = std::move(text)});
}

}  // namespace

namespace Qor_ChatHandler {

MessageType GetMessageTypeFromString(std::string_view name) {
    return ParseEnum<MessageType>(name).value_or(MessageType::ChatType);
}

std::string SetHeartCountIntoStringFormat(int received, int asked, const OrderedMap<std::string, int64_t>& givers) {
    std::string text = fmt::format("{}/{}/", received, asked);
    for (const auto& [id, ticks] : givers) text += fmt::format("{{{}:{}}},", id, ticks);
    return text;
}

HeartRequest GetHeartCountFromStringFormat(std::string_view text) {
    HeartRequest request;
    const std::vector<std::string> parts = Split(text, "/");
    if (parts.size() >= 3 && Contains(parts[2], ",")) {
        for (const std::string& entry : Split(parts[2], ",")) {
            // Braces become colons, so "{a:10}" turns into ":a:10:", and without its blank ends
            // leaves "a" and "10". An id that holds a colon, comma, slash or brace would not be
            // read back.
            const std::vector<std::string> pair = NonBlankPieces(Replace(Replace(entry, "{", ":"), "}", ":"), ":");
            if (const auto ticks = pair.size() == 2 ? ParseLong(pair[1]) : std::nullopt)
                request.givers[pair[0]] = *ticks;
        }
    }
    // The text's first number is not used: "9/5/{a:10}," gives 1 received. Without a readable
    // second number, `asked` stays 5 and `received` 0, even where givers were read.
    if (const auto asked = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt) {
        request.asked = *asked;
        request.received = static_cast<int>(request.givers.size());
    }
    return request;
}

std::optional<std::string> WithHelper(std::string_view text, const std::string& helperId, int64_t ticks) {
    HeartRequest request = GetHeartCountFromStringFormat(text);
    const int count = static_cast<int>(request.givers.size());
    if (count >= request.asked) return std::nullopt;
    for (const auto& [entry, given] : request.givers) {
        // Keys read as place and id, such as "2_b". The cut is at the first underscore, so an id
        // may hold more of them; a key without one counts towards the total but matches no helper.
        if (const size_t mark = entry.find('_'); mark != entry.npos && entry.substr(mark + 1) == helperId)
            return std::nullopt;
    }
    // For "2/5/{1_a:10},{2_b:11},", helper "c" and ticks 12, the new key is "3_c" and the text
    // becomes "3/5/{1_a:10},{2_b:11},{3_c:12},".
    request.givers[std::to_string(count + 1) + "_" + helperId] = ticks;
    return SetHeartCountIntoStringFormat(count + 1, request.asked, request.givers);
}

std::string SetCookPassClaimUsersMsg(RewardTypes rewardType, int amount, const std::vector<std::string>& userIds) {
    std::string text = fmt::format("{}/{}/", NameOf(rewardType), amount);
    std::set<std::string> written;
    for (const std::string& id : userIds) {
        // The addresses tell the list's last place, not its last value. A blank or repeated id
        // there is skipped and leaves a comma at the end, which `GetCookPassClaimMsg` drops as a
        // blank piece.
        if (!IsBlank(id) && written.insert(id).second) text += &id == &userIds.back() ? id : id + ",";
    }
    Qor_DebugFile::DebugNormalMsg("SetCookPassClaimUsersMsg:: " + text);
    return text;
}

PassClaim GetCookPassClaimMsg(std::string_view text) {
    PassClaim claim;
    const std::vector<std::string> parts = Split(text, "/");
    if (parts.size() < 3) return claim;
    claim.amount = ParseInt(parts[1]).value_or(claim.amount);
    claim.userIds = NonBlankPieces(parts[2], ",");
    return claim;
}

Task<> SendCookPassMessage(RewardTypes rewardType, int amount) {
    using namespace Qor_GameUtilities;
    if (IsInternetOff() || !IsLoggedIn() || !IsUserIdExist()) co_return;
    UserRecord user = Qor_CurrentUser::User();
    if (!Qor_APIHandler::IsLoadedUsersAndTeams())
        user = co_await Qor_UserManager::FetchUser(Qor_CurrentUser::StoredId());
    // Without a team there is nobody to tell, and the flag below is not set either.
    if (!user || IsBlank(user->ID) || IsBlank(user->TeamID)) co_return;

    // Neither this nor the update below is awaited, so the task ends without their results.
    Post(*user, user->TeamID, MessageType::CookPassType, SetCookPassClaimUsersMsg(rewardType, amount, {user->ID}));
    user->IsPurchasedCookPass = true;
    Qor_UserManager::UpdateUserToServer(user);
}

}  // namespace Qor_ChatHandler

namespace Qor_MessageSendHalper {

Task<bool> SendJoinRequest(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::RequestToJoinTeamType, msgUser.DisplayName + " wants to join the Team");
}
Task<bool> SendJoinedMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::JoinedTeamType, msgUser.DisplayName + " has joined the Team");
}
Task<bool> SendLeftTeamMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::LeaveType, msgUser.DisplayName + " has left this Team");
}
Task<bool> SendCreateTeamMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::StartNewTeamType, msgUser.DisplayName + " has started a new Team");
}
// The line goes out under the demoted player's own id and name; the leader appears only in its
// text.
Task<bool> SendDemoteMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::DemoteType, msgUser.DisplayName + " has been demoted by the Leader");
}
Task<bool> SendPromoteMessage(const Qor_LBUserDetail& msgUser, const std::string& teamId) {
    return Post(msgUser, teamId, MessageType::PromoteType, msgUser.DisplayName + " has been promoted by the Leader");
}

}  // namespace Qor_MessageSendHalper
}  // namespace dm
