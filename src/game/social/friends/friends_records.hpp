#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

// The records of the friends documents (one a user: requests and friends) and of the friendship documents (one a
// pair of friends: their private chat). Each is stored as the JSON of its fields, in this order.

namespace dm {

struct GameFriendRequest {
    std::string sentFromUser, sentToUser;
    /// Unix seconds of the device's own clock: it takes part in no comparison.
    int64_t requestDateTime = 0;
    DM_RECORD(sentFromUser, sentToUser, requestDateTime);

    GameFriendRequest() : GameFriendRequest({}, {}) {}
    GameFriendRequest(std::string from, std::string to);
    GameFriendRequest(std::string from, std::string to, int64_t time)
        : sentFromUser(std::move(from)), sentToUser(std::move(to)), requestDateTime(time) {}

    /// A request is its pair, in its direction.
    bool IsSamePair(const GameFriendRequest& other) const {
        return sentFromUser == other.sentFromUser && sentToUser == other.sentToUser;
    }
};

struct GameFriend {
    std::string userID, friendshipUniqueID;
    DM_RECORD(userID, friendshipUniqueID);
};

struct UserGameFriendsData {
    std::vector<GameFriendRequest> gameFriendRequests;
    std::vector<GameFriend> gameFriends;
    DM_RECORD(gameFriendRequests, gameFriends);
};

struct GameFriendChatData {
    std::string chatUserID;
    /// Unix seconds of the game clock, so two messages of one second share it.
    int64_t chatTime = 0;
    /// A `MessageType`.
    int chatMessageType = 0;
    std::string chatMessage;
    DM_RECORD(chatUserID, chatTime, chatMessageType, chatMessage);

    GameFriendChatData();
    GameFriendChatData(std::string sender, int type, std::string text);

    bool IsEqual(const GameFriendChatData& other) const { return *this == other; }
    /// Ignores the text, so a heart request whose counts were rewritten is still found.
    bool IsSenderEqual(const GameFriendChatData& other) const {
        return chatUserID == other.chatUserID && chatTime == other.chatTime && chatMessageType == other.chatMessageType;
    }
    bool operator==(const GameFriendChatData&) const = default;
};

struct GameFriendshipData {
    std::string friendshipUniqueID;
    /// The sender of the request that was accepted, then its receiver.
    std::vector<std::string> friendIds;
    /// Unix seconds of the game clock.
    int64_t friendshipStartDateTime = 0;
    /// Oldest first.
    std::vector<GameFriendChatData> gameFriendChatDatas;
    /// Beside `friendIds`: the time of the last message that each has seen, 0 for none.
    std::vector<int64_t> lastSeenMessageTime;
    DM_RECORD(friendshipUniqueID, friendIds, friendshipStartDateTime, gameFriendChatDatas, lastSeenMessageTime);

    GameFriendshipData();

    /// Every message is new to somebody who is no member or has seen none; none is when the seen one has gone.
    int GetNewMessagesCount(const std::string& userId) const;
    /// Only to a time that a message carries, and never lengthens the list.
    void OnSetLastSeenMessage(const std::string& userId, int64_t time);
    void OnGameFriendsShipDataChatVisited(const std::string& userId);
    /// Two zeros in place of an empty list.
    void FillLastSeen();
    bool HasMember(const std::string& userId) const;
    /// Appends `message` at the first second from its own that no message of its sender holds, for a message is known
    /// by its sender and second: two of one second would be taken for one, and one of them lost or counted twice.
    /// Gives that second.
    int64_t AddChat(GameFriendChatData message);
};

/// The cool-downs of the playmate chat's heart request and of a teammate invite.
struct Qor_GameFriendsManagerData {
    float heartRequestRestTimeInMinutes = 120;
    float teammateRequestRestTimeInMinutes = 30;
    DM_RECORD(heartRequestRestTimeInMinutes, teammateRequestRestTimeInMinutes);
};

namespace GameFriendsUtilities {

bool DoesGameFriendRequestExist(const std::vector<GameFriendRequest>& requests, const GameFriendRequest& request);
bool DoesGameFriendRequestExist(const UserGameFriendsData& record, const GameFriendRequest& request);
void RemoveGameFriendRequest(UserGameFriendsData& record, const GameFriendRequest& request);
bool DoesGameFriendExist(const UserGameFriendsData& record, const std::string& userId);
bool DoesGameFriendExist(const UserGameFriendsData& record, const GameFriend& entry);
bool DoesGameFriendExistWithFriendShipId(const UserGameFriendsData& record, const std::string& friendshipId);
void RemoveGameFriend(UserGameFriendsData& record, const std::string& userId);
/// The entry for that user; none when there is none.
const GameFriend* FindGameFriend(const UserGameFriendsData& record, const std::string& userId);

}  // namespace GameFriendsUtilities

}  // namespace dm
