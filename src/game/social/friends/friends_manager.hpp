#pragma once

#include <functional>
#include <optional>

#include "base/event.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "services/cloud/cloud_references.hpp"

namespace dm {

/// Mirrors the player's friends document and friendships, and makes every change to them, on both sides: the other
/// player's friends document is changed by this device. Nothing here shows a message. A change to a document is made
/// to what is stored at that moment, so whatever another device has written meanwhile stays.
class Qor_GameFriendsManager : public Component {
public:
    struct DataStructure {
        static constexpr auto UserGameFriendDataBase = "UserGameFriendDataBase";
        static constexpr auto UserGameFriendshipDataBase = "UserGameFriendshipDataBase";
        static constexpr auto DocumentGameFriendsData = "UserGameFriendsData";
        static constexpr auto DocumentGameFriendShipData = "UserGameFriendShipData";
        /// On the device: the helps that have been paid and may still be in their chats.
        static constexpr auto PaidFriendHelpsKey = "PaidFriendHelps";
    };

    static inline Ref<Qor_GameFriendsManager> Instance;
    static inline Event<> onGameFriendsDataChanged, onGameFriendshipDataChanged, onGameFriendshipDataRemoved;
    static void RaiseOnGameFriendsDataChanged() { onGameFriendsDataChanged(); }
    static void RaiseOnGameFriendshipDataChaged() { onGameFriendshipDataChanged(); }
    static void RaiseOnGameFriendshipDataRemoved() { onGameFriendshipDataRemoved(); }

    Qor_GameFriendsManagerData gameFriendsManagerData;
    UserGameFriendsData userGameFriendsData;
    /// A record that changes moves to the end.
    std::vector<GameFriendshipData> myGameFriendshipsData;
    /// Helps to the player that are being collected.
    std::vector<GameFriendChatData> heartHelpsChats;
    bool isInitializing = false, isInitialized = false;
    std::optional<CloudListener> gameFriendRequestsListner;

    /// Online and signed in only; callers test the two flags.
    void InitializeGameFriendsManagerData();
    void ListenGameFriendsData(Action completion);
    void SetUserGameFriendsData(const std::string& json);
    /// The friendship of the document `friendshipId`, which holds `json`.
    void SetUserGameFriendShipData(const std::string& friendshipId, const std::string& json);
    void RemoveFriendShipData(const std::string& friendshipId);
    void OnListenGameFriendShipData();
    void ClearManagerData();
    void RemoveAllFirebaseListerners();
    /// Writes the held record over the stored one.
    Task<bool> SaveUserGameFriendsData();

    // The tasks end when their writes have; none fails.

    Task<> SendFriendRequest(const std::string& receiverId);
    Task<> SendFriendRequest(GameFriendRequest request);
    Task<> AcceptGameFriendRequest(const std::string& senderId);
    Task<> AcceptGameFriendRequest(GameFriendRequest request);
    Task<> AddNewGameFriend(const std::string& userId);
    Task<> DeleteGameFriendRequest(const std::string& senderId);
    Task<> DeleteGameFriendRequest(GameFriendRequest request);
    Task<> DeleteSentGameFriendRequest(const std::string& receiverId);
    Task<> DeleteSentGameFriendRequest(GameFriendRequest request);
    Task<> RemoveFriend(const std::string& userId);
    Task<> RemoveFriend(GameFriend entry);
    Task<> DeleteFriendChat(std::string friendshipId);
    Task<bool> SendChatToGameFriend(GameFriendChatData message, std::string friendshipId);
    Task<bool> SendTeamInviteToFriend(const std::string& friendId);
    bool isTeamInviteAlreadySend(const std::string& friendId, const std::string& teamId) const;
    /// Makes `change` to the stored friendship and to the held one; nothing when either is missing, which declines. The
    /// held one is put back when the stored one could not be changed.
    Task<online::Answered> UpdateGameFriendshipDataWithGameFriendshipId(
        std::string friendshipId, std::function<void(GameFriendshipData&)> change);
    Task<bool> DeleteFriendChatData(int64_t messageTime, std::string text, std::string friendshipId);
    void OnDeleteHeartHelpRequest(const std::string& senderId, int64_t messageTime);
    void OnDeleteHeartHelpRequest(const GameFriendChatData& message);

    // Queries of what is held.

    const GameFriendshipData* GetGameFriendshipDataWithUser(const std::string& userId) const;
    const GameFriendshipData* GetGameFriendshipDataWithFriendShipId(const std::string& friendshipId) const;
    int GetRequestToRespondCount() const;
    bool IsUserFriend(const std::string& userId) const;
    bool IsAlreadyRequestSent(const std::string& userId) const;
    bool IsUserRequested(const std::string& userId) const;

    static std::string UserID();
    /// The game clock's "yyMMddHHmmssff" and five random digits below 99999.
    static std::string NewFriendshipId();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GameDelegates_onLogin();
    void GameDelegates_onLogout();
    void OnUserKnown();
    void SetHeartHelpChats(const GameFriendshipData& friendship);
    /// Makes the change to the held record and to the stored one.
    Task<bool> ChangeOwnRecord(std::function<bool(UserGameFriendsData&)> change);
    Task<> Accept(GameFriendRequest request);
    /// Each change is the whole record, which other players may fill: one is read a frame, and of those that come
    /// meanwhile the latest, a frame later.
    void HearFriends(const std::string& userId, const CloudSnapshot& snapshot);
    void ReadFriends(const std::string& userId, const CloudSnapshot& snapshot);
    Routine ReadWaitingFriends();

    Action initialised_;
    std::optional<std::pair<std::string, CloudSnapshot>> waitingFriends_;
    int friendsReadFrame_ = -1;
};

}  // namespace dm
