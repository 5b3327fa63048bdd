#include "server/document_store.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"
#include "server/probes.hpp"
#include "server/query_answer.hpp"
#include "server/refusal.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::server {
namespace {

using Kind = CloudWrite::Kind;
using Code = cloud::wire::Failure::Code;

int64_t Whole(const Postgres::Cell& cell) {
    return cell ? ParseLong(*cell).value_or(0) : 0;
}

CloudSnapshot SnapshotOf(const CloudDocument& document, const Postgres::Cell& body, int64_t version) {
    return {document, body.has_value(), body ? cloud::wire::DecodeFields(*body) : CloudMap(), version};
}

int DepthOf(const CloudValue& value) {
    int deepest = 0;
    for (const CloudValue& item : value.Items()) deepest = std::max(deepest, DepthOf(item));
    for (const auto& [name, field] : value.Fields()) deepest = std::max(deepest, DepthOf(field));
    return value.As<CloudArray>() || value.As<CloudMap>() ? deepest + 1 : 0;
}

/// Whether the stored text of `value` reads back as the same value: all but a real number that is not finite, which is
/// stored as null, and a transform, which no stored document holds.
bool ReadsBackAlike(const CloudValue& value) {
    if (const double* real = value.As<double>()) return std::isfinite(*real);
    if (value.As<CloudValue::Transform>()) return false;
    return std::ranges::all_of(value.Items(), ReadsBackAlike) &&
           std::ranges::all_of(value.Fields(), [](const auto& field) { return ReadsBackAlike(field.second); });
}

/// The body to store, refused when over the limits of a document.
std::string BodyOf(const CloudDocument& document, const CloudMap& fields) {
    const std::string path = cloud::JoinPath(document.Path());
    if (DepthOf(fields) > cloud::wire::MaxDocumentDepth)
        throw Refusal(Code::TooLarge,
            fmt::format("The document would be nested deeper than {} levels: {}", cloud::wire::MaxDocumentDepth, path));
    std::string body = cloud::wire::EncodeFields(fields);
    if (body.size() > CloudDatabase::MaxDocumentBytes)
        throw Refusal(Code::TooLarge, "The document would be larger than 1 MiB: " + path);
    return body;
}

}  // namespace

CloudPath CollectionPath(const std::string& name) {
    return Split(name, "/");
}

void DocumentStore::CreateTables(Postgres& db) {
    db.Run(
        "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT, "
        "version BIGINT NOT NULL, PRIMARY KEY (collection, id))");
    db.Run("CREATE TABLE IF NOT EXISTS heads (collection TEXT PRIMARY KEY, head BIGINT NOT NULL)");
    db.Run(
        "CREATE TABLE IF NOT EXISTS changes (collection TEXT NOT NULL, change BIGINT NOT NULL, id TEXT NOT NULL, "
        "body TEXT, PRIMARY KEY (collection, change))");
    // A database of before the probes takes them on, and fills them from the bodies; until then a find reads what
    // has none, as it does a document with too many to keep.
    db.Run("ALTER TABLE documents ADD COLUMN IF NOT EXISTS probes JSONB");
    db.Run("CREATE INDEX IF NOT EXISTS documents_probes ON documents USING GIN (probes)");
    db.Run(
        "CREATE INDEX IF NOT EXISTS documents_unprobed ON documents (collection) WHERE probes IS NULL AND body IS NOT "
        "NULL");
    FillProbes(db);
}

