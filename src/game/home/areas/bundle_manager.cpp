/*
 * Turns an area and kind into a bundle name, the name into a server address and the address into a
 * cache file. Requests end in Fetch, which tries the cache first and the web second, and stores
 * what it downloads. Areas marked as issued again are listed in updatedArea, read from the
 * settings in Awake; for them Fetch skips the cache, and a successful request takes the mark away.
 * In the editor, a flag can send requests to local files before any of this applies.
 */
#include "game/home/areas/bundle_manager.hpp"

#include <fstream>

#include "base/files.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/home/areas/bundle_files.hpp"
#include "game/platform/device/storage_check.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"
#include "services/web/web.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() {
    return Device::Get().DataDir() / "bundles";
}

}  // namespace

void Qor_MyAssetBundleManager::Awake() {
    instance = this;
    updatedArea =
        FromJson<std::vector<int>>(SPrefs::GetString(Qor_DBKeys::UpdatedAreaDataKey)).value_or(std::vector<int>());
}

std::string Qor_MyAssetBundleManager::BundleName(int area, DownloadStringType kind) {
    if (kind == DownloadStringType::CharacterInfo) return "characterinfo";
    return Format(kind == DownloadStringType::CharacterArea ? "character{0}" : "pet{0}", area);
}

std::string Qor_MyAssetBundleManager::AddressOf(const std::string& bundleName) {
    const Device& device = Device::Get();
    const std::string& server = Setting(device.IsTester() || device.IsEditor() ? "TesterAssetServer" : "AssetServer");
    // For character3 on iOS, a server set without a final slash is followed by /ios/character3.
    return server.empty()
               ? ""
               : server + (server.ends_with('/') ? "" : "/") + (device.IsIos() ? "ios/" : "android/") + bundleName;
}

// Named by a digest, so that nothing in an address can lead out of the folder.
fs::path Qor_MyAssetBundleManager::CacheFile(const std::string& url) {
    // The digest covers server, platform folder and name, so a bundle from the testers' server is
    // cached apart from the same one from the players' server.
    return CacheFolder() / Md5(url);
}

bool Qor_MyAssetBundleManager::IsLocallyCached(const std::string& url) {
    return fs::exists(CacheFile(url));
}

bool Qor_MyAssetBundleManager::IsAreaLocallyCached(int area, DownloadStringType kind) const {
    const bool shipped = kind == DownloadStringType::CharacterArea ? IsCharacterInLocal(area) : IsPetInLocal(area);
    // Looks at the file alone, so an area marked as issued again still counts as cached.
    return shipped || IsLocallyCached(AddressOf(BundleName(area, kind)));
}

bool Qor_MyAssetBundleManager::IsCharacterInfoLocallyCached() {
    return IsLocallyCached(AddressOf(BundleName(0, DownloadStringType::CharacterInfo)));
}

void Qor_MyAssetBundleManager::CheckForDiskSpaceAndStartDownload(double megabytes, Action download) {
    Qor_DeviceSpaceFullDetector::Instance->CheckDeviceSpaceFull(megabytes, std::move(download));
}

int Qor_MyAssetBundleManager::GetTotalPendingDownloadsAreaCount() const {
    int pending = 0;
    for (const auto& [kind, count] : {std::pair(DownloadStringType::CharacterArea, characterMaxAreaCount),
             {DownloadStringType::PetArea, petMaxAreaCount}}) {
        for (int area = 0; area < count; ++area)
            pending += !IsAreaLocallyCached(area, kind) && !IsEpisodeDownloadRunning(BundleName(area, kind));
    }
    return pending;
}

// The list is stored at once, so the mark outlasts the run if the download has to wait.
void Qor_MyAssetBundleManager::RemoveVersionCached(int area, DownloadStringType) {
    if (std::ranges::count(updatedArea, area) == 0) updatedArea.push_back(area);
    SaveUpdatedArea();
}

void Qor_MyAssetBundleManager::DeleteUpdateAreadata() {
    updatedArea.clear();
    // The stored copy has to go too, or the next Awake would bring the marks back.
    SPrefs::DeleteKey(Qor_DBKeys::UpdatedAreaDataKey);
}

