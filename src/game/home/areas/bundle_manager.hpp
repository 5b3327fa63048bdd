#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/task.hpp"
#include "engine/assets/bundle.hpp"
#include "engine/scene/component.hpp"

namespace dm {

enum class DownloadStringType { CharacterArea, PetArea, VersionHelperString, CharacterInfo };

/// Downloads the areas' character and pet bundles, and keeps them in the device's cache. It lasts for the whole run.
class Qor_MyAssetBundleManager : public Component {
public:
    /// None when the download failed.
    using Download = Task<std::optional<AssetBundle>>;
    using OnProgress = std::function<void(float)>;

    static inline Ref<Qor_MyAssetBundleManager> instance;

    /// How many areas' bundles ship with the game, and how many the server has.
    int characterLocalAreaCount = 1, characterMaxAreaCount = 5;
    int petLocalAreaCount = 0, petMaxAreaCount = 0;
    /// In the editor, takes bundles from `Qor_BundleLoadFromFile` in place of the server.
    bool IsLoadAssetBundleFromFile = false;

    static std::string BundleName(int area, DownloadStringType kind);
    /// In this platform's folder of the asset server, or of the testers'. Empty when no server is set.
    static std::string AddressOf(const std::string& bundleName);

    bool IsEpisodeDownloadRunning(const std::string& name) const { return CurrentDownloadingRunning.contains(name); }

    /// Areas past those that ship with the game come from the server, as far as it has them.
    bool IsCharacterDownloadableArea(int area) const { return area > characterLocalAreaCount; }
    bool IsCharacterInLocal(int area) const { return area <= characterLocalAreaCount; }
    bool IsCharacterAreaAvailableInAssetBundle(int area) const { return area <= characterMaxAreaCount; }
    bool IsPetDownloadableArea(int area) const { return area > petLocalAreaCount; }
    bool IsPetInLocal(int area) const { return area <= petLocalAreaCount; }
    bool IsPetAreaAvailableInAssetBundle(int area) const { return area <= petMaxAreaCount; }
    static bool IsLocallyCached(const std::string& url);
    /// Also for an area that ships with the game.
    bool IsAreaLocallyCached(int area, DownloadStringType kind) const;
    static bool IsCharacterInfoLocallyCached();
    int GetTotalPendingDownloadsAreaCount() const;
    /// Runs `download` unless the device has too little room for `megabytes`, which the player is told.
    static void CheckForDiskSpaceAndStartDownload(double megabytes, Action download);

    /// Marks an area as issued again, so that the next request downloads it. The cached file stays until then.
    void RemoveVersionCached(int area, DownloadStringType kind);
    void DeleteUpdateAreadata();
    static void ClearCache();
    /// The same, but only in the editor.
    static void ClearAssetBundles();

    /// From the cache when it is there. A failure is also raised on the hub.
    Download GetAssetBundle(int area, DownloadStringType kind, OnProgress progress = {});
    Download GetCharacterInfoAssetBundle(OnProgress progress = {});
    /// -1 when the server does not say.
    static Task<int64_t> GetFileSize(std::string url);

    void Awake() override;

private:
    bool LoadsFromFile() const;
    static std::filesystem::path CacheFile(const std::string& url);
    Download Fetch(std::string name, bool stale, OnProgress progress);
    void SaveUpdatedArea() const;

    std::set<std::string> CurrentDownloadingRunning;
    std::vector<int> updatedArea;
};

}  // namespace dm
