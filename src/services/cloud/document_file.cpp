#include "services/cloud/document_file.hpp"

#include <thread>

#include "base/strings.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/document_rules.hpp"
#include "services/cloud/statement.hpp"

namespace dm::cloud {
namespace {

using Test = CloudQuery::Filter::Test;

constexpr int BusyMilliseconds = 20'000;
constexpr char Columns[] = "SELECT id, body, version FROM documents ";
constexpr char Schema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS documents(collection BLOB, id BLOB, body BLOB, version INTEGER, UNIQUE(collection, id));
    CREATE INDEX IF NOT EXISTS changes ON documents(collection, version);
    CREATE TABLE IF NOT EXISTS head(id INTEGER PRIMARY KEY, version INTEGER);)";

/// An index needs its expressions spelled out; as hexadecimal digits, no name can be anything but data.
std::string Literal(std::string_view bytes) {
    std::string literal = "x'";
    for (const unsigned char byte : bytes) literal += fmt::format("{:02x}", byte);
    return literal + "'";
}

std::string KeyOf(const std::string& field) { return "sort_key(body, " + Literal(field) + ")"; }

std::string_view BytesOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<size_t>(sqlite3_value_bytes(value))};
}

/// sort_key(body, field). It may make unlike values equal: `Matches` has the last word.
void SortKey(sqlite3_context* context, int, sqlite3_value** arguments) {
    try {
        if (BytesOf(arguments[0]).empty()) return;
        const CloudMap fields = Decode(BytesOf(arguments[0]));
        const CloudValue& value = FieldOf(fields, std::string(BytesOf(arguments[1])));
        if (const auto* text = value.As<std::string>()) sqlite3_result_blob64(context, text->data(), text->size(), SQLITE_TRANSIENT);
        else if (const auto* time = value.As<DateTime>()) sqlite3_result_int64(context, time->ticks);
        else if (const auto* number = value.As<double>()) sqlite3_result_double(context, *number);
        else sqlite3_result_int64(context, value.ToLong(value.ToBool()));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

CloudSnapshot SnapshotOf(const CloudPath& collection, const Statement& row) {
    const std::string_view body = row.Bytes(1);
    return {CloudCollection(collection).Document(std::string(row.Bytes(0))), !body.empty(), body.empty() ? CloudMap() : Decode(body), row.Integer(2)};
}

/// Holds `snapshot` against what the watch knows of that document.
void Note(Watch& watch, CloudSnapshot snapshot, std::vector<CloudChange>& changes) {
    const auto known = watch.known.find(snapshot.Id());
    const bool wasKnown = known != watch.known.end();
    if (!Matches(watch.query, snapshot)) {
        if (wasKnown) changes.push_back({CloudChange::Kind::Removed, std::move(watch.known.extract(known).mapped())});
    } else if (!wasKnown || known->second.fields != snapshot.fields) {
        watch.known[snapshot.Id()] = snapshot;
        changes.push_back({wasKnown ? CloudChange::Kind::Modified : CloudChange::Kind::Added, std::move(snapshot)});
    }
}

}  // namespace

DocumentFile::DocumentFile(const std::filesystem::path& path) : db_(nullptr, sqlite3_close) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    int result = sqlite3_open(path.c_str(), &db);
    db_.reset(db);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(db, BusyMilliseconds);
        sqlite3_create_function(db, "sort_key", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, SortKey, nullptr, nullptr);
        // The switch to WAL does not wait its turn when several programs create the file at once.
        for (int tries = 0; (result = sqlite3_exec(db, Schema, nullptr, nullptr, nullptr)) == SQLITE_BUSY && tries < 100; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (result != SQLITE_OK) throw std::runtime_error("The cloud database " + path.string() + " cannot be opened: " + sqlite3_errmsg(db));
}

CloudSnapshot DocumentFile::Read(const CloudDocument& document) {
    JoinPath(document.Path());
    const CloudPath collection = document.Parent().collection;
    Statement row(db_.get(), Columns + std::string("WHERE collection = ? AND id = ?"), JoinPath(collection), document.Id());
    return row.Step() ? SnapshotOf(collection, row) : CloudSnapshot{document};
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
    Statement rows(db_.get(), Plan(query));
    for (const CloudQuery::Filter& filter : query.filters) {
        if (filter.test != Test::ArrayContains) rows.Bind(Encode({{"", filter.value}}));
    }
    while ((!query.limit || std::ssize(found) < *query.limit) && rows.Step()) keep(SnapshotOf(query.collection, rows));
    return found;
}

std::string DocumentFile::Plan(const CloudQuery& query) {
    const std::string scope = "WHERE collection = " + Literal(JoinPath(query.collection));
    std::string tests, equalKeys, order;
    for (const CloudQuery::Filter& filter : query.filters) {
        if (filter.test == Test::ArrayContains) continue;
        tests += " AND " + KeyOf(filter.field) + (filter.test == Test::Equal ? " = " : " > ") + "sort_key(?, x'')";
        if (filter.test == Test::Equal) equalKeys += KeyOf(filter.field) + ", ";
    }
    for (const CloudQuery::Order& by : query.orders) order += KeyOf(by.field) + (by.descending ? " DESC, " : ", ");

    std::string source = Columns;
    if (!equalKeys.empty() || !order.empty()) {
        const std::string definition = " ON documents(" + equalKeys + order + "id) " + scope;
        const std::string index = "query_" + Md5(definition);
        if (!indexes_.contains(index)) Statement(db_.get(), "CREATE INDEX IF NOT EXISTS " + index + definition).Step();
        indexes_.insert(index);
        source += "INDEXED BY " + index + " ";
    }
    return source + scope + tests + " ORDER BY " + order + "id";
}

void DocumentFile::Commit(const std::vector<CloudWrite>& writes, DateTime now) {
    Statement(db_.get(), "BEGIN IMMEDIATE").Step();
    try {
        const int64_t version = Version() + 1;
        for (const CloudWrite& write : writes) Write(write, now, version);
        Statement(db_.get(), "REPLACE INTO head VALUES(0, ?)", version).Step();
        Statement(db_.get(), "COMMIT").Step();
    } catch (...) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void DocumentFile::Write(const CloudWrite& write, DateTime now, int64_t version) {
    using Kind = CloudWrite::Kind;
    CloudSnapshot before = Read(write.document);
    if (write.kind == Kind::Require) {
        if (before.version != write.version) throw CloudConflict();
        return;
    }
    if (!before.exists && write.kind == Kind::Delete) return;
    if (!before.exists && write.kind == Kind::Update) throw std::runtime_error("There is no document to update: " + JoinPath(write.document.Path()));

    const std::string body = write.kind == Kind::Delete ? "" : Encode(Apply(write, std::move(before.fields), now));
    if (body.size() > CloudDatabase::MaxDocumentBytes) throw std::length_error("The document is larger than 1 MiB: " + JoinPath(write.document.Path()));
    Statement(db_.get(), "REPLACE INTO documents VALUES(?, ?, ?, ?)", JoinPath(write.document.Parent().collection), write.document.Id(), body, version).Step();
}

int64_t DocumentFile::Version() {
    Statement row(db_.get(), "SELECT version FROM head");
    return row.Step() ? row.Integer(0) : 0;
}

std::vector<CloudSnapshot> DocumentFile::ChangedSince(const CloudQuery& query, int64_t version) {
    Statement rows(db_.get(), Columns + std::string("INDEXED BY changes WHERE collection = ? AND version > ? ORDER BY version"), JoinPath(query.collection), version);
    std::vector<CloudSnapshot> changed;
    while (rows.Step()) {
        if (!query.onlyId || *query.onlyId == rows.Bytes(0)) changed.push_back(SnapshotOf(query.collection, rows));
    }
    return changed;
}

// The version is read first, so a commit that lands meanwhile is looked at twice, which changes nothing.
std::vector<CloudChange> DocumentFile::Advance(Watch& watch) {
    const int64_t version = Version();
    if (watch.seen == version) return {};
    std::vector<CloudSnapshot> news = watch.seen ? ChangedSince(watch.query, *watch.seen) : Find(watch.query);

    // Under a limit, one change can push another document out or let one in.
    if (watch.seen && watch.query.limit && !news.empty()) {
        news = Find(watch.query);
        for (const auto& [id, known] : watch.known) {
            if (std::ranges::find(news, id, &CloudSnapshot::Id) == news.end()) news.insert(news.begin(), {known.document});
        }
    }
    watch.seen = version;
    std::vector<CloudChange> changes;
    for (CloudSnapshot& snapshot : news) Note(watch, std::move(snapshot), changes);
    return changes;
}

}  // namespace dm::cloud
