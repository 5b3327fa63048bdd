/*
 * Stores cloud documents as rows of an SQLite file, answers queries over them and tells a watch
 * what has changed. `Commit` takes the next version inside a transaction, and `Write` reads the
 * old row, applies the change and replaces the row under that version. In queries, SQL narrows and
 * orders the rows, `SnapshotOf` judges each row and fetches its body, and `Matches` decides.
 * `Advance` compares versions first, then feeds the changed rows, or a fresh query, to `Note`.
 */
#include "services/cloud/document_file.hpp"

#include "base/log.hpp"
#include "base/strings.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::cloud {
namespace {

using Test = CloudQuery::Filter::Test;

// A body is read apart, by its row, so that one too large to be a document is never read.
const std::string Columns = "SELECT id, typeof(body), version, rowid FROM documents ";

/// An index needs its expressions spelled out; as hexadecimal digits, no name can be anything but data.
std::string Literal(std::string_view bytes) {
    return "CAST(x'" + Hex(bytes) + "' AS TEXT)";
}

std::string KeyOf(const std::string& field) {
    return "sort_key(body, " + Literal(field) + ")";
}

// Hands its argument back so that the folder can be made inside the initializer list, before `db_`
// opens the file.
const std::filesystem::path& WithFolder(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return file;
}

/// Holds `snapshot` against what the watch knows of that document.
void Note(Watch& watch, CloudSnapshot snapshot, std::vector<CloudChange>& changes) {
    const auto known = watch.known.find(snapshot.Id());
    const bool wasKnown = known != watch.known.end();
    if (!Matches(watch.query, snapshot)) {
        // The last known state goes out with the removal, since a deleted document's snapshot has
        // no fields left. A document that neither matches nor was known makes no change.
        if (wasKnown) changes.push_back({CloudChange::Kind::Removed, std::move(watch.known.extract(known).mapped())});
    } else if (!wasKnown || known->second.fields != snapshot.fields) {
        watch.known[snapshot.Id()] = snapshot;
        changes.push_back({wasKnown ? CloudChange::Kind::Modified : CloudChange::Kind::Added, std::move(snapshot)});
    }
}

}  // namespace

void DocumentFile::Define(Sqlite& file) {
    file.Define("sort_key", 2, SortKey, CloudDatabase::MaxDocumentBytes);
}

// It may make unlike values equal: `Matches` has the last word.
Sqlite::Value DocumentFile::SortKey(const Sqlite::Row& arguments) {
    const auto* bytes = std::get_if<std::string>(&arguments[0]);
    const auto* field = std::get_if<std::string>(&arguments[1]);
    // A body that is missing, empty or undecodable gets an empty key instead of an exception.
    // Indexes in the file store these results, and `Plan` keeps an index that exists, so a change
    // to what this returns would leave old indexes out of step.
    if (!bytes || bytes->empty() || !field) return {};
    CloudValue value;
    try {
        value = DecodeField(*bytes, *field);
    } catch (const std::invalid_argument&) {
        return {};
    }
    if (const auto* text = value.As<std::string>()) return *text;
    // A time of 5 ticks and the whole number 5 share the key 5; `Compare` finds them unordered, so
    // `Matches` tells them apart.
    if (const auto* time = value.As<DateTime>()) return time->ticks;
    if (const auto* number = value.As<double>()) return *number;
    return value.ToLong(value.ToBool());
}

DocumentFile::DocumentFile(const std::filesystem::path& path, Sqlite::Patience patience)
    : db_(WithFolder(path), std::move(patience)) {
    Define(db_);
    db_.Transact([this] {
        // The columns have no type, so SQLite keeps whatever kind of value was stored, and
        // `SnapshotOf` has to test each kind. The UNIQUE pair makes the REPLACE in `Write` take
        // the place of the earlier row.
        db_.Run("CREATE TABLE IF NOT EXISTS documents(collection, id, body, version, UNIQUE(collection, id))");
        db_.Run("CREATE INDEX IF NOT EXISTS changes ON documents(collection, version)");
        db_.Run("CREATE TABLE IF NOT EXISTS head(id INTEGER PRIMARY KEY, version)");
    });
}

