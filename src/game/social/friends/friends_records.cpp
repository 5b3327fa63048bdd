/*
 * Builds and edits the friends records in memory: requests, friend entries and the chat of a
 * friendship with its read marks. Requests and chats are stamped as they are constructed, requests
 * from the UTC clock and chats and friendships from the game clock. A chat time then doubles as
 * the read mark: visiting a chat stores its last message's time, and the count of new messages
 * looks that time up again. The free functions at the end search or change the record they are
 * given and nothing else, so writing it to the cloud is left to their callers.
 */
#include "game/social/friends/friends_records.hpp"

#include <algorithm>
#include <vector>

#include "base/clock.hpp"
#include "game/core/game_clock.hpp"

namespace dm {
namespace {

int64_t GameSeconds() {
    return Qor_GameUtilities::Now().UnixSeconds();
}

}  // namespace

GameFriendRequest::GameFriendRequest(std::string from, std::string to)
    : GameFriendRequest(std::move(from), std::move(to), Clock::Get().UtcNow().UnixSeconds()) {}

// A chat made without arguments already carries the current game second, not the zero of the
// field's initialiser.
GameFriendChatData::GameFriendChatData() : chatTime(GameSeconds()) {}

GameFriendChatData::GameFriendChatData(std::string sender, int type, std::string text)
    : chatUserID(std::move(sender)), chatTime(GameSeconds()), chatMessageType(type), chatMessage(std::move(text)) {}

GameFriendshipData::GameFriendshipData() : friendshipStartDateTime(GameSeconds()) {}

bool GameFriendshipData::HasMember(const std::string& userId) const {
    return std::ranges::find(friendIds, userId) != friendIds.end();
}

// Counts what stands after the seen message. With 5 messages and the mark on the second, index 1,
// that is 5 - 1 - 1 = 3; with the mark on the last it is 0.
int GameFriendshipData::GetNewMessagesCount(const std::string& userId) const {
    const int all = static_cast<int>(gameFriendChatDatas.size());
    const auto member = std::ranges::find(friendIds, userId);
    const size_t i = member - friendIds.begin();
    // The order of these tests matters: for a user who is no member, `i` equals the size of
    // `friendIds` and must not be used as an index. The list of marks may also be shorter than
    // `friendIds`, and a member without a slot counts as having seen nothing.
    if (member == friendIds.end() || i >= lastSeenMessageTime.size() || lastSeenMessageTime[i] == 0) return all;
    const auto seen = std::ranges::find(gameFriendChatDatas, lastSeenMessageTime[i], &GameFriendChatData::chatTime);
    if (seen == gameFriendChatDatas.end()) return 0;
    return std::clamp(all - 1 - static_cast<int>(seen - gameFriendChatDatas.begin()), 0, all);
}

void GameFriendshipData::OnSetLastSeenMessage(const std::string& userId, int64_t time) {
    const auto member = std::ranges::find(friendIds, userId);
    if (member == friendIds.end() ||
        std::ranges::find(gameFriendChatDatas, time, &GameFriendChatData::chatTime) == gameFriendChatDatas.end())
        return;
    const size_t i = member - friendIds.begin();
    if (i < lastSeenMessageTime.size()) lastSeenMessageTime[i] = time;
}

void GameFriendshipData::OnGameFriendsShipDataChatVisited(const std::string& userId) {
    if (!gameFriendChatDatas.empty()) OnSetLastSeenMessage(userId, gameFriendChatDatas.back().chatTime);
}

// One pass is enough because the seconds are sorted: if the sender holds 10, 11 and 13, a message
// of 10 moves to 11, then to 12, and 13 no longer matches, so 12 is used. Repeated seconds do no
// harm, since the message has already moved past them.
int64_t GameFriendshipData::AddChat(GameFriendChatData message) {
    // The sender's seconds from this one on, in order: a chat that another wrote may hold any number of them.
    std::vector<int64_t> taken;
    for (const GameFriendChatData& held : gameFriendChatDatas)
        if (held.chatUserID == message.chatUserID && held.chatTime >= message.chatTime) taken.push_back(held.chatTime);
    std::ranges::sort(taken);
    for (const int64_t second : taken)
        if (second == message.chatTime) ++message.chatTime;
    gameFriendChatDatas.push_back(std::move(message));
    // Read from the stored message, because `message` has been moved from.
    return gameFriendChatDatas.back().chatTime;
}

// Without slots `OnSetLastSeenMessage` has nowhere to write, and every message would stay new to
// both members.
void GameFriendshipData::FillLastSeen() {
    if (lastSeenMessageTime.empty()) lastSeenMessageTime = {0, 0};
}

namespace GameFriendsUtilities {

bool DoesGameFriendRequestExist(const std::vector<GameFriendRequest>& requests, const GameFriendRequest& request) {
    return std::ranges::any_of(requests, [&](const GameFriendRequest& held) { return held.IsSamePair(request); });
}

bool DoesGameFriendRequestExist(const UserGameFriendsData& record, const GameFriendRequest& request) {
    return DoesGameFriendRequestExist(record.gameFriendRequests, request);
}

void RemoveGameFriendRequest(UserGameFriendsData& record, const GameFriendRequest& request) {
    std::erase_if(record.gameFriendRequests, [&](const GameFriendRequest& held) { return held.IsSamePair(request); });
}

// The pointer leads into the record's own vector, so it must not be kept across a change to
// `gameFriends`.
const GameFriend* FindGameFriend(const UserGameFriendsData& record, const std::string& userId) {
    const auto entry = std::ranges::find(record.gameFriends, userId, &GameFriend::userID);
    return entry == record.gameFriends.end() ? nullptr : &*entry;
}

bool DoesGameFriendExist(const UserGameFriendsData& record, const std::string& userId) {
    return FindGameFriend(record, userId);
}

bool DoesGameFriendExist(const UserGameFriendsData& record, const GameFriend& entry) {
    return DoesGameFriendExist(record, entry.userID);
}

bool DoesGameFriendExistWithFriendShipId(const UserGameFriendsData& record, const std::string& friendshipId) {
    return std::ranges::find(record.gameFriends, friendshipId, &GameFriend::friendshipUniqueID) !=
           record.gameFriends.end();
}

void RemoveGameFriend(UserGameFriendsData& record, const std::string& userId) {
    std::erase_if(record.gameFriends, [&](const GameFriend& entry) { return entry.userID == userId; });
}

}  // namespace GameFriendsUtilities

}  // namespace dm
