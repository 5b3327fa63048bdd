/*
 * Locates and reads files below the assets folder, which is found from the running program's own
 * path and not from the working directory.
 */
#include "engine/assets/assets.hpp"

#include <algorithm>
#include <fstream>

namespace dm::Assets {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view asset) {
    // Worked out once, at the first call: a program at /opt/game/bin/run has its assets in
    // /opt/game/assets.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    // An absolute `asset` replaces the root altogether, which `AssetBundle::FromFile` relies on.
    return root / asset;
}

bool Exists(std::string_view asset) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(asset), ignored);
}

std::optional<std::string> Read(std::string_view asset) {
    // Keeps `file_size` from throwing for a missing file.
    if (!Exists(asset)) return std::nullopt;
    std::string bytes(fs::file_size(PathOf(asset)), '\0');
    if (!std::ifstream(PathOf(asset), std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string Require(std::string_view asset) {
    if (auto bytes = Read(asset)) return std::move(*bytes);
    throw std::runtime_error("Cannot read the asset " + PathOf(asset).string());
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> assets;
    std::error_code ignored;
    // A folder that cannot be opened yields an empty list, as the error is swallowed.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), ignored)) {
        if (entry.is_regular_file()) assets.push_back(fs::path(folder) / entry.path().filename());
    }
    std::ranges::sort(assets);
    return assets;
}

}  // namespace dm::Assets
