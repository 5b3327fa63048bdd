/*
 * Turns separated text into rows of cells and builds lookup tables over them. `ParseCSV` makes the
 * rows, `ColumnsOf` maps the headers in row 0 to column numbers, and `IdsOf` uses one such column
 * to map ids to row numbers. Sheets that are empty or repeat a name are refused with an exception.
 */
#include "game/core/csv_parser.hpp"

#include <cctype>

namespace dm::Qor_CSVParser {
namespace {

/// Reads up to and including the closing quote; false when the text ends first.
bool ReadQuoted(std::string_view& text, std::string& cell) {
    while (!text.empty()) {
        // The two-character forms are tested first, or a doubled quote would end the cell. The
        // text a""b" gives a"b, and a backslash with n gives a line break.
        const bool escaped = text.starts_with("\"\"") || text.starts_with("\\\"") || text.starts_with("\\n");
        const char letter = !escaped ? text[0] : text[1] == 'n' ? '\n' : '"';
        text.remove_prefix(escaped ? 2 : 1);
        if (!escaped && letter == '"') return true;
        cell += letter;
    }
    return false;
}

// Keeps letters and digits in lower case, so "Max Level" becomes "maxlevel".
std::string ShortName(std::string header) {
    std::erase_if(header, [](unsigned char letter) { return !std::isalnum(letter); });
    return ToLower(header);
}

void AddUnique(Table& table, const std::string& name, size_t index) {
    if (!table.emplace(name, index).second) throw std::invalid_argument("The sheet has '" + name + "' twice");
}

void RequireRows(const Rows& rows) {
    if (rows.empty()) throw std::invalid_argument("The sheet is empty");
}

}  // namespace

void Refuse(std::string_view cell) {
    throw std::invalid_argument(fmt::format("The cell '{}' does not fit its field", cell));
}

Rows ParseCSV(std::string_view text, char separator) {
    Rows rows;
    Row row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    // An empty last cell is not added: "a,,b" gives three cells but "a,b," gives two, so rows can
    // be shorter than the header. Blank lines add no row, which also lets "\r\n" count as one line
    // end.
    const auto endRow = [&] {
        if (!cell.empty()) endCell();
        if (!row.empty()) rows.push_back(std::exchange(row, {}));
    };

    while (!text.empty()) {
        const char letter = text[0];
        text.remove_prefix(1);
        if (letter == '\r' || letter == '\n') {
            endRow();
        } else if (letter == separator) {
            endCell();
        } else if (letter != '"') {
            cell += letter;
        } else if (ReadQuoted(text, cell)) {
            endCell();
            // The closing quote has already ended the cell, so the separator after it is skipped;
            // otherwise it would add an empty cell.
            if (text.starts_with(separator)) text.remove_prefix(1);
        }
    }
    endRow();
    return rows;
}

Table ColumnsOf(const Rows& rows) {
    RequireRows(rows);
    Table columns;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        AddUnique(columns, rows[0][i], i);
        // Unlike the full header, a short name that is already taken is passed over, and the
        // earlier column keeps it.
        columns.emplace(ShortName(rows[0][i]), i);
    }
    return columns;
}

Table IdsOf(const Rows& rows, size_t idColumn) {
    RequireRows(rows);
    Table ids;
    // Row 0 is the header. Rows with an empty id are left out, and trailing spaces are cut from
    // the others.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (idColumn >= rows[i].size()) throw std::invalid_argument(fmt::format("Row {} has no id", i));
        const std::string& id = rows[i][idColumn];
        if (!id.empty()) AddUnique(ids, id.substr(0, id.find_last_not_of(' ') + 1), i);
    }
    return ids;
}

std::string GetWhiteSpaceRemovalRegex(std::string input) {
    std::erase_if(input, [](unsigned char letter) { return std::isspace(letter); });
    return input;
}

}  // namespace dm::Qor_CSVParser
