#include "base/json_tree.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dm {

Json ParseJsonTree(std::string_view text) {
    // The callback hears each array and object as it opens, at the depth of what holds it.
    const auto limit = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        if (opens && depth >= MaxJsonDepth)
            throw JsonError(fmt::format("the text is nested deeper than {} levels", MaxJsonDepth));
        return true;
    };
    try {
        return Json::parse(text, limit);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

}  // namespace dm
