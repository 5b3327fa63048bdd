/*
 * Keeps each worksheet as a CSV file and reads or changes it by cell names such as B7. The public
 * operations turn the source into a path with FileOf and load the whole file into a grid of text
 * rows; the two that change it write the whole grid back. Rows may differ in length. Rows and
 * columns count from 0 inside, but from 1 and A in names.
 */
#include "asset_tools/sheets.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace dm::asset_tools {
namespace {

namespace fs = std::filesystem;
using Grid = std::vector<std::vector<std::string>>;

// Refuses both kinds of separator on every platform, and the two names that mean a folder itself
// or its parent, since FileOf joins the name into a path.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A file that cannot be opened reads as an empty grid, which lets a write or an append start a new
// worksheet.
Grid Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Grid grid(1);
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and commas and line feeds are text; a
            // lone quote ends the quoting.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            grid.back().push_back(std::exchange(cell, {}));
        } else if (c == '\n') {
            grid.back().push_back(std::exchange(cell, {}));
            grid.emplace_back();
        } else if (c != '\r') {
            cell += c;
        }
    }
    // The last line may lack its line feed. If it has one, the row opened after it is empty and is
    // dropped.
    if (!cell.empty() || !grid.back().empty()) grid.back().push_back(cell);
    if (grid.back().empty()) grid.pop_back();
    return grid;
}

// A carriage return needs quotes too, since Read drops one outside them. The text say "hi" becomes
// "say ""hi""".
std::string Quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\n\r") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void Write(const fs::path& file, const Grid& grid) {
    fs::create_directories(file.parent_path());
    std::ostringstream out;
    for (const auto& row : grid) {
        for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << Quoted(row[i]);
        out << "\n";
    }
    // Written beside the file and renamed over it, so a failed write leaves the old worksheet as
    // it was.
    const fs::path draft = file.string() + ".part";
    // The flush brings a write error out before the test, and the temporary stream is closed ahead
    // of the rename.
    if (!(std::ofstream(draft, std::ios::binary) << out.str() << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
    fs::rename(draft, file);
}

}  // namespace

CellName CellName::Parse(const std::string& name) {
    CellName cell{-1, 0};
    size_t at = 0;
    for (; at < name.size() && std::isupper(static_cast<unsigned char>(name[at])); ++at) {
        // Letters count in base 26 without a zero, hence the start at -1: A gives 0, Z 25 and AA
        // 26.
        cell.column = (cell.column + 1) * 26 + (name[at] - 'A');
        // Stops long before an int overflows, and the check below then refuses the name. The bound
        // on the row works alike, by leaving digits unread.
        if (cell.column > 100'000) break;
    }
    int row = 0;
    const size_t digits = at;
    for (; at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && row < 10'000'000; ++at)
        row = row * 10 + (name[at] - '0');
    if (digits == 0 || at == digits || at != name.size() || row < 1 || cell.column > 100'000)
        throw std::invalid_argument("A cell is named by its column's letters and its row from 1, as B7: not " + name);
    cell.row = row - 1;
    return cell;
}

std::string CellName::ToString() const {
    std::string letters;
    // Undoes Parse: column 26 starts as 27, gives A, goes on with 1 and gives A again.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), 'A' + (rest - 1) % 26);
    return letters + std::to_string(row + 1);
}

fs::path Sheets::FileOf(const SheetDataSo& source) const {
    if (!IsPlainName(source.associatedSheet) || !IsPlainName(source.associatedWorksheet))
        throw std::invalid_argument("A spreadsheet and its worksheet are plain names, not paths");
    return folder_ / source.associatedSheet / (source.associatedWorksheet + ".csv");
}

Cells Sheets::UpdateStats(const SheetDataSo& source, bool) const {
    const fs::path file = FileOf(source);
    if (!fs::exists(file)) throw std::invalid_argument("There is no worksheet " + file.string());
    const CellName first = CellName::Parse(source.StartLimit), last = CellName::Parse(source.EndLimit);
    const Grid grid = Read(file);
    Cells cells;
    // Both limits are included, and the grid's own sizes end the loops early, so a limit may lie
    // far beyond the data.
    for (int row = first.row; row <= last.row && row < static_cast<int>(grid.size()); ++row) {
        for (int column = first.column; column <= last.column && column < static_cast<int>(grid[row].size());
            ++column) {
            // An empty cell is left out, so a caller cannot tell it from one that was never
            // written.
            if (!grid[row][column].empty()) cells[CellName{column, row}.ToString()] = grid[row][column];
        }
    }
    return cells;
}

void Sheets::WriteToSheet(
    const SheetDataSo& source, const std::vector<std::string>& values, const std::string& startCell) {
    const fs::path file = FileOf(source);
    // Parsed before the file is touched, so a bad cell name changes nothing.
    const CellName start = CellName::Parse(startCell);
    Grid grid = Read(file);
    if (static_cast<int>(grid.size()) <= start.row) grid.resize(start.row + 1);
    auto& row = grid[start.row];
    // The row only grows, so cells past the values stay: two values at A1 of a four-cell row leave
    // C1 and D1.
    if (row.size() < start.column + values.size()) row.resize(start.column + values.size());
    for (size_t i = 0; i < values.size(); ++i) row[start.column + i] = values[i];
    Write(file, grid);
}

void Sheets::AppendToSheet(const SheetDataSo& source, const std::vector<std::string>& values) {
    const fs::path file = FileOf(source);
    Grid grid = Read(file);
    // Goes after the last row read, even one that holds only empty cells.
    grid.push_back(values);
    Write(file, grid);
}

}  // namespace dm::asset_tools
