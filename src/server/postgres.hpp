#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;

namespace dm::server {

/// A failure that PostgreSQL reported, with its SQLSTATE ("40001" for a serialization failure).
struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, std::string state) : runtime_error(message), state(std::move(state)) {}

    /// Another transaction got in the way: running it again may succeed.
    bool IsRetryable() const { return state == "40001" || state == "40P01"; }
    /// The connection broke, so nobody knows whether the last statement took effect.
    bool IsConnectionLost() const { return state.empty() || state.starts_with("08") || state.starts_with("57P"); }

    std::string state;
};

/// One connection, for one thread at a time. Values only ever reach SQL as parameters, as text; null is none.
class Postgres {
public:
    using Cell = std::optional<std::string>;
    using Row = std::vector<Cell>;

    /// Connects at the first statement, and again at the next after the connection broke.
    explicit Postgres(std::string url);
    Postgres(const Postgres&) = delete;
    ~Postgres();

    std::vector<Row> Run(std::string_view sql, const std::vector<Cell>& parameters = {});
    /// Statements without parameters or rows, several in one round trip.
    void RunAll(const std::string& sql);

    /// Runs `work` in a transaction, again while another transaction gets in its way. A connection that broke
    /// before the commit is made anew and the work tried once more; one that broke during it throws.
    template <class Work>
    auto Transact(Work work, std::string_view begin = "BEGIN") {
        for (int attempt = 1;; ++attempt) {
            bool committing = false;
            try {
                Run(begin);
                auto done = work();
                committing = true;
                Run("COMMIT");
                return done;
            } catch (const DatabaseError& failure) {
                if (!Recover(failure, committing, attempt)) throw;
            } catch (...) {
                RollBack();
                throw;
            }
        }
    }

private:
    bool Recover(const DatabaseError& failure, bool committing, int attempt);
    void RollBack();
    void Open();
    std::vector<Row> Execute(std::string_view sql, const std::vector<Cell>& parameters);

    std::string url_;
    pg_conn* connection_ = nullptr;
    std::map<std::string, std::string, std::less<>> statements_;
};

/// A text array as SQL reads it: `{"a","b\"c"}`.
std::string ArrayLiteral(const std::vector<std::string>& items);
/// With null for none: `{"a",NULL}`.
std::string ArrayLiteral(const std::vector<Postgres::Cell>& items);

}  // namespace dm::server
