#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The baked files that ship beside the program, by their path below that folder: "data/home/free_coins.json".
namespace dm::Assets {

std::filesystem::path PathOf(std::string_view asset);
bool Exists(std::string_view asset);
/// None for a missing one.
std::optional<std::string> Read(std::string_view asset);
/// Throws for a missing one, naming it.
std::string Require(std::string_view asset);
/// The paths of the assets directly in `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace dm::Assets
