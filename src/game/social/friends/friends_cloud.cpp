/*
 * Reads and changes the stored friends records and friendships, each kept as JSON text in one
 * field of a cloud document. An id has to pass DocumentIn before it names a document.
 * ChangeFriends and ChangeFriendship wrap the caller's edit in a function from snapshot to new
 * text, and Transact runs it in a transaction, so the edit works on what is stored then and may
 * run more than once. Befriend changes three documents in one commit, where a flag shared between
 * the calls stops the whole write if either friends record is unreadable.
 */
#include "game/social/friends/friends_cloud.hpp"

#include "base/strings.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::friends_cloud {
namespace {

using Fields = Qor_GameFriendsManager::DataStructure;

/// Far above a user or friendship id, far below what would burden a path.
constexpr size_t LongestId = 64;

// A slash would split the id into further path segments and so name a document elsewhere, which is
// why such an id is refused along with an empty or overlong one: 64 characters pass, 65 do not.
std::optional<CloudDocument> DocumentIn(const char* collection, const std::string& id) {
    if (!Qor_FirebaseInit::IsFirebaseInitDone() || id.empty() || id.size() > LongestId || Contains(id, "/"))
        return std::nullopt;
    return CloudCollection(CloudPath{collection}).Document(id);
}

/// `decide` says what to write over the field, or none, which declines.
Task<online::Answered> Transact(std::optional<CloudDocument> document, std::string field,
    std::function<std::optional<std::string>(const CloudSnapshot&)> decide, std::string complaint) {
    CloudDatabase* db = Qor_FirebaseInit::db();
    if (!document || !db || Qor_InternetConnection::IsInternetOff()) co_return online::Answered::Unheard;
    bool written = false;
    // The function refers to this coroutine's locals, which stay alive because the coroutine waits
    // for the run to settle before it returns.
    const Task<CloudSnapshot> run = db->RunTransaction(*document, [&](const CloudSnapshot& stored, CloudBatch& batch) {
        const std::optional<std::string> value = decide(stored);
        // Set anew on each run, so after a retry it tells what the last attempt decided.
        written = value.has_value();
        if (written) batch.Merge(*document, {{field, *value}});
    });
    co_await run.Settled();
    co_return online::AnsweredBy(online::Ended(run.Error(), complaint), written);
}

template <class Record>
std::optional<Record> ReadRecord(const CloudValue& field) {
    // A missing field and one that holds something other than text both end as none, like text
    // that does not parse.
    const std::string* text = field.As<std::string>();
    return text ? FromJson<Record>(*text) : std::nullopt;
}

}  // namespace

std::optional<CloudDocument> FriendsDocument(const std::string& userId) {
    return DocumentIn(Fields::UserGameFriendDataBase, userId);
}

std::optional<CloudDocument> FriendshipDocument(const std::string& friendshipId) {
    return DocumentIn(Fields::UserGameFriendshipDataBase, friendshipId);
}

std::optional<UserGameFriendsData> ReadFriends(const CloudValue& field) {
    return ReadRecord<UserGameFriendsData>(field);
}

std::optional<GameFriendshipData> ReadFriendship(const CloudValue& field) {
    return ReadRecord<GameFriendshipData>(field);
}

Task<bool> ChangeFriends(std::string userId, std::function<bool(UserGameFriendsData&)> change) {
    const auto decide = [userId, change = std::move(change)](
                            const CloudSnapshot& stored) -> std::optional<std::string> {
        const CloudValue& field = stored[Fields::DocumentGameFriendsData];
        // A document, or a field, that is not there yet holds nobody.
        std::optional<UserGameFriendsData> record = field.IsNull() ? UserGameFriendsData() : ReadFriends(field);
        if (!record) {
            Qor_DebugFile::DebugNormalMsg("[GameFriends] A friends record cannot be read: " + userId);
            return std::nullopt;
        }
        // The record is parsed afresh from each snapshot, so a repeated run does not apply the
        // change twice to the same copy.
        return change(*record) ? std::optional(ToJson(*record)) : std::nullopt;
    };
    return online::IsStored(Transact(FriendsDocument(userId), Fields::DocumentGameFriendsData, decide,
        "[GameFriends] A friends record could not be changed: "));
}

Task<online::Answered> ChangeFriendship(std::string friendshipId, std::function<bool(GameFriendshipData&)> change,
    std::function<std::optional<GameFriendshipData>()> create) {
    const auto decide = [change = std::move(change), create = std::move(create)](
                            const CloudSnapshot& stored) -> std::optional<std::string> {
        std::optional<GameFriendshipData> record = ReadFriendship(stored[Fields::DocumentGameFriendShipData]);
        if (!record && create) record = create();
        if (!record || !change(*record)) return std::nullopt;
        record->FillLastSeen();
        return ToJson(*record);
    };
    return Transact(FriendshipDocument(friendshipId), Fields::DocumentGameFriendShipData, decide,
        "[GameFriends] A friendship could not be changed: ");
}

Task<bool> Befriend(GameFriendRequest request, std::string friendshipId) {
    using namespace GameFriendsUtilities;
    const std::string receiver = request.sentToUser, sender = request.sentFromUser;
    // Shared, because `decide` holds its captures by copy and the flag has to be read here after
    // the commit.
    const auto unreadable = std::make_shared<bool>(false);
    const auto decide = [=](size_t index, const CloudSnapshot& stored, CloudBatch& batch) {
        // The receiver's record comes first, so index 0 marks a new attempt and clears what an
        // earlier one found.
        if (index == 0) *unreadable = false;
        if (*unreadable) return;
        if (index == 2) {
            const std::optional<GameFriendshipData> held = ReadFriendship(stored[Fields::DocumentGameFriendShipData]);
            // One that exists already keeps its chat.
            if (held && held->friendshipUniqueID == friendshipId) return;
            GameFriendshipData friendship;
            friendship.friendshipUniqueID = friendshipId;
            friendship.friendIds = {sender, receiver};
            friendship.lastSeenMessageTime = {0, 0};
            batch.Merge(stored.document, {{Fields::DocumentGameFriendShipData, ToJson(friendship)}});
            return;
        }
        const CloudValue& field = stored[Fields::DocumentGameFriendsData];
        std::optional<UserGameFriendsData> record = field.IsNull() ? UserGameFriendsData() : ReadFriends(field);
        if (!record) {
            Qor_DebugFile::DebugNormalMsg("[GameFriends] A friends record cannot be read: " + stored.document.Id());
            *unreadable = true;
            // Also drops what index 0 may have queued; the flag then keeps index 2 from adding the
            // friendship.
            return batch.writes.clear();
        }
        const std::string& other = index == 0 ? sender : receiver;
        RemoveGameFriendRequest(*record, request);
        // An older entry for the same friend goes first, so the record lists them once, with the
        // new friendship id.
        RemoveGameFriend(*record, other);
        record->gameFriends.push_back({other, friendshipId});
        batch.Merge(stored.document, {{Fields::DocumentGameFriendsData, ToJson(*record)}});
    };
    const bool committed = co_await online::CommitTogether(
                               {FriendsDocument(receiver), FriendsDocument(sender), FriendshipDocument(friendshipId)},
                               decide, "[GameFriends] A friendship could not be made: ") == online::Written::Done;
    // An emptied batch can still count as committed, so the flag decides too.
    co_return committed && !*unreadable;
}

}  // namespace dm::friends_cloud
