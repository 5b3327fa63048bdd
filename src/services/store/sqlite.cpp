/*
 * Wraps one SQLite connection: it runs statements with typed values, waits for locks, offers C++
 * functions to SQL and reads single cells. `Run` collects the rows that `Scan` visits, and `Scan`
 * keeps its prepared statements for reuse. `Fail` throws the connection's latest error, so it must
 * come before another library call replaces that error.
 */
#include "services/store/sqlite.hpp"

#include <memory>
#include <thread>

#include <sqlite3.h>

namespace dm {
namespace {

constexpr std::chrono::milliseconds LockPatience{20'000};

// `index` counts from 1. Text is bound without a copy, so `value` must outlive the stepping of the
// statement.
void Bind(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value))
        sqlite3_bind_int64(statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        sqlite3_bind_double(statement, index, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else
        sqlite3_bind_null(statement, index);
}

Sqlite::Value Unwrap(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_value_int64(value));
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_TEXT: {
            // The text is fetched before its length, because fetching may convert the encoding and
            // change the byte count.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return std::string(text, sqlite3_value_bytes(value));
        }
        // Nulls and blobs both become the default value, so callers cannot tell them apart.
        default: return {};
    }
}

}  // namespace

struct Sqlite::Defined {
    Value (*function)(const Row&);
    size_t longest;
};