void DocumentStore::FillProbes(Postgres& db) {
    // By the documents' keys, a batch at a time; a document written meanwhile has its probes from its write, and a
    // body that cannot be read takes none, since no find answers with it.
    std::string collection, id;
    for (;;) {
        const auto rows = db.Run(
            "SELECT collection, id, body, version FROM documents WHERE probes IS NULL AND body IS NOT NULL AND "
            "(collection, id) > ($1, $2) ORDER BY collection, id LIMIT 200",
            {collection, id});
        if (rows.empty()) return;
        std::vector<std::string> collections, ids, versions;
        std::vector<Postgres::Cell> filled;
        for (const auto& row : rows) {
            std::optional<std::string> probes;
            try {
                probes = probes::Of(cloud::wire::DecodeFields(*row[2]));
            } catch (const std::exception&) {
                probes = "{}";
            }
            if (!probes) continue;
            collections.push_back(*row[0]);
            ids.push_back(*row[1]);
            versions.push_back(*row[3]);
            filled.push_back(std::move(probes));
        }
        collection = *rows.back()[0];
        id = *rows.back()[1];
        if (collections.empty()) continue;
        db.Run(
            "UPDATE documents d SET probes = w.probes::JSONB FROM unnest($1::TEXT[], $2::TEXT[], $3::BIGINT[], "
            "$4::TEXT[]) AS w (collection, id, version, probes) WHERE d.collection = w.collection AND d.id = w.id AND "
            "d.version = w.version",
            {ArrayLiteral(collections), ArrayLiteral(ids), ArrayLiteral(versions), ArrayLiteral(filled)});
    }
}

CloudSnapshot DocumentStore::ReadRow(const std::string& collection, const CloudDocument& document) {
    const auto rows =
        db_.Run("SELECT body, version FROM documents WHERE collection = $1 AND id = $2", {collection, document.Id()});
    return rows.empty() ? CloudSnapshot{document} : SnapshotOf(document, rows[0][0], Whole(rows[0][1]));
}

CloudSnapshot DocumentStore::Read(const CloudDocument& document) {
    // A judge of a batch reads what the proposals before it left, and what its own proposal has left so far.
    if (batch_) {
        const std::string key = cloud::JoinPath(document.Path());
        if (const auto written = batch_->written.find(key); written != batch_->written.end()) return written->second;
        if (const auto stored = batch_->stored.find(key); stored != batch_->stored.end()) return stored->second;
    }
    return ReadRow(cloud::JoinPath(document.Parent().collection), document);
}

