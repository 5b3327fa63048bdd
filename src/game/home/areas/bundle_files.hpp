#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/json.hpp"
#include "engine/assets/bundle.hpp"

namespace dm {

/// Bundles that a developer has built beside the game's assets. A missing file is logged, and gives none.
namespace Qor_BundleLoadFromFile {

std::filesystem::path BundlePath();
std::optional<AssetBundle> LoadCharacterPrefabFromFile(int area);
std::optional<AssetBundle> LoadPetPrefabFromFile(int area);
std::optional<AssetBundle> LoadCharacterInfoFromFile();

}  // namespace Qor_BundleLoadFromFile

namespace Qor_IsCachedAssetBundle {

struct CacheInfo {
    int BuildArea = 0, AreaCacheStatus = 0;
    DM_RECORD(BuildArea, AreaCacheStatus);
};

struct IsCachedInfos {
    std::vector<CacheInfo> AllAreaCachedDetails;
    int AreaTabSpriteCountInLocal = 0;
    DM_RECORD(AllAreaCachedDetails, AreaTabSpriteCountInLocal);
};

}  // namespace Qor_IsCachedAssetBundle

struct Qor_MyAssetBundleVersionHelper {
    struct MyAssetBundleVersion {
        int MaxAreaInAssetBundle = 0;
        DM_RECORD(MaxAreaInAssetBundle);
    };

    MyAssetBundleVersion VersionHelper;
    DM_RECORD(VersionHelper);
};

}  // namespace dm
