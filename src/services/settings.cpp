/*
 * Loads the default settings, lays the data folder's overrides over them and answers lookups by
 * name. The defaults fix the set of names, so an override can change a value but not add one.
 */
#include "services/settings.hpp"

#include <fstream>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/assets/data.hpp"

namespace dm {
namespace {

using Values = std::map<std::string, std::string>;

void RequireKnown(const Values& values, const std::string& name) {
    if (!values.contains(name)) throw std::out_of_range("There is no setting named " + name);
}

}  // namespace

Settings::Settings(const std::filesystem::path& dataDir) : values_(LoadData<Values>("settings")) {
    const std::filesystem::path path = dataDir / "settings.json";
    std::ifstream file(path);
    if (!file) return;
    const std::string where = path.string() + ": ";
    // Parsed into a map of its own, so that a failed parse leaves the defaults untouched.
    Values overrides;
    Attempt(where, [&] { overrides = ParseJson<Values>(std::string(std::istreambuf_iterator<char>(file), {})); });
    // One attempt for each name, so that an unknown one does not stop those after it.
    for (const auto& [name, value] : overrides) Attempt(where, [&] { Set(name, value); });
}

const std::string& Settings::Text(const std::string& name) const {
    RequireKnown(values_, name);
    return values_.at(name);
}

std::vector<std::string> Settings::List(const std::string& name) const {
    std::vector<std::string> items;
    // The text `a, ,b` gives `a` and `b`.
    for (const std::string& item : Split(Text(name), ",")) {
        if (!IsBlank(item)) items.emplace_back(Trim(item));
    }
    return items;
}

void Settings::Set(const std::string& name, std::string value) {
    // Without this check, `operator[]` would insert a misspelt name.
    RequireKnown(values_, name);
    values_[name] = std::move(value);
}

}  // namespace dm
