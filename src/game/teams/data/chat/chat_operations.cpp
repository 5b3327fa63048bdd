/*
 * Stores a team's chat as one document per sender, in which a field's name is the message's time
 * and its value the kind, a colon and the text. Plain posts are appended and single messages
 * rewritten or removed, while a help or a gift claim changes several documents in one commit that
 * is decided on what is stored at that moment. Decode turns a sender's document back into
 * messages, for the fetch here and for the team chat listener, and yields nothing for a sender
 * whom the user cache lacks. The in-memory history is not touched here: it follows through the
 * listener.
 */
#include "game/teams/data/chat/chat_operations.hpp"

#include <algorithm>
#include <memory>

#include "base/clock.hpp"
#include "base/json.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"
#include "game/teams/data/awaited_claims.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_listener.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"

namespace dm::Qor_Team_Chat_Operations {
namespace {

using namespace online;
using enum MessageType;

constexpr auto CannotRead = "The team's chat could not be read: ",
               CannotWrite = "The team's chat could not be changed: ";

// The sender picks the document and the time picks the field, so a message must carry the time it
// was stored under to be found again.
TimedEntry EntryOf(const std::string& teamID, const ChatMessage& message) {
    // A leave is told last of the player's lines, whether her own clock or a kicker's stamps it: the team shows of a
    // former player her lines up to her leave.
    return {Paths::GetChatUserDoc(teamID, message.UserID), message.Messagetime, message.StoredValue(),
        message.Messagetype == MessageType::LeaveType};
}

// The team, sender and name are left empty because only the kind is compared. A field that does
// not decode matches no kind, so a sweep leaves it where it is.
FieldTest OfKinds(std::vector<MessageType> kinds) {
    return [kinds](const std::string& name, const CloudValue& value) {
        const auto message = ChatMessage::Decode({}, {}, {}, name, value);
        return message && std::ranges::count(kinds, message->Messagetype);
    };
}

// Each sender's document is its own write. A failure makes the result false but does not stop the
// loop, so false can mean that part of the chat is already swept; a second run finds only what is
// left.
Task<bool> Sweep(std::string teamID, FieldTest doomed) {
    if (!IsAvailable()) co_return false;
    const auto senders = co_await Find(Paths::GetLBTeamChatHistory(teamID), CannotRead);
    if (!senders) co_return false;
    bool swept = true;
    for (const CloudSnapshot& sender : *senders) {
        // Documents without a doomed field are passed over, both to spare a write and because a
        // removal count of zero is taken as a failure below.
        if (std::ranges::none_of(sender.fields, [&](const auto& field) { return doomed(field.first, field.second); }))
            continue;
        if (!co_await RemoveFields(sender.document, doomed, WhenEmptied::Keep, CannotWrite)) swept = false;
    }
    co_return swept;
}

// Only ChatType needs a text. Other kinds may be posted with an empty one, but one bad message
// refuses the whole list, as does an empty list.
bool Validate(const ChatMessages& messages) {
    return !messages.empty() && std::ranges::none_of(messages, [](const ChatMessage& message) {
        return message.Messagetype == ChatType && message.Message.empty();
    });
}

}  // namespace

// Stricter than PostMessagesAsync: here a message of whatever kind needs a text.
Task<bool> PostMessage(const ChatMessage& message) {
    return message.Message.empty() ? Task<bool>::Resolved(false) : PostMessagesAsync({message});
}

Task<bool> PostMessagesAsync(const ChatMessages& messages) {
    if (!Validate(messages)) return Task<bool>::Resolved(false);
    std::vector<TimedEntry> entries;
    // Each message goes to the document of its own team and sender, so one list may span several
    // documents.
    for (const ChatMessage& message : messages) entries.push_back(EntryOf(message.TeamID, message));
    return Append(std::move(entries), CannotWrite);
}

Task<bool> ModifiedMessage(const std::string& teamID, const ChatMessage& message) {
    return Rewrite(EntryOf(teamID, message), CannotWrite);
}

// The request passed in only locates the stored one, by sender and time. Whether the help counts
// is decided in `helped` on the text stored at the commit, since the caller's copy may lack
// helpers who came in between.
Task<Answered> AnswerRequest(const std::string& teamID, const ChatMessage& answer, const ChatMessage& request,
    online::TimedEntry mail, int64_t ticks) {
    if (!Validate({answer})) return Task<Answered>::Resolved(Answered::Declined);
    const std::string kind = NameOf(RequestingHeartType) + ":";
    const Revise helped = [kind, helper = answer.UserID, ticks](const std::string& stored) {
        // Another kind of message under that time is no request: no value is given, and the help
        // is not made.
        if (!stored.starts_with(kind)) return std::optional<std::string>();
        // WithHelper works on the text behind the kind. With a kind named K, a stored "K:abc"
        // hands it "abc", and "K:" is put back before the result, or the field would no longer
        // read as a request.
        const std::optional<std::string> revised =
            Qor_ChatHandler::WithHelper(std::string_view(stored).substr(kind.size()), helper, ticks);
        return revised ? std::optional(kind + *revised) : std::nullopt;
    };
    return AppendAndRevise({std::move(mail), EntryOf(answer.TeamID, answer)},
        Paths::GetChatUserDoc(teamID, request.UserID), request.Messagetime, helped, CannotWrite);
}

namespace {

/// A gift's claim as the player's record holds it.
struct GiftClaim {
    std::string sender;
    int64_t time = 0;
    std::string token;
    DM_RECORD(sender, time, token);
};

/// A player claims few gifts: past this many the claims of the oldest gifts go, long since settled.
constexpr size_t MostGiftClaims = 32;

// A record without the field, or with something other than text in it, reads as one with no
// claims.
std::vector<GiftClaim> GiftClaimsOf(const CloudSnapshot& record) {
    const std::string* text = record[GiftClaimsField].As<std::string>();
    return text ? online::ReadClaims<GiftClaim>(*text, "The gifts claimed in the player's record")
                : std::vector<GiftClaim>();
}

}  // namespace

// The decision runs once for each document of the commit: index 0 is the gift in its sender's
// document, index 1 the player's record. The second step depends on what the first has noted in
// `made`.
Task<Answered> ClaimGift(
    const std::string& teamID, const ChatMessage& gift, const std::string& playerId, const std::string& token) {
    const std::string kind = NameOf(CookPassType) + ":", field = std::to_string(gift.Messagetime);
    // Shared, because the callback is copied into a function object while this coroutine reads the
    // flag after the commit. Index 0 resets it, so a repeated decision does not start from an
    // earlier one's result.
    const auto made = std::make_shared<bool>(false);
    const Decide claim = [kind, field, playerId, made, claimed = GiftClaim{gift.UserID, gift.Messagetime, token}](
                             size_t index, const CloudSnapshot& snapshot, CloudBatch& batch) {
        if (index == 0) {
            *made = false;
            // A deleted gift gives an empty text, which fails the test for the kind and so leaves
            // the claim unmade.
            const std::string stored = snapshot.Has(field) ? snapshot[field].ToString() : "";
            if (!stored.starts_with(kind)) return;
            Qor_ChatHandler::PassClaim pass =
                Qor_ChatHandler::GetCookPassClaimMsg(std::string_view(stored).substr(kind.size()));
            if (std::ranges::find(pass.userIds, playerId) != pass.userIds.end()) return;
            pass.userIds.push_back(playerId);
            batch.Update(snapshot.document, {{field, kind + Qor_ChatHandler::SetCookPassClaimUsersMsg(
                                                                pass.rewardType, pass.amount, pass.userIds)}});
            *made = true;
            return;
        }
        // Without the gift's change, nothing of the commit is made.
        if (!*made) return batch.writes.clear();
        // The record is checked although the gift's list has already let her through, as the two
        // can disagree.
        std::vector<GiftClaim> claims = GiftClaimsOf(snapshot);
        // The gift's claimers are the team's to rewrite: her own record tells that she claimed it.
        if (std::ranges::any_of(claims,
                [&](const GiftClaim& held) { return held.sender == claimed.sender && held.time == claimed.time; })) {
            *made = false;
            // Clearing the batch also drops the gift's change queued at index 0; otherwise she
            // would be listed as a claimer with no claim in her record.
            return batch.writes.clear();
        }
        // Its claimers may no longer name her: a gift no newer than the oldest whose claim she keeps may be one whose
        // claim went, and pays nothing again.
        if (claims.size() >= MostGiftClaims &&
            std::ranges::all_of(claims, [&](const GiftClaim& held) { return claimed.time <= held.time; })) {
            *made = false;
            return batch.writes.clear();
        }
        claims.push_back(claimed);
        // With 32 claims held, the new one makes 33 and the oldest goes. That is not the new one,
        // since the test above has refused a gift no newer than all of them: with held times 100
        // to 131, a claim of 100 is refused, while one of 110 is kept and 100 goes.
        if (claims.size() > MostGiftClaims) {
            std::ranges::stable_sort(claims, {}, &GiftClaim::time);
            claims.erase(claims.begin(), claims.end() - MostGiftClaims);
        }
        batch.Merge(snapshot.document, {{GiftClaimsField, ToJson(claims)}});
    };
    // The order of these two paths sets the indexes that the callback tells apart.
    const Written written = co_await CommitTogether(
        {Paths::GetChatUserDoc(teamID, gift.UserID), Paths::GetLBUserData(playerId)}, claim, CannotWrite);
    co_return AnsweredBy(written, *made);
}

// Sender, time and token must all match. A claim that was trimmed from the record reads as false,
// just like one that was not made, while a failed read gives no value.
Task<std::optional<bool>> HoldsGiftClaim(std::string playerId, std::string sender, int64_t second, std::string token) {
    const std::optional<CloudSnapshot> record =
        co_await Read(Paths::GetLBUserData(playerId), "The player's claims of gifts could not be read: ");
    if (!record) co_return std::nullopt;
    co_return std::ranges::any_of(GiftClaimsOf(*record),
        [&](const GiftClaim& claim) { return claim.sender == sender && claim.time == second && claim.token == token; });
}

// The field is found by its name alone, whatever its value. False also when no field was removed,
// as for a message that is already gone.
Task<bool> DeleteMessage(std::string teamID, ChatMessage message) {
    const FieldTest isIt = [field = std::to_string(message.Messagetime)](
                               const std::string& name, const CloudValue&) { return name == field; };
    co_return co_await RemoveFields(
        Paths::GetChatUserDoc(teamID, message.UserID), isIt, WhenEmptied::Keep, CannotWrite) > 0;
}

Task<bool> DeleteAllRequestToJoinMessages(const std::string& teamID) {
    return Sweep(teamID, OfKinds({RequestToJoinTeamType}));
}

Task<bool> DeleteAllChatTypeMessages(const std::string& teamID) {
    // The kinds that go are listed, so a kind added later stays in the chat until it is named
    // here.
    return Sweep(teamID, OfKinds({JoinedTeamType, ChatType, EmojiType, LeaveType, ModifyTeamType, DemoteType,
                             PromoteType, RequestInviteToJoinTeam}));
}

Task<bool> DeleteRequestingHeartMessages(std::string teamID, std::string userID) {
    // Unlike the other removals, this one asks for the document itself to go once it is emptied.
    co_return co_await RemoveFields(
        Paths::GetChatUserDoc(teamID, userID), OfKinds({RequestingHeartType}), WhenEmptied::Delete, CannotWrite) > 0;
}

Task<std::optional<ChatMessages>> FetchChatHistory(std::string teamID) {
    if (!IsAvailable()) co_return std::nullopt;
    const auto senders = co_await Find(Paths::GetLBTeamChatHistory(teamID), CannotRead);
    if (!senders) co_return std::nullopt;
    ChatMessages messages;
    // No limit is passed, so whole documents are read. An uncached sender adds nothing and does
    // not make the fetch fail.
    for (const CloudSnapshot& sender : *senders)
        std::ranges::move(Decode(teamID, sender), std::back_inserter(messages));
    co_return messages;
}

ChatMessages Decode(const std::string& teamID, const CloudSnapshot& sender, size_t most) {
    ChatMessages messages;
    const UserRecord user = Qor_AllUsers::GetUserDetail(sender.Id());
    if (!user) return messages;
    using Field = CloudMap::const_iterator;
    std::vector<std::pair<int64_t, Field>> named;
    for (Field field = sender.fields.begin(); field != sender.fields.end(); ++field) {
        // Fields whose names are no numbers drop out before the count, so they use up none of
        // `most`.
        if (const std::optional<int64_t> time = ParseLong(field->first)) named.emplace_back(*time, field);
    }
    if (named.size() > most) {
        // Past the newest, her last leave and the last join before it stay: they tell the team which of a former
        // player's lines are from her time in it, and a run of her talk would push them out.
        const auto isOf = [](Field field, std::initializer_list<MessageType> kinds) {
            // Tests the prefix without decoding. The colon must follow the name directly, or a
            // kind whose name begins with another's would pass for it; the size test keeps that
            // index within the text.
            const std::string* text = field->second.As<std::string>();
            return text && std::ranges::any_of(kinds, [&](MessageType kind) {
                const std::string name = NameOf(kind);
                return text->size() > name.size() && text->starts_with(name) && (*text)[name.size()] == ':';
            });
        };
        std::optional<std::pair<int64_t, Field>> leave, join;
        for (const auto& entry : named) {
            if ((!leave || entry.first > leave->first) && isOf(entry.second, {MessageType::LeaveType})) leave = entry;
        }
        // A second pass, since the leave must be known first. With joins at 10 and 70 and a leave
        // at 50, the join at 10 is kept; with no leave, no join is kept.
        for (const auto& entry : named) {
            if (leave && entry.first <= leave->first && (!join || entry.first > join->first) &&
                isOf(entry.second, {MessageType::JoinedTeamType, MessageType::StartNewTeamType}))
                join = entry;
        }
        const auto newest = named.begin() + static_cast<std::ptrdiff_t>(most);
        // Only parts the list, without sorting it: with `most` 2 and times 5, 9, 7 and 1, the 9
        // and the 7 stay, in either order.
        std::ranges::nth_element(named, newest, std::greater(), &std::pair<int64_t, Field>::first);
        named.erase(newest, named.end());
        for (const auto& kept : {leave, join}) {
            // A line that survived the cut is not added twice. Up to two more than `most` can
            // remain.
            if (kept && std::ranges::find(named, *kept) == named.end()) named.push_back(*kept);
        }
    }
    // Undecodable values are skipped only now, after the cut, so fewer than `most` messages may
    // come out.
    for (const auto& [time, field] : named) {
        if (auto message = ChatMessage::Decode(teamID, user->ID, user->DisplayName, field->first, field->second))
            messages.push_back(std::move(*message));
    }
    return messages;
}

void DeleteChat(const std::string& teamID) {
    if (!IsAvailable() || IsBlank(teamID)) return;
    // Stopped before the delete, so that the vanishing documents are not reported as removed
    // messages.
    Qor_CurrentTeamChatListener::StopListner();
    if (const Paths::Document root = Paths::GetLBTeamChatHistoryRoot(teamID))
        Outcome(root->Delete(), "Delete error : ");
    // Of another player only the team is cleared, and only while their stored record still names it: the rest of the
    // cached record may be older than what they stored since.
    const std::string self = Qor_CurrentUser::User()->ID;
    for (const UserRecord& member : Qor_AllTeams::GetTeamMembers(teamID)) {
        // Emptied before the branch, because the player's own record is then sent as it stands.
        member->TeamID.clear();
        if (member->ID == self)
            Qor_UserManager::UpdateUserToServer(member);
        else
            Qor_UserManager::ReleaseFromTeam(member->ID, teamID);
    }
}

Task<bool> DeleteAllChat() {
    constexpr auto Complaint = "Exception occured : ";
    Qor_APIHandler::isUpdateTeams = true;
    const auto roots = co_await Find(Paths::GetLBTeamChatPath(), Complaint);
    // Lowered before the result is looked at, so that a failed read does not leave the flag
    // raised.
    Qor_APIHandler::isUpdateTeams = false;
    if (!roots) co_return false;
    CloudBatch batch;
    for (const CloudSnapshot& root : *roots) batch.Delete(root.document);
    co_return co_await Outcome(batch.Commit(), Complaint);
}

}  // namespace dm::Qor_Team_Chat_Operations
