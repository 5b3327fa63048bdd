#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "server/accounts.hpp"
#include "services/cloud/cloud_references.hpp"

namespace dm::server {

/// Who may read and write what. Each check throws a `Refusal` with the reason.
///
/// Reads are checked once, when a document is read or a query asked or listened to; a listener then hears every
/// change to its query. Writes are checked inside their commit, against the documents as they are there.
///
/// A player is known by an account number, handed out by the counter that the game advances. The number belongs to
/// the user that took it, and to every user that its identity record names; only they read and write its cloud save
/// and its identity record, and only they write the fields of its player record that are not another player's to
/// touch. A user adds only itself, or its own device, to an identity record. A friendship, which holds the private
/// chat of two players, is read and written by those two alone; another player changes a player's friends record only
/// in the requests and friends that name them, and adds themselves as a friend only in answer to the owner's request.
/// A team's settings are its leader's; others change only what joins, leaves, kicks and the team events write, each
/// team once a commit, and raise its total of levels no higher than its members' levels. A help with lives is one
/// commit of the helper's own, that adds them once to a teammate's request, with its answer and mail; a commit writes
/// another player's record once.
namespace rules {

/// Of some account numbers, what tells which of them a player holds: those that her user or her device took, and the
/// stored identity records among them whose text may name her, which the rules read as they read any one of them.
struct Holdings {
    std::set<std::string> taken;
    std::vector<CloudSnapshot> records;
};

/// What a check may ask of the database, inside the transaction of the request.
struct Ledger {
    std::function<CloudSnapshot(const CloudDocument&)> read;
    /// The user that took an account number, or empty.
    std::function<std::string(const std::string& number)> takerOf;
    std::function<void(const std::string& number, const std::string& user)> take;
    /// The ids of the stored teams whose leader is `player`.
    std::function<std::vector<std::string>(const std::string& player)> teamsLedBy;
    /// Of `numbers`, what tells which `who` holds, in one look-up however many they are. It reads the database as the
    /// request found it, and so serves reads, not the judges of a commit.
    std::function<Holdings(const Identity& who, const std::vector<std::string>& numbers)> holdingsAmong;
    /// The node's time, of a commit.
    DateTime now;
};

/// Before the database: what a query names. A player finds in the inbox only what names one addressee, her number or
/// her platform, as her game asks.
void CheckRead(const Identity& who, const CloudQuery& query);
/// Whether `who` may listen to `query`: a collection that only owners read is listened to one owned document at a time.
void CheckListen(const Identity& who, const CloudQuery& query, const Ledger& ledger);
/// What of a query's answer `who` may see: of the documents that only their owners read, the owned ones; of the inbox,
/// the notes of a version and the messages that name them, with no other claimant's token. A find of the inbox that
/// names a number not theirs is refused.
std::vector<CloudSnapshot> Visible(
    const Identity& who, const CloudQuery& query, std::vector<CloudSnapshot> found, const Ledger& ledger);
/// Before the commit: what the writes name, whatever the documents hold.
void CheckBatch(const Identity& who, const std::vector<CloudWrite>& writes);
/// `after` is what the write would leave; long texts of other players' screens are cut in it. `batch` is the commit
/// that holds the write, for what may be written only beside another write.
void CheckWrite(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, CloudSnapshot& after,
    const std::vector<CloudWrite>& batch, const Ledger& ledger);
/// Whether the batch writes a player record, which a user does only so often.
bool WritesPlayerRecords(const std::vector<CloudWrite>& writes);
/// Whether the batch writes into a chat, which a user does only so often.
bool IsChatLike(const std::vector<CloudWrite>& writes);
/// Whether the write adds a message to a chat, where `after` is what it leaves of `before`: a new line rather than a
/// change of one that stands, as a help of a request or the claim of a gift is. A help's answer, which `CheckWrite`
/// lets stand only beside its help, is no message of its own.
bool AddsChatMessage(const CloudWrite& write, const CloudSnapshot& before, const CloudSnapshot& after);

}  // namespace rules
}  // namespace dm::server