DocumentStore::Found DocumentStore::Find(const CloudQuery& query) {
    const std::string collection = cloud::JoinPath(query.collection);
    return db_.Transact(
        [&] {
            Found found;
            const auto head = db_.Run("SELECT head FROM heads WHERE collection = $1", {collection});
            found.head = head.empty() ? 0 : Whole(head[0][0]);
            const CloudCollection parent(query.collection);
            if (query.onlyId) {
                found.snapshots.push_back(ReadRow(collection, parent.Document(*query.onlyId)));
            } else {
                // The database gives the documents whose probes hold what the filters seek, and those that keep
                // none: more than the query answers with, never fewer, and `Answer` judges them.
                const std::optional<std::string> sought = probes::Sought(query);
                // Two selects, each by an index of its own, where one with an "OR" would read the collection.
                const auto rows =
                    sought
                        ? db_.Run(
                              "SELECT id, body, version FROM documents WHERE collection = $1 AND body IS NOT "
                              "NULL AND probes @> $2::JSONB UNION ALL SELECT id, body, version FROM documents "
                              "WHERE collection = $1 AND body IS NOT NULL AND probes IS NULL",
                              {collection, *sought})
                        : db_.Run("SELECT id, body, version FROM documents WHERE collection = $1 AND body IS NOT NULL",
                              {collection});
                found.read = rows.size();
                for (const auto& row : rows) {
                    try {
                        found.snapshots.push_back(SnapshotOf(parent.Document(*row[0]), row[1], Whole(row[2])));
                    } catch (const std::exception& bad) {
                        // A body that cannot be read fails none but itself.
                        LogError("The stored document {}/{} cannot be read: {}", collection, *row[0], bad.what());
                    }
                }
            }
            found.snapshots = Answer(query, std::move(found.snapshots));
            return found;
        },
        "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
}

std::vector<LoggedChange> DocumentStore::Commit(
    const std::vector<CloudWrite>& writes, DateTime now, const Judge& judge) {
    Outcome outcome = std::move(CommitTogether({{writes, judge}}, now).front());
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    return std::move(outcome.changes);
}

std::vector<DocumentStore::Outcome> DocumentStore::CommitTogether(
    const std::vector<Proposal>& proposals, DateTime now) {
    // A required document's collection is taken too, so that nobody writes the document before the commit.
    std::map<std::string, int64_t> counts;
    std::map<std::string, CloudDocument> documents;
    for (const Proposal& proposal : proposals) {
        for (const CloudWrite& write : proposal.writes) {
            counts[cloud::JoinPath(write.document.Parent().collection)] += write.kind == Kind::Require ? 0 : 1;
            documents.try_emplace(cloud::JoinPath(write.document.Path()), write.document);
        }
    }
    const bool alone = proposals.size() == 1;
    const auto together = [&] {
        // A proposal alone moves the heads on as it takes them, since it takes effect whole or not at all.
        const std::map<std::string, int64_t> heads = TakeHeads(counts, alone);
        // Nobody else writes these documents while their heads are held: they are read once, for all the proposals.
        Batch batch{ReadRows(documents)};
        std::map<std::string, int64_t> last = heads;
        std::vector<Outcome> outcomes(proposals.size());
        // Each proposal stands alone: one that is refused leaves the others as they are. Its writes wait in memory
        // and are stored together at the end, so a refusal has nothing to take back in the database, unless a judge
        // wrote there itself, under a savepoint.
        batch_ = &batch;
        struct Judged {
            Batch*& judging;
            ~Judged() { judging = nullptr; }
        } const judged{batch_};
        for (size_t at = 0; at < proposals.size(); ++at) {
            std::map<std::string, int64_t> mine = last;
            batch.written.clear();
            batch.rows.clear();
            batch.savepoint = alone ? Batch::Savepoint::Unneeded : Batch::Savepoint::None;
            try {
                std::vector<LoggedChange> changes = Apply(proposals[at], batch, mine, now);
                if (batch.savepoint == Batch::Savepoint::Held) db_.Run("RELEASE SAVEPOINT proposal");
                // Only once it stands do the later proposals number and judge by this one's writes.
                outcomes[at].changes = std::move(changes);
                last = std::move(mine);
                for (auto& [key, written] : batch.written) batch.stored[key] = std::move(written);
                std::ranges::move(batch.rows, std::back_inserter(batch.stand));
            } catch (const DatabaseError& failure) {
                if (batch.savepoint != Batch::Savepoint::Held || failure.IsRetryable() || failure.IsConnectionLost())
                    throw;
                db_.Run("ROLLBACK TO SAVEPOINT proposal");
                outcomes[at] = {{}, std::current_exception()};
            } catch (...) {
                if (alone) throw;
                if (batch.savepoint == Batch::Savepoint::Held) db_.Run("ROLLBACK TO SAVEPOINT proposal");
                outcomes[at] = {{}, std::current_exception()};
            }
        }
        Store(batch);
        if (!alone) MoveHeads(heads, last);
        return outcomes;
    };
    if (alone) return db_.Transact(together);
    try {
        return db_.Transact(together);
    } catch (const DatabaseError& failure) {
        if (failure.IsRetryable() || failure.IsConnectionLost()) throw;
    } catch (const std::invalid_argument&) {
    }
    // A name or a value of one proposal that the database cannot take fails the statements that all of them share,
    // and so the whole transaction: each then goes alone, so that only that one fails.
    std::vector<Outcome> outcomes;
    for (const Proposal& proposal : proposals) {
        try {
            outcomes.push_back(std::move(CommitTogether({proposal}, now).front()));
        } catch (...) {
            outcomes.push_back({{}, std::current_exception()});
        }
    }
    return outcomes;
}

void DocumentStore::BeforeWriting() {
    if (!batch_ || batch_->savepoint != Batch::Savepoint::None) return;
    db_.Run("SAVEPOINT proposal");
    batch_->savepoint = Batch::Savepoint::Held;
}

void DocumentStore::Store(const Batch& batch) {
    if (batch.stand.empty()) return;
    // Each document once, as the last change left it; every change in the log.
    std::map<std::string, const Row*> latest;
    for (const Row& row : batch.stand) latest[row.collection + '\n' + row.id] = &row;
    std::vector<std::string> collections, ids, versions;
    std::vector<Postgres::Cell> bodies, probes;
    for (const auto& [key, row] : latest) {
        collections.push_back(row->collection);
        ids.push_back(row->id);
        bodies.push_back(row->body);
        versions.push_back(std::to_string(row->change));
        probes.push_back(row->probes);
    }
    std::vector<std::string> changeCollections, changes, changeIds;
    std::vector<Postgres::Cell> changeBodies;
    for (const Row& row : batch.stand) {
        changeCollections.push_back(row.collection);
        changes.push_back(std::to_string(row.change));
        changeIds.push_back(row.id);
        changeBodies.push_back(row.body);
    }
    db_.Run(
        "WITH stored AS (INSERT INTO documents (collection, id, body, version, probes) SELECT w.collection, w.id, "
        "w.body, w.version, w.probes::JSONB FROM unnest($1::TEXT[], $2::TEXT[], $3::TEXT[], $4::BIGINT[], "
        "$9::TEXT[]) AS w (collection, id, body, version, probes) ON CONFLICT (collection, id) DO UPDATE SET body = "
        "excluded.body, version = excluded.version, probes = excluded.probes) INSERT INTO changes (collection, "
        "change, id, body) SELECT * FROM unnest($5::TEXT[], $6::BIGINT[], $7::TEXT[], $8::TEXT[])",
        {ArrayLiteral(collections), ArrayLiteral(ids), ArrayLiteral(bodies), ArrayLiteral(versions),
            ArrayLiteral(changeCollections), ArrayLiteral(changes), ArrayLiteral(changeIds), ArrayLiteral(changeBodies),
            ArrayLiteral(probes)});
}

std::map<std::string, int64_t> DocumentStore::TakeHeads(const std::map<std::string, int64_t>& counts, bool moving) {
    // Taking the heads in the order of their names keeps two commits from a deadlock; holding them orders the log.
    std::vector<std::string> collections, steps;
    for (const auto& [collection, count] : counts) {
        collections.push_back(collection);
        steps.push_back(std::to_string(moving ? count : 0));
    }
    std::map<std::string, int64_t> heads;
    for (const auto& row : db_.Run("INSERT INTO heads (collection, head) SELECT w.collection, w.step FROM "
                                   "unnest($1::TEXT[], $2::BIGINT[]) AS w (collection, step) ORDER BY w.collection "
                                   "ON CONFLICT (collection) DO UPDATE SET head = heads.head + excluded.head "
                                   "RETURNING collection, head",
             {ArrayLiteral(collections), ArrayLiteral(steps)}))
        heads[*row[0]] = Whole(row[1]) - (moving ? counts.at(*row[0]) : 0);
    return heads;
}

void DocumentStore::MoveHeads(const std::map<std::string, int64_t>& heads, const std::map<std::string, int64_t>& last) {
    std::vector<std::string> collections, moved;
    for (const auto& [collection, head] : last) {
        if (head == heads.at(collection)) continue;
        collections.push_back(collection);
        moved.push_back(std::to_string(head));
    }
    if (collections.empty()) return;
    db_.Run(
        "UPDATE heads SET head = w.head FROM unnest($1::TEXT[], $2::BIGINT[]) AS w (collection, head) "
        "WHERE heads.collection = w.collection",
        {ArrayLiteral(collections), ArrayLiteral(moved)});
}

std::map<std::string, CloudSnapshot> DocumentStore::ReadRows(const std::map<std::string, CloudDocument>& documents) {
    std::vector<std::string> collections, ids;
    std::map<std::string, CloudSnapshot> rows;
    for (const auto& [key, document] : documents) {
        collections.push_back(cloud::JoinPath(document.Parent().collection));
        ids.push_back(document.Id());
        rows.emplace(key, CloudSnapshot{document});
    }
    for (const auto& row : db_.Run("SELECT d.collection, d.id, d.body, d.version FROM unnest($1::TEXT[], $2::TEXT[]) "
                                   "AS w (collection, id) JOIN documents d ON d.collection = w.collection AND "
                                   "d.id = w.id",
             {ArrayLiteral(collections), ArrayLiteral(ids)})) {
        const CloudDocument document = CloudCollection(CollectionPath(*row[0])).Document(*row[1]);
        rows[cloud::JoinPath(document.Path())] = SnapshotOf(document, row[2], Whole(row[3]));
    }
    return rows;
}

std::vector<LoggedChange> DocumentStore::Apply(
    const Proposal& proposal, Batch& batch, std::map<std::string, int64_t>& last, DateTime now) {
    std::vector<LoggedChange> changes;
    for (const CloudWrite& write : proposal.writes) {
        const std::string collection = cloud::JoinPath(write.document.Parent().collection);
        const std::string key = cloud::JoinPath(write.document.Path());
        if (!batch.written.contains(key)) batch.written[key] = batch.stored.at(key);
        CloudSnapshot& before = batch.written[key];
        if (write.kind == Kind::Require) {
            if (before.version != write.version) throw Refusal(Code::Conflict, CloudConflict().what());
            continue;
        }
        if (write.kind == Kind::Update && !before.exists)
            throw Refusal(Code::Missing, "There is no document to update: " + key);

        CloudSnapshot after{write.document, write.kind != Kind::Delete, {}, ++last[collection]};
        if (after.exists) after.fields = cloud::Apply(write, before.fields, now);
        if (proposal.judge) proposal.judge(write, before, after);
        const Postgres::Cell body = after.exists ? Postgres::Cell(BodyOf(write.document, after.fields)) : std::nullopt;
        // The log's readers have the document as its body reads back, which its fields are but for what reads back
        // otherwise; its probes are of that too.
        const bool alike =
            std::ranges::all_of(after.fields, [](const auto& field) { return ReadsBackAlike(field.second); });
        const Postgres::Cell probes =
            !body ? std::nullopt : probes::Of(alike ? after.fields : cloud::wire::DecodeFields(*body));
        batch.rows.push_back({collection, write.document.Id(), body, after.version, probes});
        before = after;
        const int64_t version = after.version;
        changes.push_back({collection, version, alike ? std::move(after) : SnapshotOf(write.document, body, version),
            body ? body->size() : 0});
    }
    std::ranges::stable_sort(changes, [](const LoggedChange& a, const LoggedChange& b) {
        return std::tie(a.collection, a.change) < std::tie(b.collection, b.change);
    });
    return changes;
}

std::vector<LoggedChange> DocumentStore::ChangesSince(const std::vector<LogPosition>& positions, int limit) {
    std::vector<std::string> collections, afters;
    for (const LogPosition& position : positions) {
        collections.push_back(position.collection);
        afters.push_back(std::to_string(position.after));
    }
    std::vector<LoggedChange> changes;
    for (const auto& row : db_.Run("SELECT c.collection, c.change, c.id, c.body FROM unnest($1::TEXT[], $2::BIGINT[]) "
                                   "AS w (collection, after) JOIN changes c ON c.collection = w.collection AND "
                                   "c.change > w.after ORDER BY c.collection, c.change LIMIT $3",
             {ArrayLiteral(collections), ArrayLiteral(afters), std::to_string(limit)})) {
        const CloudDocument document = CloudCollection(CollectionPath(*row[0])).Document(*row[2]);
        changes.push_back(
            {*row[0], Whole(row[1]), SnapshotOf(document, row[3], Whole(row[1])), row[3] ? row[3]->size() : 0});
    }
    return changes;
}

}  // namespace dm::server
