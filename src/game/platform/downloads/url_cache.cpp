/*
 * Maps an address to a file under the data directory, and empties the cache's folder when the day,
 * week or month number differs from that of the last clear. Awake() reads the stored date and
 * Start() compares it, because the first cache to start overwrites the key that the others share.
 */
#include "game/platform/downloads/url_cache.hpp"

#include "base/log.hpp"
#include "base/strings.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;

constexpr auto lastCacheClearKey = "LastCacheClearTime";
constexpr auto defaultFolderName = "DownloadCache";

int PeriodOf(DateTime date, ClearCacheTime period) {
    if (period == ClearCacheTime::DAILY) return date.Day();
    return period == ClearCacheTime::WEEKLY ? TimeUtility::GetWeeekNumber(date) : date.Month();
}

}  // namespace

int TimeUtility::GetWeeekNumber(DateTime date) {
    // In a year that begins on a Wednesday, 3 days of the first week precede it: 4 January gives
    // (3 + 4 - 1) / 7 + 1 = 1, and Sunday the 5th gives 2.
    const int daysBeforeNewYear = static_cast<int>(DateTime::From(date.Year(), 1, 1).Weekday());
    return (daysBeforeNewYear + date.DayOfYear() - 1) / 7 + 1;
}

std::string UrlCache::CreateMD5(std::string_view url) {
    std::string ascii;
    // Decoded first, so that a character of several bytes gives one "?" and not one for each byte.
    for (const char32_t character : DecodeUtf8(url)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ToUpper(Md5(ascii));
}

fs::path UrlCache::GetMainPath() const {
    return Device::Get().DataDir() / mainFilePath;
}

fs::path UrlCache::GetPath(const std::string& folderName) const {
    return GetMainPath() / (folderName.empty() ? defaultFolderName : folderName);
}

fs::path UrlCache::FileOf(const std::string& url, const std::string& folderName) const {
    return GetPath(folderName) / CreateMD5(url);
}

void UrlCache::Awake() {
    lastClear_ = SPrefs::GetDate(lastCacheClearKey);
}

void UrlCache::CheckForCacheClear() {
    const DateTime now = Qor_GameUtilities::Now();
    if (lastClear_ && PeriodOf(now, clearCacheTime) == PeriodOf(*lastClear_, clearCacheTime)) return;
    // Without a stored date there is nothing to compare, so the first run only stores one.
    if (lastClear_) ClearCache();
    lastClear_ = now;
    SPrefs::SetDate(lastCacheClearKey, now);
}

void UrlCache::ClearCache() {
    std::error_code error;
    fs::remove_all(GetMainPath(), error);
    if (!error) fs::create_directories(GetMainPath(), error);
    if (error) LogWarning("Cannot empty the download cache: {}", error.message());
}

}  // namespace dm
