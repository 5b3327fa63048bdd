#include "game/social/inbox/inbox_handler.hpp"

#include <algorithm>

#include "base/json.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/awaited_claims.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

namespace Paths = online::Paths;

/// A desktop of the developers shows the patch notes of the platform that it plays, "Android" or "IOS".
Platform ShownPlatform() {
    const Platform platform = Device::Get().GetPlatform();
    if (platform != Platform::Editor) return platform;
    const std::string& simulated = Setting("SimulatedPlatform");
    return simulated == Qor_InboxMessage::patchNoteIdIOSKey       ? Platform::iOS
           : simulated == Qor_InboxMessage::patchNoteIdAndroidKey ? Platform::Android
                                                                  : Platform::Editor;
}

/// What an inbox claim names. A claim sent and not answered yet is kept in the frame that sends it and forgotten in the
/// frame that hears the answer, which pays when the claim was stored: a run that stops between leaves it to the next.
struct AwaitedClaim {
    std::string messageID, userID;
    DM_RECORD(messageID, userID);
};

online::AwaitedClaims<AwaitedClaim> Awaited() {
    return online::AwaitedClaims<AwaitedClaim>(Qor_InboxHandler::awaitedClaimsKey);
}

/// Whether the stored message holds this device's claim of `userID`'s, sent with `token`. A claim kept from before
/// claims carried tokens is taken as this device's only where the stored claim carries none either.
bool HoldsClaim(const Qor_InboxMessage& stored, const std::string& userID, const std::string& token) {
    if (!stored.IsClaimedBy(userID)) return false;
    const auto held = stored.claimTokens.find(userID);
    return token.empty() ? held == stored.claimTokens.end() : held != stored.claimTokens.end() && held->second == token;
}

/// Forgets the claim and pays `rewards` in one frame, so that a stop never leaves one without the other.
void Answered(const AwaitedClaim& claim, const Rewards& rewards) {
    Awaited().Forget(claim);
    for (const RewardDataType& reward : rewards) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
}

}  // namespace

Platform InboxPlatform() {
    return ShownPlatform();
}

bool IsPatchNoteForThisDevice(const std::string& platform) {
    const Platform shown = ShownPlatform();
    return (platform == Qor_InboxMessage::patchNoteIdAndroidKey && shown == Platform::Android) ||
           (platform == Qor_InboxMessage::patchNoteIdIOSKey && shown == Platform::iOS);
}

void Qor_InboxHandler::Awake() {
    if (!instance) instance = *this;
}

void Qor_InboxHandler::Start() {
    settling_ = StartRoutine(SettleAwaitedClaims());
}

void Qor_InboxHandler::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Qor_InboxHandler::OnEnable() {
    Qor_GameDelegates::onLogin.Add(*this, &Qor_InboxHandler::OnLoginStateChanged);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_InboxHandler::OnLoginStateChanged);
}

void Qor_InboxHandler::OnDisable() {
    Qor_GameDelegates::onLogin.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
}

void Qor_InboxHandler::OnLoginStateChanged() {
    inboxMessages.clear();
    inboxMessagesDocument.clear();
    RestartRoutine(settling_, SettleAwaitedClaims());
}

Routine Qor_InboxHandler::SettleAwaitedClaims() {
    const std::string me = Qor_CurrentUser::StoredId();
    if (me.empty() || !Qor_GameUtilities::IsLoggedIn()) co_return;
    for (const auto& [claim, token] : Awaited().All()) {
        if (claim.userID != me) continue;
        const Paths::Document document = Paths::GetInboxDocument(claim.messageID);
        if (!document) {
            Answered(claim, {});
            continue;
        }
        // Unread, it waits for the next start or sign-in.
        const auto stored = co_await online::Read(document, "A claim awaiting its answer could not be checked: ");
        if (stored) Settle(Qor_InboxMessage::Decode(stored->fields), stored->exists, me);
    }
}

void Qor_InboxHandler::Settle(const Qor_InboxMessage& stored, bool exists, const std::string& userID) {
    const AwaitedClaim claim{stored.Id(), userID};
    const std::optional<std::string> token = Awaited().TokenOf(claim);
    if (claiming_.contains(claim.messageID) || !token) return;
    // Held by another game of the player's, the claim was paid there.
    const bool claimed = exists && HoldsClaim(stored, userID, *token);
    if (claimed)
        LogInfo(
            "The claim of the inbox message {} was stored before its answer was lost: it pays now", claim.messageID);
    Answered(claim, claimed ? stored.RewardsToGrant() : Rewards{});
    for (Qor_InboxMessage& held : inboxMessages) {
        if (exists && stored.IsClaimedBy(userID) && held.Id() == claim.messageID && !held.IsClaimedBy(userID))
            held.claimedBy.push_back(userID);
    }
}

