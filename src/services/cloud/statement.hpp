/*
 * Runs one SQLite statement from preparation to finalization. The constructor compiles the SQL and
 * binds its arguments from left to right; Step then moves through the rows, and the column readers
 * look at the row it stopped on. A failing result code from prepare, bind or step is thrown with
 * the connection's own message.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace dm::cloud {

/// One SQL statement, with its parameters bound in order. Texts are bound as bytes.
class Statement {
public:
    template <class... Args>
    Statement(sqlite3* db, const std::string& sql, const Args&... args) : db_(db) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &prepared, nullptr));
        // Owned before the first bind, so that a bind that throws still finalizes it.
        statement_.reset(prepared);
        (Bind(args), ...);
    }

    // SQLite numbers parameters from 1, hence the increment before use.
    void Bind(int64_t number) { Check(sqlite3_bind_int64(statement_.get(), ++bound_, number)); }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary argument may end before Step
    // runs.
    void Bind(const std::string& bytes) { Check(sqlite3_bind_blob64(statement_.get(), ++bound_, bytes.data(), bytes.size(), SQLITE_TRANSIENT)); }

    /// Runs on to the next row; false when there is none.
    bool Step() { return Check(sqlite3_step(statement_.get())) == SQLITE_ROW; }
    int64_t Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    // The view points into SQLite's memory: copy it before the next Step or the statement's end.
    std::string_view Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), column))};
    }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw std::runtime_error(std::string("The cloud database failed: ") + sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
    int bound_ = 0;
};

}  // namespace dm::cloud
