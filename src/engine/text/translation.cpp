#include "engine/text/translation.hpp"

#include <map>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/assets/data.hpp"

namespace dm {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string currentCode = "en";
Table table;

}  // namespace

std::string Translate(std::string_view term) {
    const auto found = table.find(term);
    return found == table.end() ? std::string(term) : found->second;
}

bool Language::IsRightToLeft() {
    return currentCode == "ar";
}

void Language::Set(const std::string& code) {
    if (std::exchange(currentCode, code) == code) return;
    table.clear();
    if (code != "en") Attempt("", [&] { table = LoadRecord<Table>("lang/" + code + ".json"); });
    // Texts that keep their words still turn to the new direction, and are drawn again.
    Changes::Note();
    changed();
}

}  // namespace dm
