#pragma once

#include <string>

#include "base/json.hpp"
#include "engine/assets/assets.hpp"

namespace dm {

/// Reads the JSON asset at `path` into a record. A missing or bad one throws, naming its file and field.
template <class T>
T LoadRecord(const std::string& path) {
    try {
        return ParseJson<T>(Assets::Require(path));
    } catch (const JsonError& error) {
        throw JsonError(path + ": " + error.what());
    }
}

/// The same for assets/data/`name`.json.
template <class T>
T LoadData(const std::string& name) {
    return LoadRecord<T>("data/" + name + ".json");
}

}  // namespace dm