// None means an unusable id. A deleted or damaged row still gives a snapshot, with `exists` not
// set, which lets `Note` report a removal.
std::optional<CloudSnapshot> DocumentFile::SnapshotOf(
    const CloudPath& collection, const Sqlite::Row& row, Sqlite::CellReader& bodies) {
    const auto* id = std::get_if<std::string>(&row[0]);
    if (!id || id->empty() || Contains(*id, "/")) {
        Complain(collection, row, "its id is not a valid one");
        return std::nullopt;
    }
    CloudSnapshot snapshot{CloudCollection(collection).Document(*id)};
    const auto* version = std::get_if<int64_t>(&row[2]);
    snapshot.version = version ? *version : 0;
    try {
        if (row[1] != Sqlite::Value("text")) throw std::invalid_argument("Its body is not a text");
        const Sqlite::CellReader::Cell body = bodies.Read(std::get<int64_t>(row[3]), CloudDatabase::MaxDocumentBytes);
        if (body.size == 0) return snapshot;
        if (!body.content)
            throw std::invalid_argument(fmt::format("The document is larger than 1 MiB: {} bytes", body.size));
        if (!version) throw std::invalid_argument("Its version is not a whole number");
        snapshot.fields = Decode(*body.content);
        snapshot.exists = true;
    } catch (const std::invalid_argument& error) {
        Complain(collection, row, error.what());
    }
    return snapshot;
}

void DocumentFile::Complain(const CloudPath& collection, const Sqlite::Row& row, std::string_view reason) {
    const auto* id = std::get_if<std::string>(&row[0]);
    const auto* version = std::get_if<int64_t>(&row[2]);
    const std::string where = JoinPath(collection) + "/" + (id ? *id : "?");
    if (complaints_.insert(where + "@" + std::to_string(version ? *version : 0)).second)
        LogError("The cloud document {} is passed over: {}", where, reason);
}

CloudSnapshot DocumentFile::Read(const CloudDocument& document) {
    RequireValid(document.Path());
    const CloudPath collection = document.Parent().collection;
    Sqlite::CellReader bodies = Bodies();
    CloudSnapshot found{document};
    db_.Scan(Columns + "WHERE collection = ? AND id = ?", {JoinPath(collection), document.Id()},
        [&](const Sqlite::Row& row) {
            // The id equals one that `RequireValid` has passed, so `SnapshotOf` cannot return none
            // here.
            found = SnapshotOf(collection, row, bodies).value();
            return false;
        });
    return found;
}

std::vector<CloudSnapshot> DocumentFile::Find(const CloudQuery& query) {
    std::vector<CloudSnapshot> found;
    const auto keep = [&](CloudSnapshot snapshot) {
        if (Matches(query, snapshot)) found.push_back(std::move(snapshot));
    };
    if (query.onlyId) {
        keep(Read(CloudCollection(query.collection).Document(*query.onlyId)));
        return found;
    }
    // The scan below compares the count after each row: with a limit of 0, a first row that
    // matches would make it 1, and the scan would run on.
    if (query.limit && *query.limit <= 0) return found;
    Sqlite::Row operands;
    for (const CloudQuery::Filter& filter : query.filters) {
        // Each operand goes in as a one-entry document, so `sort_key` treats it as it treats a
        // field. `Plan` skips the same filters in the same order, which keeps operands and
        // question marks paired.
        if (filter.test != Test::ArrayContains) operands.push_back(Encode({{"", filter.value}}));
    }
    Sqlite::CellReader bodies = Bodies();
    db_.Scan(Plan(query), operands, [&](const Sqlite::Row& row) {
        if (std::optional<CloudSnapshot> snapshot = SnapshotOf(query.collection, row, bodies))
            keep(std::move(*snapshot));
        // Counts the documents kept, not the rows seen: `Matches` may reject some, so a LIMIT in
        // the SQL could come up short.
        return std::ssize(found) != query.limit;
    });
    return found;
}

// An Equal filter on a and a descending order on b give an index on the key of a, then that of b,
// then id. With a fixed, the rows already lie in the order asked for.
std::string DocumentFile::Plan(const CloudQuery& query) {
    const std::string scope = "WHERE collection = " + Literal(JoinPath(query.collection));
    std::string tests, equalKeys, order;
    for (const CloudQuery::Filter& filter : query.filters) {
        if (filter.test == Test::ArrayContains) continue;
        tests += " AND " + KeyOf(filter.field) + (filter.test == Test::Equal ? " = " : " > ") + "sort_key(?, '')";
        if (filter.test == Test::Equal) equalKeys += KeyOf(filter.field) + ", ";
    }
    for (const CloudQuery::Order& by : query.orders) order += KeyOf(by.field) + (by.descending ? " DESC, " : ", ");

    std::string source = Columns;
    if (!equalKeys.empty() || !order.empty()) {
        // The index covers one collection. SQLite takes such a partial index only if the query
        // repeats its condition, and INDEXED BY makes the statement fail when the index cannot
        // serve, so the two texts must change together.
        const std::string definition = " ON documents(" + equalKeys + order + "id) " + scope;
        const std::string index = "query_" + Md5(definition);
        if (!indexes_.contains(index)) db_.Run("CREATE INDEX IF NOT EXISTS " + index + definition);
        indexes_.insert(index);
        source += "INDEXED BY " + index + " ";
    }
    return source + scope + tests + " ORDER BY " + order + "id";
}

