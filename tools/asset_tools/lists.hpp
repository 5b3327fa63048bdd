#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists made from pasted text, a line an entry.
namespace dm::asset_tools {

struct IntList {
    std::vector<int> numbers;
    /// Empty unless a line held no digit at all: the numbers of the lines before it are kept.
    std::string error;
};

/// Each non-empty line keeps only its digits, so "-5" is 5 and "0012" is 12.
IntList ParseIntData(std::string_view text);
/// Each followed by a line feed.
std::string PrintData(const std::vector<int>& numbers);
/// The non-empty lines.
std::vector<std::string> ParseStringData(std::string_view text);
std::string CopyData(const std::vector<std::string>& lines);

}  // namespace dm::asset_tools
