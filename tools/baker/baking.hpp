#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What the build's tools share.
namespace dm::baking {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
/// Makes the folders, and leaves the file alone when it already holds `bytes`.
void WriteFile(const Path& file, std::string_view bytes);
/// Sorted; empty for a folder that does not exist.
std::vector<Path> FilesBelow(const Path& folder);

/// The same for the same bytes, on any machine.
std::string Fingerprint(std::string_view bytes);
/// The result of `make`, which depends on nothing but `recipe`. Results are shared between build folders through
/// the folder that DUNMARROW_BAKE_CACHE names, when it is set.
std::string Cached(std::string_view recipe, const std::function<std::string()>& make);

/// Runs `job` for each index on all cores; the first exception is thrown again at the end.
void InParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace dm::baking
