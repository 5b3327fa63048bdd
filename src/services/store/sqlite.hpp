#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dm {

/// One connection, in WAL mode, for one thread at a time.
class Sqlite {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}
        /// The file is not a sound database.
        bool damaged;
    };

    /// An empty path is a database in memory.
    explicit Sqlite(const std::filesystem::path& file);
    Sqlite(const Sqlite&) = delete;
    ~Sqlite();

    /// Runs one statement, which is prepared once. Values only ever reach it as bound `parameters`.
    std::vector<Row> Run(const std::string& sql, const Row& parameters = {});
    /// The same, handing the rows to `visit` for as long as it returns true.
    void Scan(const std::string& sql, const Row& parameters, const std::function<bool(Row)>& visit);

    /// Gives SQL a pure function, which an index may use.
    void Define(const std::string& name, int argumentCount, Value (*function)(const Row&));

    /// Takes the write lock, and commits unless `work` throws.
    template <class Work>
    void Transact(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void RollBack();
    void Close();
    [[noreturn]] void Fail() const;

    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace dm
