/*
 * Runs SQL over one libpq connection that is opened when a call finds it unusable, and turns
 * failures into DatabaseError, whose SQLSTATE decides what follows. Execute prepares a statement
 * at its first use and then runs it by name, for as long as the connection lasts. Transact, in the
 * header, hands such failures to Recover, which tells whether the work runs again. ArrayLiteral
 * lets a whole list travel as one text parameter.
 */
#include "server/postgres.hpp"

#include <thread>

#include <libpq-fe.h>

#include "base/log.hpp"

namespace dm::server {
namespace {

constexpr int MaxAttempts = 20;

// Frees the held result on every way out of a method, a throw included; a copy would free it
// twice.
struct Result {
    explicit Result(PGresult* held) : held(held) {}
    Result(const Result&) = delete;
    ~Result() { PQclear(held); }

    PGresult* held;
};

/// A broken connection has no SQLSTATE: it is told apart by its empty one.
DatabaseError FailureOf(pg_conn* connection, const Result& result) {
    const char* state = PQresultErrorField(result.held, PG_DIAG_SQLSTATE);
    return {PQerrorMessage(connection), PQstatus(connection) != CONNECTION_OK || !state ? "" : state};
}

}  // namespace

Postgres::Postgres(std::string url) : url_(std::move(url)) {}

Postgres::~Postgres() {
    PQfinish(connection_);
}

void Postgres::Open() {
    // PQfinish takes the null of the first call. A failed attempt leaves its broken handle here,
    // so the next Run tries again.
    PQfinish(std::exchange(connection_, PQconnectdb(url_.c_str())));
    // Prepared statements belong to a server session, so the old names must go before the Execute
    // below prepares its own as s0.
    statements_.clear();
    if (PQstatus(connection_) != CONNECTION_OK)
        throw DatabaseError(std::string("Cannot reach the database: ") + PQerrorMessage(connection_), "08006");
    Execute("SET client_min_messages = warning", {});
}

std::vector<Postgres::Row> Postgres::Run(std::string_view sql, const std::vector<Cell>& parameters) {
    if (PQstatus(connection_) != CONNECTION_OK) Open();
    return Execute(sql, parameters);
}

void Postgres::RunAll(const std::string& sql) {
    if (PQstatus(connection_) != CONNECTION_OK) Open();
    const Result result(PQexec(connection_, sql.c_str()));
    if (PQresultStatus(result.held) != PGRES_COMMAND_OK) throw FailureOf(connection_, result);
}

std::vector<Postgres::Row> Postgres::Execute(std::string_view sql, const std::vector<Cell>& parameters) {
    std::vector<const char*> values;
    for (const Cell& cell : parameters) {
        // A text goes as a C string, so the database would keep it cut at a NUL: another name than the one checked.
        if (cell && cell->find('\0') != std::string::npos)
            throw std::invalid_argument("A text of the request holds a NUL character");
        values.push_back(cell ? cell->c_str() : nullptr);
    }
    // Each statement is planned once a connection: most are run thousands of times a second.
    auto prepared = statements_.find(sql);
    if (prepared == statements_.end()) {
        // Names are added only after a successful prepare and cleared all together, so the count
        // gives an unused one: s0, then s1.
        const std::string name = "s" + std::to_string(statements_.size());
        const Result made(PQprepare(connection_, name.c_str(), std::string(sql).c_str(), 0, nullptr));
        if (PQresultStatus(made.held) != PGRES_COMMAND_OK) throw FailureOf(connection_, made);
        prepared = statements_.emplace(std::string(sql), name).first;
    }
    const Result result(PQexecPrepared(
        connection_, prepared->second.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.held);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw FailureOf(connection_, result);
    std::vector<Row> rows(PQntuples(result.held));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < PQnfields(result.held); ++column) {
            // PQgetvalue gives an empty text for NULL too, so only PQgetisnull tells the two
            // apart.
            rows[row].push_back(
                PQgetisnull(result.held, row, column)
                    ? Cell()
                    : Cell(std::in_place, PQgetvalue(result.held, row, column), PQgetlength(result.held, row, column)));
        }
    }
    return rows;
}

bool Postgres::Recover(const DatabaseError& failure, bool committing, int attempt) {
    if (attempt >= MaxAttempts) return false;
    if (failure.IsRetryable()) {
        // Rolling back first frees the transaction's locks during the wait, which doubles from 200
        // µs at attempt 1 to 25.6 ms from attempt 8 on. A retryable failure of the COMMIT comes
        // here too, since the server then kept nothing of the transaction.
        RollBack();
        std::this_thread::sleep_for(std::chrono::microseconds(100 << std::min(attempt, 8)));
        return true;
    }
    // A connection lost during COMMIT leaves its outcome unknown, and running the work again could
    // apply it twice.
    if (!failure.IsConnectionLost() || committing) {
        RollBack();
        return false;
    }
    LogWarning("The database connection broke; connecting again: {}", failure.what());
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(100 * attempt, 500)));
    // A failed connection is swallowed here: the status below then yields false, and Transact
    // rethrows the failure that led to this call.
    try {
        Open();
    } catch (const DatabaseError&) {
    }
    return PQstatus(connection_) == CONNECTION_OK;
}

void Postgres::RollBack() {
    if (PQstatus(connection_) == CONNECTION_OK) PQclear(PQexec(connection_, "ROLLBACK"));
}

namespace {

/// `text` as an element of an array literal: quoted, with its quotes and backslashes escaped, a run at a time.
void AppendQuoted(std::string& literal, std::string_view text) {
    literal += '"';
    for (size_t at = 0;;) {
        const size_t special = text.find_first_of("\"\\", at);
        // With no special character left, the count is larger than the rest and substr stops at
        // the end. The text a"b goes out as a, then \", then b.
        literal.append(text.substr(at, special - at));
        if (special == std::string_view::npos) break;
        literal += '\\';
        literal += text[special];
        at = special + 1;
    }
    literal += '"';
}

/// The items' texts, or null for none, in room made for them, their quotes and commas, and a few escapes.
template <typename Item, typename Text>
std::string Literal(const std::vector<Item>& items, Text text) {
    // Two for the braces; an item adds its text, or 4 for NULL, and 3 for quotes and comma.
    // {"a",NULL} counts 2 + 4 + 7 = 13 for its 10 characters.
    size_t size = 2;
    for (const Item& item : items) {
        const std::string* held = text(item);
        size += (held ? held->size() : 4) + 3;
    }
    std::string literal;
    literal.reserve(size + size / 16);
    literal += '{';
    for (size_t at = 0; at < items.size(); ++at) {
        if (at > 0) literal += ',';
        if (const std::string* held = text(items[at]))
            AppendQuoted(literal, *held);
        else
            literal += "NULL";
    }
    literal += '}';
    return literal;
}

}  // namespace

std::string ArrayLiteral(const std::vector<Postgres::Cell>& items) {
    return Literal(items, [](const Postgres::Cell& item) { return item ? &*item : nullptr; });
}

std::string ArrayLiteral(const std::vector<std::string>& items) {
    return Literal(items, [](const std::string& item) { return &item; });
}

}  // namespace dm::server
