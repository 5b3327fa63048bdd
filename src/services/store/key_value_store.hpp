#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "base/ambient.hpp"
#include "base/event.hpp"

namespace dm {

class Sqlite;

/// The device's saved state. Reads come from memory; what was written reaches the disk at `Commit`, all or nothing.
class KeyValueStore : public Ambient<KeyValueStore> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With no folder nothing is kept. Throws when another game has the folder, or when it cannot be used.
    explicit KeyValueStore(const std::filesystem::path& folder = {});
    ~KeyValueStore();

    /// Null when absent.
    const Value* Find(std::string_view key) const;
    /// The fallback when the key is absent or holds another type.
    template <class T>
    T ValueOr(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }
    const Values& All() const { return values_; }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// A failure is reported once, and the next call tries again.
    void Commit();
    Event<> commitFailed;

    /// Where a damaged file that was found at the start has been put; empty if there was none.
    const std::filesystem::path& SetAsideFile() const { return setAsideFile_; }

private:
    class FolderLock;

    void Open(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);

    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Sqlite> database_;
    Values values_;
    std::set<std::string, std::less<>> changed_;
    std::filesystem::path setAsideFile_;
    bool failing_ = false;
};

}  // namespace dm
