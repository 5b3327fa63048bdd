#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The configuration sheets. The online spreadsheet service is out of reach here, so a spreadsheet is a folder below
/// the sheets' folder and each of its worksheets a CSV file in it, the form in which the tuning sheets are exported.
namespace dm::asset_tools {

/// A spreadsheet's worksheet, as `SheetDataSo` names it.
struct SheetDataSo {
    std::string associatedSheet, associatedWorksheet;
    std::string StartLimit = "A1", EndLimit = "Z10000";
};

/// A cell's name, as "B7": its column and its row, both from 0.
struct CellName {
    int column = 0, row = 0;

    /// Throws `std::invalid_argument` for anything but letters and then a row from 1.
    static CellName Parse(const std::string& name);
    std::string ToString() const;
};

/// Cells by name, as "A1"; empty cells are left out.
using Cells = std::map<std::string, std::string>;

class Sheets {
public:
    explicit Sheets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The cells within the source's limits. Merged cells give their value to every cell they cover; CSV holds none,
    /// so `mergedCells` changes nothing here.
    Cells UpdateStats(const SheetDataSo& source, bool mergedCells = false) const;
    /// Writes the values as one row from `startCell` on, over what was there.
    void WriteToSheet(const SheetDataSo& source, const std::vector<std::string>& values, const std::string& startCell);
    /// Adds the values as a row below the last.
    void AppendToSheet(const SheetDataSo& source, const std::vector<std::string>& values);

private:
    /// Refuses names that would reach out of the sheets' folder.
    std::filesystem::path FileOf(const SheetDataSo& source) const;

    std::filesystem::path folder_;
};

}  // namespace dm::asset_tools
