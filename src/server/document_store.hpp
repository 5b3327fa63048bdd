#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/postgres.hpp"
#include "services/cloud/cloud_references.hpp"

namespace dm::server {

/// One entry of a collection's change log: the document as a write left it (not existing, after a delete).
struct LoggedChange {
    std::string collection;
    /// The collection's change id, which is also the document's version.
    int64_t change = 0;
    CloudSnapshot snapshot;
    /// The length of its document's stored text: about what it takes to keep.
    size_t bytes = 0;
};

/// How far a node has read a collection's log.
struct LogPosition {
    std::string collection;
    int64_t after = 0;
};

/// The documents in PostgreSQL, in SQL that distributed engines of its wire protocol also take.
///
/// Each collection has a head, its last change id. A commit takes the heads of its collections, in the order of
/// their names, and so waits for the commits before it in each: change ids become visible in their order, and a log
/// read past a point misses nothing. The rows of a deleted document stay, to keep its version.
class DocumentStore {
public:
    explicit DocumentStore(Postgres& db) : db_(db) {}

    static void CreateTables(Postgres& db);

    CloudSnapshot Read(const CloudDocument& document);
    struct Found {
        std::vector<CloudSnapshot> snapshots;
        /// The collection's head when they were read.
        int64_t head = 0;
        /// The documents that the database gave to be judged.
        size_t read = 0;
    };
    Found Find(const CloudQuery& query);
    /// The changes of the batch, in the order of their collections' logs. `now` fills server timestamps. Throws a
    /// `Refusal` for a conflict, an update of nothing or a document over its limits.
    /// `judge` sees each write with the document before and after it, and throws to refuse the batch; it may amend
    /// what the write leaves.
    using Judge = std::function<void(const CloudWrite&, const CloudSnapshot& before, CloudSnapshot& after)>;
    std::vector<LoggedChange> Commit(const std::vector<CloudWrite>& writes, DateTime now, const Judge& judge = {});
    /// Commits that name the same collections, in one transaction that holds their heads once, so that a busy
    /// collection takes many in one flush of the database's log. Each proposal takes effect or is refused alone.
    struct Proposal {
        std::vector<CloudWrite> writes;
        Judge judge;
    };
    struct Outcome {
        std::vector<LoggedChange> changes;
        std::exception_ptr failure;
    };
    std::vector<Outcome> CommitTogether(const std::vector<Proposal>& proposals, DateTime now);
    /// For a judge that writes to the database itself, before it does: its proposal's refusal then takes that back.
    void BeforeWriting();
    /// Up to `limit` changes past these positions, by collection and then change id.
    std::vector<LoggedChange> ChangesSince(const std::vector<LogPosition>& positions, int limit);
    std::vector<LoggedChange> ChangesSince(const LogPosition& position, int limit) {
        return ChangesSince(std::vector<LogPosition>{position}, limit);
    }

private:
    /// Gives the documents that lack probes theirs, from their bodies.
    static void FillProbes(Postgres& db);
    /// A row of the log, and of the documents once it is the last of its document.
    struct Row {
        std::string collection, id;
        Postgres::Cell body;
        int64_t change = 0;
        Postgres::Cell probes;
    };
    /// The transaction of a `CommitTogether`.
    struct Batch {
        /// The documents that it writes, as the proposals that stood have left them.
        std::map<std::string, CloudSnapshot> stored;
        /// The proposal under way: the documents as it has left them, and its rows.
        std::map<std::string, CloudSnapshot> written;
        std::vector<Row> rows;
        /// The rows of the proposals that stood, in their order.
        std::vector<Row> stand;
        /// Whether the proposal under way holds a savepoint; one alone needs none.
        enum class Savepoint { None, Held, Unneeded } savepoint = Savepoint::None;
    };
    /// Writes the rows that stood, in one statement.
    void Store(const Batch& batch);
    CloudSnapshot ReadRow(const std::string& collection, const CloudDocument& document);
    /// The documents by their paths, in one round trip.
    std::map<std::string, CloudSnapshot> ReadRows(const std::map<std::string, CloudDocument>& documents);
    /// The heads of the collections, held until the commit, from before the steps of `counts` when `moving` them.
    std::map<std::string, int64_t> TakeHeads(const std::map<std::string, int64_t>& counts, bool moving);
    /// Sets the heads that moved from `heads` to `last`.
    void MoveHeads(const std::map<std::string, int64_t>& heads, const std::map<std::string, int64_t>& last);
    /// One proposal's writes, numbered on from `last`, each collection's last change id. It finds the documents
    /// before it in the batch's `written`, else in its `stored`, and leaves them in `written` as it wrote them, with
    /// their rows.
    std::vector<LoggedChange> Apply(
        const Proposal& proposal, Batch& batch, std::map<std::string, int64_t>& last, DateTime now);

    Postgres& db_;
    /// While a batch is judged.
    Batch* batch_ = nullptr;
};

/// A collection's path from its name in the tables.
CloudPath CollectionPath(const std::string& name);

}  // namespace dm::server
