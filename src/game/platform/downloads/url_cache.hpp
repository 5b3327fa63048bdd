#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"

namespace dm {

enum class ClearCacheTime { DAILY, WEEKLY, MONTHLY };

namespace TimeUtility {
/// Weeks begin on Sunday, and the first is the one that holds 1 January.
int GetWeeekNumber(DateTime date);
/// The year is not compared.
inline bool IsInTheSameWeek(DateTime date1, DateTime date2) {
    return GetWeeekNumber(date1) == GetWeeekNumber(date2);
}
}  // namespace TimeUtility

/// A folder of downloads, each named after its address, which is emptied when a calendar period has changed.
class UrlCache : public Component {
public:
    ClearCacheTime clearCacheTime = ClearCacheTime::DAILY;

    /// 32 upper-case digits. Every character outside ASCII counts as "?".
    static std::string CreateMD5(std::string_view url);
    std::filesystem::path GetMainPath() const;
    /// The empty name is the default folder.
    std::filesystem::path GetPath(const std::string& folderName) const;

    void CheckForCacheClear();
    void ClearCache();

    void Awake() override;
    void Start() override { CheckForCacheClear(); }

protected:
    explicit UrlCache(std::string mainFilePath) : mainFilePath(std::move(mainFilePath)) {}

    std::filesystem::path FileOf(const std::string& url, const std::string& folderName) const;

private:
    std::string mainFilePath;
    /// As it was stored before any cache had started: they all share the one key.
    std::optional<DateTime> lastClear_;
};

}  // namespace dm
