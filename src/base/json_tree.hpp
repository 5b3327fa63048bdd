#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace dm {

/// Arrays and objects within each other that a text may hold. Deeper text is refused before it costs stack.
constexpr int MaxJsonDepth = 20;

/// The tree of a text that anybody may have written. Throws a `JsonError`.
Json ParseJsonTree(std::string_view text);

/// A text member of the outermost object, read without building the rest or reading past it. None when the object
/// has no such member before it ends or the text is damaged, or when the member is not a text.
std::optional<std::string> ReadTopLevelText(std::string_view text, std::string_view name);

}  // namespace dm
