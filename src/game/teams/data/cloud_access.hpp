#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/teams/data/document_paths.hpp"

/// What the data layer's operations share. These tasks never fail: a failure is logged after `complaint`.
namespace dm::online {

namespace Paths = Qor_FirebaseDocumentPaths;

/// The device is online, and the online features are on.
bool IsAvailable();

/// How a write ended: it took effect; the cloud refused it, so that nothing of it was written and it may be tried
/// again; or no answer came, as when the connection was lost first, and it may have been written or not.
enum class Written { Done, Refused, Unheard };
/// How a write that has ended went, by its error: none where it took effect.
Written WrittenBy(const std::exception_ptr& failure);
/// The same, with a failure logged after `complaint`.
Written Ended(const std::exception_ptr& failure, std::string_view complaint);

/// How a change made from what is stored ended: taken, declined by the change itself as it found the stored document,
/// refused by the cloud, or unheard. Only a write that was taken or declined says what the stored document holds.
enum class Answered { Stored, Declined, Refused, Unheard };
/// The answer of a write whose change was made, or declined, from the stored document.
Answered AnsweredBy(Written written, bool made);

/// Whether the write took effect.
Task<bool> Outcome(Task<> write, std::string complaint);
/// How it ended.
Task<Written> Ending(Task<> write, std::string complaint);
/// Whether it was stored.
Task<bool> IsStored(Task<Answered> answer);

/// None when it could not be read, which says nothing of whether it exists.
Task<std::optional<CloudSnapshot>> Read(Paths::Document document, std::string complaint);
Task<std::optional<std::vector<CloudSnapshot>>> Find(std::optional<CloudQuery> query, std::string complaint);

// Chats and lives mails are documents with one field for each entry, named by its Unix second, and several devices
// change them at once. These three take effect in the order of their calls, and lose nothing that arrives meanwhile.

struct TimedEntry {
    Paths::Document document;
    int64_t second;
    std::string value;
    /// Comes after every entry that its document holds at the commit, whatever clock stamped it: of a line that
    /// another's device writes into a player's chat document, as her leave at a kick.
    bool last = false;
};

/// All or none. An entry whose second is taken gets the next free one.
Task<bool> Append(std::vector<TimedEntry> entries, std::string complaint);
/// False when there is no such entry.
Task<bool> Rewrite(TimedEntry entry, std::string complaint);
/// Both in one commit, all or none: false when there is no entry to rewrite, and then nothing is appended either.
Task<bool> AppendAndRewrite(std::vector<TimedEntry> entries, TimedEntry rewritten, std::string complaint);
/// What a revision makes of an entry's text as it is stored; none leaves the whole commit unmade.
using Revise = std::function<std::optional<std::string>(const std::string& stored)>;
/// As `AppendAndRewrite`, with the entry at `second` of `document` made by `revise` from the one stored at the commit,
/// so that what another device wrote into it meanwhile stays. Declined where there is no such entry or `revise` made
/// none, and then nothing was written.
Task<Answered> AppendAndRevise(
    std::vector<TimedEntry> entries, Paths::Document document, int64_t second, Revise revise, std::string complaint);

/// Updates the fields that `change` makes of the document as stored, unless that is none or the document is gone: so
/// that two devices changing one field at once both count. False when it is gone, too.
Task<bool> UpdateFrom(
    Paths::Document document, std::function<CloudMap(const CloudSnapshot&)> change, std::string complaint);
/// The same for several documents in one commit, all or none: `change` is shown each by its index, in their order,
/// and none from it writes nothing of the commit at all. False when the first is gone; the others are shown gone or
/// not.
Task<bool> UpdateFrom(std::vector<Paths::Document> documents,
    std::function<std::optional<CloudMap>(size_t index, const CloudSnapshot&)> change, std::string complaint);

/// Fills the commit with the writes for the document at that index, as it is stored; it is asked again, for each, if
/// somebody else has written one meanwhile. Clearing the batch's writes leaves the whole commit unmade.
using Decide = std::function<void(size_t index, const CloudSnapshot&, CloudBatch&)>;
/// The documents' writes in one commit, in turn with the device's other writes. One that `decide` left empty is done.
Task<Written> CommitTogether(std::vector<Paths::Document> documents, Decide decide, std::string complaint);

using FieldTest = std::function<bool(const std::string& name, const CloudValue& value)>;
enum class WhenEmptied { Keep, Delete };

/// How many fields went; none after a failure.
Task<std::optional<int>> RemoveFields(
    Paths::Document document, FieldTest doomed, WhenEmptied whenEmptied, std::string complaint);

}  // namespace dm::online