// Writes run in order, and each reads what those before it stored. A Require placed after a write
// to the same document meets the new version, so it belongs before that write.
void DocumentFile::Commit(const std::vector<CloudWrite>& writes, DateTime now) {
    db_.Transact([&] {
        const int64_t version = Version() + 1;
        for (const CloudWrite& write : writes) Write(write, now, version);
        db_.Run("REPLACE INTO head VALUES(0, ?)", {version});
    });
}

void DocumentFile::Write(const CloudWrite& write, DateTime now, int64_t version) {
    using Kind = CloudWrite::Kind;
    // A damaged row reads as absent: an Update is refused, a Delete does nothing, and a Set or
    // Merge writes over it.
    CloudSnapshot before = Read(write.document);
    if (write.kind == Kind::Require) {
        if (before.version != write.version) throw CloudConflict();
        return;
    }
    if (!before.exists && write.kind == Kind::Delete) return;
    if (!before.exists && write.kind == Kind::Update)
        throw CloudRefusal("There is no document to update: " + JoinPath(write.document.Path()));

    // Even a document without fields encodes to one byte, so a body of no bytes is free to mean
    // deleted.
    const std::string body = write.kind == Kind::Delete ? "" : Encode(Apply(write, std::move(before.fields), now));
    if (body.size() > CloudDatabase::MaxDocumentBytes)
        throw CloudRefusal("The document is larger than 1 MiB: " + JoinPath(write.document.Path()));
    db_.Run("REPLACE INTO documents VALUES(?, ?, ?, ?)",
        {JoinPath(write.document.Parent().collection), write.document.Id(), body, version});
}

Sqlite::CellReader DocumentFile::Bodies() {
    return Sqlite::CellReader(db_, "documents", "body");
}

int64_t DocumentFile::Version() {
    const auto rows = db_.Run("SELECT version FROM head");
    return rows.empty() ? 0 : std::get<int64_t>(rows[0][0]);
}

std::vector<CloudSnapshot> DocumentFile::ChangedSince(const CloudQuery& query, int64_t version) {
    std::vector<CloudSnapshot> changed;
    Sqlite::CellReader bodies = Bodies();
    db_.Scan(Columns + "INDEXED BY changes WHERE collection = ? AND version > ? ORDER BY version",
        {JoinPath(query.collection), version}, [&](const Sqlite::Row& row) {
            if (query.onlyId && row[0] != Sqlite::Value(*query.onlyId)) return true;
            if (std::optional<CloudSnapshot> snapshot = SnapshotOf(query.collection, row, bodies))
                changed.push_back(std::move(*snapshot));
            return true;
        });
    return changed;
}

// The version is read first, so a commit that lands meanwhile is looked at twice, which changes nothing.
std::vector<CloudChange> DocumentFile::Advance(Watch& watch) {
    const int64_t version = Version();
    if (watch.seen == version) return {};
    std::vector<CloudSnapshot> news = watch.seen ? ChangedSince(watch.query, *watch.seen) : Find(watch.query);

    // Under a limit, one change can push another document out or let one in.
    if (watch.seen && watch.query.limit && !news.empty()) {
        // With a limit of 2 and a and b known, a new c that sorts before b makes `Find` give a and
        // c. Then b is put in front as a bare snapshot, so `Note` reports its removal before c is
        // added.
        news = Find(watch.query);
        for (const auto& [id, known] : watch.known) {
            if (std::ranges::find(news, id, &CloudSnapshot::Id) == news.end())
                news.insert(news.begin(), {known.document});
        }
    }
    // Set only after the reads, so a look that throws is repeated from the same version.
    watch.seen = version;
    std::vector<CloudChange> changes;
    for (CloudSnapshot& snapshot : news) Note(watch, std::move(snapshot), changes);
    return changes;
}

}  // namespace dm::cloud
