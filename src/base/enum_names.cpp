/*
 * Parses an enum's declaration text into name and value pairs, then searches them in order, so of
 * two names for one value `NameOf` gives the first.
 */
#include "base/enum_names.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm::detail {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ",")) {
        const auto sides = Split(enumerator, "=");
        // Counting resumes from an explicit value: "Apple, Pear = 5, Plum" gives 0, 5, 6. Anything
        // `ParseInt` cannot read throws here.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        entries.emplace_back(Trim(sides[0]), next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const auto& [name, each] : entries) {
        if (each == value) return name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [each, value] : entries) {
        if (each == name) return value;
    }
    return std::nullopt;
}

}  // namespace dm::detail