Task<std::optional<std::vector<Qor_InboxMessage>>> Qor_InboxHandler::LoadInboxMessages() {
    const ObjectId self = Id();
    const Paths::Collection inbox = Paths::GetInboxCollection();
    if (!inbox) co_return std::nullopt;
    const bool signedIn = Qor_GameUtilities::IsLoggedIn();
    // The record of the player may still be loading: the device knows the id already.
    const std::string me = Qor_CurrentUser::StoredId();
    const Platform shown = ShownPlatform();
    const char* platform = shown == Platform::Android ? Qor_InboxMessage::patchNoteIdAndroidKey
                           : shown == Platform::iOS   ? Qor_InboxMessage::patchNoteIdIOSKey
                                                      : nullptr;
    // The messages that name the player and the notes of this device's platform, and no other player's.
    using Found = Task<std::optional<std::vector<CloudSnapshot>>>;
    const auto find = [&](const std::string& addressee) {
        return online::Find(inbox->WhereArrayContains("sendTo", addressee), "The inbox could not be read: ");
    };
    const bool ownRead = signedIn && !IsBlank(me);
    const Found ownFound = ownRead ? find(me) : Found::Resolved(std::vector<CloudSnapshot>{});
    const Found notesFound = platform ? find(platform) : Found::Resolved(std::vector<CloudSnapshot>{});
    const auto ownDocuments = co_await ownFound;
    const auto noteDocuments = co_await notesFound;
    if (!ownDocuments || !noteDocuments) co_return std::nullopt;
    // The document's name is the message's; a document that says otherwise is not claimed by another's name.
    const auto decode = [](const CloudSnapshot& document) -> std::optional<Qor_InboxMessage> {
        ++Qor_APIHandler::FirebaseReadRequestCount;
        Qor_InboxMessage message = Qor_InboxMessage::Decode(document.fields);
        if (message.sendTo.empty()) return std::nullopt;
        if (message.Id() != document.Id()) {
            LogError("The inbox message {} names another time, and is passed over", document.Id());
            return std::nullopt;
        }
        return message;
    };
    std::vector<Qor_InboxMessage> notes, own;
    for (const CloudSnapshot& document : *ownDocuments) {
        std::optional<Qor_InboxMessage> message = decode(document);
        if (!message || !message->IsAddressedTo(me)) continue;
        inboxMessagesDocument.push_back(document.Id());
        if (self.IsAlive()) Settle(*message, true, me);
        own.push_back(std::move(*message));
    }
    for (const CloudSnapshot& document : *noteDocuments) {
        // A message that names the player is hers, whatever its first addressee.
        if (std::ranges::find(own, document.Id(), &Qor_InboxMessage::Id) != own.end()) continue;
        std::optional<Qor_InboxMessage> message = decode(document);
        if (!message || !IsPatchNoteForThisDevice(message->sendTo.front())) continue;
        inboxMessagesDocument.insert(inboxMessagesDocument.begin(), document.Id());
        notes.insert(notes.begin(), std::move(*message));
    }
    notes.insert(notes.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    co_return notes;
}

Task<> Qor_InboxHandler::ReadMyInbox() {
    const ObjectId self = Id();
    const auto messages = co_await LoadInboxMessages();
    if (!self.IsAlive()) co_return;
    if (!messages) {
        Qor_DebugFile::DebugErrorMsg("<color=red> Cant read Message </color>");
        co_return;
    }
    Qor_DebugFile::DebugNormalMsg("<color=green> Message Readed : " + std::to_string(messages->size()) + " </green>");
    inboxMessages = *messages;
}

Task<InboxClaim> Qor_InboxHandler::MakeUserMessageRewardClaimed(std::string userID, std::string messageID) {
    const AwaitedClaim awaited{messageID, userID};
    // An earlier claim of this device that heard no answer may be stored already, which this claim finds out.
    const std::optional<std::string> earlier = Awaited().TokenOf(awaited);
    const bool unanswered = earlier.has_value();
    const auto message = std::ranges::find(inboxMessages, messageID, &Qor_InboxMessage::Id);
    if (message == inboxMessages.end() || !message->IsAddressedTo(userID) || claiming_.contains(messageID)) {
        LogError(
            "A claim of the inbox message {} by {} is refused: it is not that player's to claim", messageID, userID);
        co_return InboxClaim::NotPaid;
    }
    if (message->IsClaimedBy(userID) && !unanswered) {
        LogInfo("The inbox message {} is claimed by {} already", messageID, userID);
        co_return InboxClaim::ClaimedElsewhere;
    }
    const Paths::Document document = Paths::GetInboxDocument(messageID);
    if (!document) co_return InboxClaim::NotPaid;
    const ObjectId self = Id();
    claiming_.insert(messageID);
    // The stored message decides, not the list read earlier: another device of the player may have claimed it since.
    // Only the token tells this device's stored claim from another's.
    const std::string token = unanswered && !earlier->empty() ? *earlier : online::NewClaimToken();
    bool claimedBefore = false, settles = false, gone = false;
    Rewards granted;
    const Task<CloudSnapshot> claim = CloudDatabase::Get().RunTransaction(
        *document, [&claimedBefore, &settles, &gone, &granted, earlier, token, awaited, document](
                       const CloudSnapshot& stored, CloudBatch& batch) {
            const Qor_InboxMessage held = Qor_InboxMessage::Decode(stored.fields);
            gone = !stored.exists;
            claimedBefore = gone || held.IsClaimedBy(awaited.userID);
            settles = stored.exists && earlier && HoldsClaim(held, awaited.userID, *earlier);
            granted = claimedBefore && !settles ? Rewards{} : held.RewardsToGrant();
            if (claimedBefore) return;
            // Merged into the stored tokens, which the server shows to nobody but their own claimant.
            batch.Merge(
                *document, {{claimUserFieldName, CloudValue::ArrayUnion(CloudArray{CloudValue(awaited.userID)})},
                               {claimTokensFieldName, CloudMap{{awaited.userID, token}}}});
            // In the frame that sends the claim: a run that stops before its answer settles it at the next start.
            Awaited().Await(awaited, token);
        });
    co_await claim.Settled();
    if (self.IsAlive()) claiming_.erase(messageID);
    // With no answer, the claim may or may not be stored: it stays awaited. Refused, nothing of it was, and only one
    // sent with the token of an earlier claim that heard no answer waits still, as that one may have been stored.
    if (claim.IsFaulted()) LogError("A claim could not be recorded: {}", claim.ErrorText());
    if (!unanswered && online::WrittenBy(claim.Error()) == online::Written::Refused) Awaited().Forget(awaited);
    const bool ran = claim.Succeeded();
    const bool pays = ran && (!claimedBefore || settles);
    // Paid in the frame that the claim is heard stored, whoever waits for it: the card's fly-in only shows the gift.
    if (ran) Answered(awaited, pays ? granted : Rewards{});
    ++Qor_APIHandler::FirebaseReadRequestCount;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    if (ran && gone) LogError("The inbox message {} is gone", messageID);
    if (ran && !pays && !gone) LogInfo("The inbox message {} was claimed already by {} elsewhere", messageID, userID);
    if (!ran || !self.IsAlive()) co_return InboxClaim::NotPaid;
    // Held as claimed either way, so that the card's next tap pays nothing.
    for (Qor_InboxMessage& held : inboxMessages) {
        if (held.Id() == messageID && !held.IsClaimedBy(userID)) held.claimedBy.push_back(userID);
    }
    co_return pays ? InboxClaim::Paid : gone ? InboxClaim::NotPaid : InboxClaim::ClaimedElsewhere;
}

Task<bool> Qor_InboxHandler::SendInboxMessageTo(Qor_InboxMessage message) {
    const Paths::Document document = Paths::GetInboxDocument(message.Id());
    if (!document) co_return false;
    co_return co_await online::Outcome(document->Set(message.Encode()), "An inbox message could not be sent: ");
}

Task<bool> Qor_InboxHandler::UpdateMessage(std::string messageID, Qor_InboxMessage updatedMessageData) {
    const Paths::Document document = Paths::GetInboxDocument(messageID);
    if (!document) co_return false;
    const bool written =
        co_await online::Outcome(document->Set(updatedMessageData.Encode()), "Cant Update Message " + messageID + ": ");
    ++Qor_APIHandler::FirebaseReadRequestCount;
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    if (written) Qor_DebugFile::DebugNormalMsg("Updated Message " + messageID);
    co_return written;
}

Task<> Qor_InboxHandler::_UpdateMessage() {
    co_await UpdateMessage(messageIDToUpdate, updateMessageData);
}

Task<> Qor_InboxHandler::DeleteMessage() {
    std::vector<std::pair<std::string, Task<>>> deletions;
    for (const std::string& id : messageIDToDelete) {
        if (const Paths::Document document = Paths::GetInboxDocument(id))
            deletions.emplace_back(id, document->Delete());
    }
    for (auto& [id, deletion] : deletions) {
        co_await deletion.Settled();
        if (deletion.Succeeded())
            Qor_DebugFile::DebugNormalMsg("<color=red> Deleted InboxMessage " + id + " Succesfully </color>");
        else
            Qor_DebugFile::DebugErrorMsg("<color=red> Fail to delete " + id + " InboxMessage </color>");
    }
}

Task<bool> Qor_InboxHandler::SendDummyMessage() {
    if (userToSendDummyMessage.empty()) {
        LogError("Please enter dummy user ids");
        co_return false;
    }
    Qor_InboxMessage message;
    message.messageSendTime = Qor_GameUtilities::Now().ticks;
    message.messageText = dummyMessageText;
    message.messageRewardData = dummyMessageReward;
    message.sendTo = userToSendDummyMessage;
    message.version = "1.6.2";
    const bool sent = co_await SendInboxMessageTo(std::move(message));
    Qor_DebugFile::DebugNormalMsg(std::string("Message added : ") + (sent ? "True" : "False"));
    co_return sent;
}

void Qor_InboxHandler::AddMessage(const Qor_InboxMessage& inboxMessage) {
    if (std::ranges::find(inboxMessages, inboxMessage.messageText, &Qor_InboxMessage::messageText) !=
        inboxMessages.end())
        return;
    inboxMessages.push_back(inboxMessage);
    RaiseOnInboxMessageDataChanged(inboxMessage);
}

void Qor_InboxHandler::RaiseOnInboxMessageDataChanged(const Qor_InboxMessage& inboxMessage) {
    onInboxMessageDataAdded(inboxMessage);
}

}  // namespace dm
