/*
 * Turns pasted text into a list and prints a list back as lines; each parse clears its list first,
 * so it can be run again after the text changes.
 */
#include "asset_tools/lists.hpp"

#include <charconv>

#include <fmt/core.h>

#include "base/strings.hpp"

namespace dm::asset_tools {

std::string Qor_IntDataList::OnParseIntData() {
    dataList.clear();
    int lineNumber = 0;
    for (const std::string& line : Split(parseData, "\n")) {
        // Counted ahead of the empty-line check, so empty lines count towards the number in the
        // message.
        ++lineNumber;
        if (line.empty()) continue;
        std::string digits;
        for (const char c : line) {
            // A minus sign is dropped and the parts run together: "1-2" becomes 12.
            if (c >= '0' && c <= '9') digits += c;
        }
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // With a 32-bit int, from_chars takes 2147483647 and fails on 2147483648.
        if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size())
            return fmt::format("Line {} is not a number that fits: {}", lineNumber, line);
        dataList.push_back(number);
    }
    return {};
}

std::string Qor_IntDataList::PrintData() const {
    std::string text;
    for (const int number : dataList) text += std::to_string(number) + "\n";
    return text;
}

void Qor_StringDataList::ParseStringData() {
    stringData.clear();
    for (std::string& line : Split(dataStringToParse, "\n")) {
        if (!line.empty()) stringData.push_back(std::move(line));
    }
}

std::string Qor_StringDataList::CopyData() const {
    std::string text;
    for (const std::string& line : stringData) text += line + "\n";
    return text;
}

}  // namespace dm::asset_tools
