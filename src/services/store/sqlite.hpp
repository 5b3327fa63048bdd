#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;
struct sqlite3_context;
struct sqlite3_value;

namespace dm {

/// One connection, in WAL mode, for one thread at a time.
class Sqlite {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged, bool locked = false)
            : runtime_error(message), damaged(damaged), locked(locked) {}
        /// The file is not a sound database.
        bool damaged;
        /// Another connection held a lock for longer than this one would wait.
        bool locked;
    };
    /// Asked every few milliseconds while a statement waits for another connection's lock, with the time waited so
    /// far: whether to go on waiting.
    using Patience = std::function<bool(std::chrono::milliseconds waited)>;

    /// An empty path is a database in memory. With no patience, a statement waits up to 20 s for a lock.
    explicit Sqlite(const std::filesystem::path& file, Patience patience = {});
    Sqlite(const Sqlite&) = delete;
    ~Sqlite();

    /// Runs one statement, which is prepared once. Values only ever reach it as bound `parameters`.
    std::vector<Row> Run(const std::string& sql, const Row& parameters = {});
    /// The same, handing the rows to `visit` for as long as it returns true.
    void Scan(const std::string& sql, const Row& parameters, const std::function<bool(Row)>& visit);

    /// Reads the texts or blobs in one column of a table by row id, while a scan of the same rows runs, so that they
    /// are of its moment. The content of one over a size is not read at all.
    class CellReader {
    public:
        CellReader(Sqlite& database, const char* table, const char* column)
            : database_(database), table_(table), column_(column) {}
        CellReader(const CellReader&) = delete;
        ~CellReader();

        struct Cell {
            size_t size;
            /// None when the cell holds more than the longest asked for.
            std::optional<std::string> content;
        };
        Cell Read(int64_t row, size_t longest);

    private:
        Sqlite& database_;
        const char *table_, *column_;
        sqlite3_blob* blob_ = nullptr;
    };

    /// Gives SQL a pure function, which an index may use. A text longer than `longest` bytes reaches it as null,
    /// uncopied.
    void Define(const std::string& name, int argumentCount, Value (*function)(const Row&), size_t longest = SIZE_MAX);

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
    struct Defined;
    static void CallDefined(sqlite3_context* context, int count, sqlite3_value** values);

    void RollBack();
    void Close();
    [[noreturn]] void Fail() const;
    static int OnLocked(void* self, int tries);
    bool IsPatient(std::chrono::steady_clock::time_point since) const;

    sqlite3* connection_ = nullptr;
    Patience patience_;
    std::chrono::steady_clock::time_point lockedSince_;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::vector<std::unique_ptr<Defined>> defined_;
};

}  // namespace dm
