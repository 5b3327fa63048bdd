#include "base/json_tree.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dm {
namespace {

/// How deep arrays and objects nest in the text, counted outside its strings. A text that the parser refuses anyway
/// may be counted wrong.
int NestingOf(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inString) {
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                inString = false;
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json ParseJsonTree(std::string_view text) {
    // Counted first, since the parser's callback would do it at a cost that grows with the square of a long list.
    if (NestingOf(text) > MaxJsonDepth)
        throw JsonError(fmt::format("the text is nested deeper than {} levels", MaxJsonDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

}  // namespace dm
