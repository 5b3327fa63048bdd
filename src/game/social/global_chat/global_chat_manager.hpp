#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/records/global_chat_data.hpp"

namespace dm {

/// The device's record of the helps that other players sent the player in the global chat.
struct HeartHelpsLocalDB {
    /// Not collected yet.
    std::vector<GlobalChatData> savedHeartHelps;
    std::vector<GlobalChatData> usedHeartHelps;
    DM_RECORD(savedHeartHelps, usedHeartHelps);
};

/// The one chat room of all players, mirrored in time order. It posts the player's messages, which come back through
/// the cloud like anybody's, trims the room to its newest messages, and pays each help sent to the player once, on one
/// of the player's games.
class Qor_GlobalChatManager : public Component {
public:
    struct DataStructure {
        static constexpr auto HeartHelpsLocalDBKey = "HeartHelpsLocalDB";
    };
    struct Settings {
        /// How many messages the room keeps.
        int maxMessagesForFirestoreDatabase = 200;
        /// Between two requests for hearts of the player, which the chat screen enforces.
        int livesRequestRestTimeInMinutes = 120;
        DM_RECORD(maxMessagesForFirestoreDatabase, livesRequestRestTimeInMinutes);
    };

    /// The hearts that a request of the room asks for.
    static constexpr int HeartsAsked = 5;

    static inline Ref<Qor_GlobalChatManager> Instance;
    /// A message that the list did not hold; a new text of one that it holds.
    static inline Event<const GlobalChatData&> onGlobalChatDataAdded, onGlobalChatDataModified;
    static void RaiseOnGlobalChatDataAdded(const GlobalChatData& message) { onGlobalChatDataAdded(message); }
    static void RaiseOnGlobalChatDataModified(const GlobalChatData& message) { onGlobalChatDataModified(message); }

    Settings settings;
    /// Oldest first; messages of one second in the order they came.
    std::vector<GlobalChatData> currentGlobalChatData;
    /// Helps to the player that have not been collected. The hearts inboxes may take from it once initialised.
    std::vector<GlobalChatData> heartHelpsChats;
    std::vector<GlobalChatData> usedHelpsChats;
    bool isInitializing = false, isInitialized = false;

    /// Once users are cached, while online, unless it has begun already.
    void InitializeGlobalChatManager();
    void ClearManagerData();
    void RemoveAllFirebaseListeners();

    /// A new message of the player's, at a second that no other of hers takes: a message is named by its sender and
    /// second, so another in the same second would take the first one's place.
    GlobalChatData NewMessage(MessageType kind, std::string content);
    /// Whether it was written. Nothing is for a message without a sender.
    Task<bool> OnSendGlobalChatMessage(GlobalChatData message);
    /// The player's help to `request`, with her answer, in one commit, made from the request as the room stores it:
    /// declined where it counts her already, is full or has gone.
    Task<online::Answered> AnswerRequest(const GlobalChatData& request);
    void OnSendGlobalChatMessage(const std::string& userID, const std::string& message, MessageType messageType);

    void GlobalChatDataAdded(const GlobalChatData& message);
    void GlobalChatDataModified(const GlobalChatData& message);
    /// The pending help of that sender and time has been collected.
    void OnDeleteHeartHelpRequest(const std::string& sentFromUser, int64_t messageTime);
    void OnDeleteHeartHelpRequest(const GlobalChatData& help);
    /// The claim of the help of that sender and time is settled: it is used, pending or not.
    void OnHelpSettled(const std::string& sentFromUser, int64_t messageTime);

    const std::vector<GlobalChatData>& GetGlobalChatMessagesData() const { return currentGlobalChatData; }
    static std::string UserID();

    // For the developer: a message of anybody's, and emptying the room or taking messages out of it.

    std::string Tst_UserId, Tst_Message;
    MessageType Tst_MessageType = MessageType::ChatType;
    /// Places in `currentGlobalChatData`.
    std::vector<int> messagesToDelete;
    Task<bool> Tst_OnSendGlobalMessage();
    Task<bool> Tst_OnDeleteAllGlobalChatData();
    Task<bool> Tst_OnDeleteMessages();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeGlobalChatData();
    void LoadHeartHelpRequestsLocalDB();
    void SettleAwaitedHelps();
    void OnInitializationFinished();
    void Insert(const GlobalChatData& message);
    /// A request for hearts of the player's is checked with the helps that the room holds.
    void CheckIfHeartHelpMessage(const GlobalChatData& message);
    /// The player's latest request for hearts at the time of the help, if the room holds one.
    const GlobalChatData* RequestAnsweredBy(const GlobalChatData& help) const;
    /// Claims the help in the player's record, and pays it and marks it used in the frame that hears the answer.
    void CollectEnergyDirect(const GlobalChatData& help);
    void SaveHeartHelpRequestLocalDB();
    void CheckForUsedLifeChatDataRemoveFromLocalDB();
    Task<> CheckForDeleteMessagesIfServerMessagesSizeExceeds();
    /// Takes the messages out of their senders' documents; the result is those that went.
    Task<std::vector<GlobalChatData>> DeleteGlobalChatMessage(std::vector<GlobalChatData> messages);

    void OnUsersLoaded();
    void OnUserDataParsed();

    /// The second of the player's latest new message.
    int64_t lastOwnSecond_ = 0;
};

}  // namespace dm
