#include "asset_tools/lists.hpp"

#include <charconv>

#include <fmt/core.h>

#include "base/strings.hpp"

namespace dm::asset_tools {

IntList ParseIntData(std::string_view text) {
    IntList list;
    int lineNumber = 0;
    for (const std::string& line : Split(text, "\n")) {
        ++lineNumber;
        if (line.empty()) continue;
        std::string digits;
        for (const char c : line) {
            if (c >= '0' && c <= '9') digits += c;
        }
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size()) {
            list.error = fmt::format("Line {} is not a number that fits: {}", lineNumber, line);
            return list;
        }
        list.numbers.push_back(number);
    }
    return list;
}

std::string PrintData(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + "\n";
    return text;
}

std::vector<std::string> ParseStringData(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string& line : Split(text, "\n")) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::string CopyData(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace dm::asset_tools
