#pragma once

#include <string_view>

#include "base/json.hpp"

namespace dm {

/// Arrays and objects within each other that a text may hold. Deeper text is refused before it costs stack.
constexpr int MaxJsonDepth = 20;

/// The tree of a text that anybody may have written. Throws a `JsonError`.
Json ParseJsonTree(std::string_view text);

}  // namespace dm