void Sqlite::CallDefined(sqlite3_context* context, int count, sqlite3_value** values) {
    const auto& defined = *static_cast<const Defined*>(sqlite3_user_data(context));
    Row arguments;
    for (int i = 0; i < count; ++i) {
        // Text over the limit is passed as an empty value and never copied: with a limit of 10
        // bytes, 10 pass and 11 do not.
        const bool isLong = sqlite3_value_type(values[i]) == SQLITE_TEXT &&
                            static_cast<size_t>(sqlite3_value_bytes(values[i])) > defined.longest;
        arguments.push_back(isLong ? Value() : Unwrap(values[i]));
    }
    // An exception must not cross SQLite's C frames, so it becomes an SQL error.
    try {
        const Value result = defined.function(arguments);
        // A result of none of these types sets nothing, which SQLite treats as NULL. Text is
        // copied, since `result` ends with this block.
        if (const auto* integer = std::get_if<int64_t>(&result)) sqlite3_result_int64(context, *integer);
        if (const auto* real = std::get_if<double>(&result)) sqlite3_result_double(context, *real);
        if (const auto* text = std::get_if<std::string>(&result))
            sqlite3_result_text64(context, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

Sqlite::Sqlite(const std::filesystem::path& file, Patience patience) : patience_(std::move(patience)) {
    if (!patience_) patience_ = [](std::chrono::milliseconds waited) { return waited < LockPatience; };
    try {
        if (sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection_) != SQLITE_OK) Fail();
        // The connection keeps this object's address, so the object must not move while it is
        // open.
        sqlite3_busy_handler(connection_, OnLocked, this);
        // Changing the journal mode does not wait for a lock by itself, and several games may start at once.
        for (const auto since = std::chrono::steady_clock::now();
            sqlite3_exec(connection_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK;) {
            if (sqlite3_errcode(connection_) != SQLITE_BUSY || !IsPatient(since)) Fail();
            sqlite3_sleep(5);
        }
        // With WAL, a power cut may undo the latest commits under this setting but does not
        // corrupt the file.
        Run("PRAGMA synchronous = NORMAL");
    } catch (...) {
        // The destructor will not run after a throw here, and SQLite usually hands out a
        // connection even when opening fails.
        Close();
        throw;
    }
}

Sqlite::~Sqlite() {
    Close();
}

void Sqlite::Close() {
    // `sqlite3_close` refuses to close while statements remain, so they go first. Finalizing the
    // null left by a failed prepare does nothing.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Sqlite::Fail() const {
    // Damage means a corrupt file or one that is not a database; the key-value store sets such a
    // file aside. The last flag marks a lock conflict.
    const int code = sqlite3_errcode(connection_);
    throw Error(sqlite3_errmsg(connection_), code == SQLITE_CORRUPT || code == SQLITE_NOTADB,
        code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

bool Sqlite::IsPatient(std::chrono::steady_clock::time_point since) const {
    return patience_(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since));
}

int Sqlite::OnLocked(void* self, int tries) {
    auto& sqlite = *static_cast<Sqlite*>(self);
    // SQLite counts `tries` from 0 for each lock it meets, so each wait starts with its full
    // patience. Returning 0 gives up, and 1 tries again.
    if (tries == 0) sqlite.lockedSince_ = std::chrono::steady_clock::now();
    if (!sqlite.IsPatient(sqlite.lockedSince_)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
}

void Sqlite::RollBack() {
    // The result is ignored, because SQLite may have rolled back by itself after an error, and
    // then there is no transaction to end.
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::Define(const std::string& name, int argumentCount, Value (*function)(const Row&), size_t longest) {
    // SQLite may reuse the results of a deterministic function, so `function` must depend on its
    // arguments alone.
    constexpr int Pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Allocated singly, so that growth of `defined_` does not move what SQLite points to.
    defined_.push_back(std::make_unique<Defined>(function, longest));
    if (sqlite3_create_function(connection_, name.c_str(), argumentCount, Pure, defined_.back().get(), CallDefined,
            nullptr, nullptr) != SQLITE_OK)
        Fail();
}

std::vector<Sqlite::Row> Sqlite::Run(const std::string& sql, const Row& parameters) {
    std::vector<Row> rows;
    Scan(sql, parameters, [&](Row row) {
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

// `visit` must not run the same SQL text, as it would share and reset the statement being stepped.
void Sqlite::Scan(const std::string& sql, const Row& parameters, const std::function<bool(Row)>& visit) {
    // A reference into the map, so preparing fills the entry. Changing values belong in
    // `parameters`; written into the text, each would add another statement.
    sqlite3_stmt*& prepared = statements_[sql];
    if (!prepared && sqlite3_prepare_v2(connection_, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) Fail();
    // Resets the statement on every way out, including an early stop or a throw; otherwise it
    // could keep its lock and refuse new bindings.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepared, sqlite3_reset);
    // A reset keeps old bindings, so a parameter left out would hold its value from the previous
    // run.
    for (int i = 0; i < std::ssize(parameters); ++i) Bind(prepared, i + 1, parameters[i]);

    for (int result; (result = sqlite3_step(prepared)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) Fail();
        Row row;
        for (int i = 0; i < sqlite3_column_count(prepared); ++i)
            row.push_back(Unwrap(sqlite3_column_value(prepared, i)));
        if (!visit(std::move(row))) return;
    }
}

Sqlite::CellReader::~CellReader() {
    sqlite3_blob_close(blob_);
}

// One handle moves from row to row, which costs far less than opening one for each.
Sqlite::CellReader::Cell Sqlite::CellReader::Read(int64_t row, size_t longest) {
    // A failed reopen leaves the handle unusable, so it is dropped and a new one opened. The first
    // read takes the same path.
    if (!blob_ || sqlite3_blob_reopen(blob_, row) != SQLITE_OK) {
        sqlite3_blob_close(std::exchange(blob_, nullptr));
        if (sqlite3_blob_open(database_.connection_, "main", table_, column_, row, 0, &blob_) != SQLITE_OK) {
            sqlite3_blob_close(std::exchange(blob_, nullptr));
            database_.Fail();
        }
    }
    Cell cell{static_cast<size_t>(sqlite3_blob_bytes(blob_))};
    // Too long a cell returns its size without content, so the caller learns the length at no cost
    // of loading it.
    if (cell.size > longest) return cell;
    std::string content(cell.size, '\0');
    if (sqlite3_blob_read(blob_, content.data(), static_cast<int>(cell.size), 0) != SQLITE_OK) database_.Fail();
    cell.content = std::move(content);
    return cell;
}

}  // namespace dm