void Qor_MyAssetBundleManager::ClearCache() {
    std::error_code error;
    fs::remove_all(CacheFolder(), error);
    if (error) LogWarning("Could not clear the bundle cache: {}", error.message());
}

void Qor_MyAssetBundleManager::ClearAssetBundles() {
    if (!Device::Get().IsEditor()) return;
    ClearCache();
    Qor_DebugFile::DebugNormalMsg("CacheCleared");
}

bool Qor_MyAssetBundleManager::LoadsFromFile() const {
    return IsLoadAssetBundleFromFile && Device::Get().IsEditor();
}

Qor_MyAssetBundleManager::Download Qor_MyAssetBundleManager::GetCharacterInfoAssetBundle(OnProgress progress) {
    if (LoadsFromFile()) co_return Qor_BundleLoadFromFile::LoadCharacterInfoFromFile();
    // Character info belongs to no area and so carries no mark: a cached copy that loads is used
    // as it is.
    co_return co_await Fetch(BundleName(0, DownloadStringType::CharacterInfo), false, std::move(progress));
}

void Qor_MyAssetBundleManager::SaveUpdatedArea() const {
    SPrefs::SetString(Qor_DBKeys::UpdatedAreaDataKey, ToJson(updatedArea));
}

Qor_MyAssetBundleManager::Download Qor_MyAssetBundleManager::GetAssetBundle(
    int area, DownloadStringType kind, OnProgress progress) {
    if (LoadsFromFile()) {
        co_return kind == DownloadStringType::CharacterArea ? Qor_BundleLoadFromFile::LoadCharacterPrefabFromFile(area)
                                                            : Qor_BundleLoadFromFile::LoadPetPrefabFromFile(area);
    }
    const auto bundle =
        co_await Fetch(BundleName(area, kind), std::ranges::count(updatedArea, area) > 0, std::move(progress));
    // Being offline ends here too, since Fetch then gives none. A failure leaves the mark, so the
    // next request tries the download again.
    if (!bundle)
        Qor_GameDelegates::RaiseOnAnyAreaDownloadFailed();
    else if (std::erase(updatedArea, area) > 0)
        SaveUpdatedArea();
    co_return bundle;
}

// The name and the callback are taken by value because the coroutine still uses them after it has
// been suspended.
Qor_MyAssetBundleManager::Download Qor_MyAssetBundleManager::Fetch(std::string name, bool stale, OnProgress progress) {
    const std::string url = AddressOf(name);
    // The web is needed for a stale area or when the cache yields no bundle; with a usable cached
    // one, the connection is not even checked.
    auto bundle = stale ? std::nullopt : AssetBundle::FromFile(CacheFile(url));
    if (!bundle && Qor_InternetConnection::IsInternetOff()) {
        Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    } else if (!bundle) {
        CurrentDownloadingRunning.insert(name);
        const WebResponse response = co_await Web::Get().Send({.url = url, .onProgress = progress});
        CurrentDownloadingRunning.erase(name);
        // The bytes must open as a bundle before they replace the cached file, so a damaged answer
        // leaves the older copy in place.
        if ((bundle = AssetBundle::FromBytes(response.body))) {
            ReplaceFile(CacheFile(url), response.body);
            Qor_DebugFile::DebugNormalMsg("DownloadCompleted");
        } else
            LogWarning("Could not download {}: {}", name, response.Succeeded() ? "it is damaged" : response.error);
    }
    // A bundle from the cache reports no progress on its way, so this is the one call its listener
    // gets.
    if (bundle) CallIfSet(progress, 1.f);
    co_return bundle;
}

// Sends a HEAD request, which brings the headers without the body; a failed request and a length
// that does not parse also give -1.
Task<int64_t> Qor_MyAssetBundleManager::GetFileSize(std::string url) {
    WebResponse response = co_await Web::Get().Send({.url = url, .method = WebRequest::Method::Head});
    if (response.Succeeded()) co_return ParseLong(response.headers["content-length"]).value_or(-1);
    Qor_DebugFile::DebugNormalMsg(Format("Error While Getting Length[{0}]: {1}", url, response.error));
    co_return -1;
}

}  // namespace dm
