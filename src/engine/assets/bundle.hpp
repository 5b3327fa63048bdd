#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dm {

/// Named assets in one file, as an asset server hands them out. The names are never used as paths.
struct AssetBundle {
    /// None for bytes that are damaged, cut short, or no bundle at all.
    static std::optional<AssetBundle> FromBytes(std::string_view bytes);
    static std::optional<AssetBundle> FromFile(const std::filesystem::path& file);
    std::string ToBytes() const;

    std::map<std::string, std::string> assets;
};

}  // namespace dm
