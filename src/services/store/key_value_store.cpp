/*
 * Keeps the saved state in a map and mirrors it to one SQLite table. The constructor locks the
 * folder and loads the rows; `Set` and the deletions alter the map and note the keys in
 * `changed_`, and `Commit` writes those keys in one transaction. Without a folder there is no
 * database, and the map works alone.
 */
#include "services/store/key_value_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/log.hpp"
#include "services/store/sqlite.hpp"

namespace dm {

namespace fs = std::filesystem;

/// The system lets go of it however the program ends.
class KeyValueStore::FolderLock {
public:
    // The lock lasts as long as the descriptor is open. `O_CLOEXEC` keeps a program started by the
    // game from inheriting it and holding the lock on.
    explicit FolderLock(const fs::path& folder)
        : descriptor_(open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0) throw std::runtime_error("Cannot write to the data folder " + folder.string());
        if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        // The destructor does not run when a constructor throws.
        close(descriptor_);
        throw std::runtime_error("Another game is already running on the data folder " + folder.string());
    }
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

KeyValueStore::KeyValueStore(const fs::path& folder) {
    if (folder.empty()) return;
    fs::create_directories(folder);
    // Taken before the file is touched, so that two games cannot load it or set it aside at once.
    lock_ = std::make_unique<FolderLock>(folder);
    const fs::path file = folder / "store.db";
    try {
        Open(file);
    } catch (const Sqlite::Error& error) {
        // Only damage leads to a fresh file; after other errors the data may be intact.
        if (!error.damaged) throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        SetAside(file);
        Open(file);
    }
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const fs::path& file) {
    database_ = std::make_unique<Sqlite>(file);
    database_->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const Sqlite::Row& row : database_->Run("SELECT key, value FROM entries")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (!key) throw Sqlite::Error("a key is not text", true);
        // Integers come back as 64 bits and reals as doubles, so they are narrowed to the types
        // the store holds. A null or a blob matches none of the three, and its key is left out.
        if (const auto* integer = std::get_if<int64_t>(&row[1])) values_[*key] = static_cast<int>(*integer);
        if (const auto* real = std::get_if<double>(&row[1])) values_[*key] = static_cast<float>(*real);
        if (const auto* text = std::get_if<std::string>(&row[1])) values_[*key] = *text;
    }
}

void KeyValueStore::SetAside(const fs::path& file) {
    // The file is closed before it is renamed, and rows loaded before the damage showed are
    // dropped.
    database_.reset();
    values_.clear();
    // Finds the first free number: if `damaged-1` exists, the file becomes `damaged-2`.
    for (int number = 1; setAsideFile_.empty() || fs::exists(setAsideFile_); ++number) {
        setAsideFile_ = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // SQLite finds these companions by the database's name, so they move with it and do not end up
    // beside the new file.
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + ending)) fs::rename(file.string() + ending, setAsideFile_.string() + ending);
    }
    LogWarning("The saved game was damaged; it has been kept as {}", setAsideFile_.string());
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // The comparison includes the type: the float 1 replaces the int 1 and counts as a change.
    if (const Value* old = Find(key); old && *old == value) return;
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

void KeyValueStore::Commit() {
    // Nothing will be written, so the set is emptied to keep it from growing.
    if (!database_) changed_.clear();
    if (changed_.empty()) return;
    const auto toColumn = []<class T>(const T& value) -> Sqlite::Value {
        return std::conditional_t<std::is_same_v<T, int>, int64_t, T>(value);
    };
    try {
        database_->Transact([&] {
            for (const std::string& key : changed_) {
                // The map decides what happens to a noted key, so one that was set and then
                // deleted ends as a delete.
                if (const Value* value = Find(key))
                    database_->Run("REPLACE INTO entries VALUES (?, ?)", {key, std::visit(toColumn, *value)});
                else
                    database_->Run("DELETE FROM entries WHERE key = ?", {key});
            }
        });
        // Not reached after a failure, so the keys remain for the next call.
        changed_.clear();
        failing_ = false;
    } catch (const Sqlite::Error& error) {
        if (std::exchange(failing_, true)) return;
        LogError("Could not save the game: {}", error.what());
        commitFailed();
    }
}

}  // namespace dm
