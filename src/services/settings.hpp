#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/ambient.hpp"

namespace dm {

/// Outside addresses, ids and keys. assets/data/settings.json names them all and gives their defaults; a
/// settings.json in the data folder overrides any of them. Every address is empty by default.
class Settings : public Ambient<Settings> {
public:
    /// A damaged override file, or an unknown name in it, is logged and passed over.
    explicit Settings(const std::filesystem::path& dataDir);

    /// Throws for an unknown name.
    const std::string& Text(const std::string& name) const;
    /// The text cut at its commas; empty for the empty text.
    std::vector<std::string> List(const std::string& name) const;
    void Set(const std::string& name, std::string value);

private:
    std::map<std::string, std::string> values_;
};

inline const std::string& Setting(const std::string& name) {
    return Settings::Get().Text(name);
}

}  // namespace dm
