#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dm {

/// Empty when the file is missing or cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Whole or not at all, making its folder if need be. A failure is logged as a warning, and the result is false.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace dm
