/*
 * Opens asset bundles from a folder of the game's assets, building the file name from a kind and,
 * for the per-area ones, the area's number.
 */
#include "game/home/areas/bundle_files.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "engine/assets/assets.hpp"

namespace dm {
namespace {

std::optional<AssetBundle> Load(const std::string& name, const std::string& area = {}) {
    const std::filesystem::path file = Qor_BundleLoadFromFile::BundlePath() / (name + area);
    // A missing file does not end the call: it is logged, and the result is still whatever
    // FromFile makes of the path.
    if (!std::filesystem::exists(file)) LogError("FileNotAvailable{0}", area);
    return AssetBundle::FromFile(file);
}

}  // namespace

std::filesystem::path Qor_BundleLoadFromFile::BundlePath() {
    return Assets::PathOf("AllAssetBundles");
}
std::optional<AssetBundle> Qor_BundleLoadFromFile::LoadCharacterPrefabFromFile(int area) {
    return Load("character", ToText(area));
}
std::optional<AssetBundle> Qor_BundleLoadFromFile::LoadPetPrefabFromFile(int area) {
    return Load("pet", ToText(area));
}
std::optional<AssetBundle> Qor_BundleLoadFromFile::LoadCharacterInfoFromFile() {
    return Load("CharacterInfo");
}

}  // namespace dm
