#pragma once

#include <string>
#include <vector>

/// Lists made from pasted text, a line an entry.
namespace dm::asset_tools {

struct Qor_IntDataList {
    std::string parseData;
    std::vector<int> dataList;

    /// Each non-empty line keeps only its digits, so "-5" is 5 and "0012" is 12. A line without any stops the parse:
    /// the result says why, and the numbers of the lines before it stay.
    std::string OnParseIntData();
    /// Each number followed by a line feed.
    std::string PrintData() const;
};

struct Qor_StringDataList {
    std::string dataStringToParse;
    std::vector<std::string> stringData;

    /// Keeps the non-empty lines.
    void ParseStringData();
    /// Each line followed by a line feed.
    std::string CopyData() const;
};

}  // namespace dm::asset_tools
