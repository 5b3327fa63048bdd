#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/task.hpp"
#include "engine/scene/component.hpp"
#include "game/social/inbox/inbox_message.hpp"
#include "services/device/device.hpp"

namespace dm {

/// How a claim of an inbox message ended.
enum class InboxClaim {
    Paid,
    /// The stored message holds the player's claim from another of her games, or from an earlier claim here: it pays
    /// nothing, and the message is claimed.
    ClaimedElsewhere,
    /// Refused here or by the cloud, or unanswered: the claim may be tried again.
    NotPaid,
};

/// The inbox in the cloud: it reads the messages meant for this player and this device, and records a claim in the
/// message, where the server keeps it. The first one woken serves.
class Qor_InboxHandler : public Component {
public:
    static inline Ref<Qor_InboxHandler> instance;
    /// A message added by hand.
    static inline Event<const Qor_InboxMessage&> onInboxMessageDataAdded;
    static constexpr auto claimUserFieldName = "claimedBy", claimTokensFieldName = "claimTokens";
    /// The claims that this device sent and heard no answer to: the server may have stored them or not.
    static constexpr auto awaitedClaimsKey = "InboxClaimsAwaitingAnswer";

    /// As the inbox shows them: the patch notes newest first, then the player's own messages oldest first.
    std::vector<Qor_InboxMessage> inboxMessages;
    /// Ids of the messages of the last load.
    std::vector<std::string> inboxMessagesDocument;

    // For the developer, set by hand.
    std::string dummyMessageText = "Hello! This is dummy message";
    std::vector<std::string> userToSendDummyMessage;
    std::vector<InboxRewardDataType> dummyMessageReward;
    std::vector<std::string> messageIDToDelete;
    std::string messageIDToUpdate;
    Qor_InboxMessage updateMessageData;

    /// None when it could not be read.
    Task<std::optional<std::vector<Qor_InboxMessage>>> LoadInboxMessages();
    /// Loads into `inboxMessages`.
    Task<> ReadMyInbox();
    /// Adds the player to the claimants of the message, and pays its rewards in the frame that hears it stored.
    /// Refused, with no write, for a player whom the message does not name; one whose claim it already holds is told
    /// so, unless that claim is one of this device's that heard no answer: that one is paid now.
    Task<InboxClaim> MakeUserMessageRewardClaimed(std::string userID, std::string messageID);
    /// Pays, once, each claim of the player that an earlier run sent and heard no answer to, if the stored message
    /// holds it with this device's token; forgets the others: a claim that another game made was paid there, and a
    /// message that holds none offers its claim again.
    Routine SettleAwaitedClaims();
    Task<bool> SendInboxMessageTo(Qor_InboxMessage message);
    Task<bool> UpdateMessage(std::string messageID, Qor_InboxMessage updatedMessageData);
    Task<> _UpdateMessage();
    Task<> DeleteMessage();
    Task<bool> SendDummyMessage();
    void AddMessage(const Qor_InboxMessage& inboxMessage);
    static void RaiseOnInboxMessageDataChanged(const Qor_InboxMessage& inboxMessage);
    /// Another account's messages and claims are not this one's.
    void OnLoginStateChanged();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// What the stored message says of an awaited claim of `userID`'s, unless a claim of it runs now.
    void Settle(const Qor_InboxMessage& stored, bool exists, const std::string& userID);

    /// The messages whose claim runs now.
    std::set<std::string> claiming_;
    RoutineHandle settling_;
};

/// The device's, or on a developer's desktop the one that it plays.
Platform InboxPlatform();
/// Whether a patch note of that first addressee is for this device.
bool IsPatchNoteForThisDevice(const std::string& platform);

}  // namespace dm
