#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/json.hpp"

namespace dm {

/// Arrays and objects within each other that a text may hold. Deeper text is refused before it costs stack.
constexpr int MaxJsonDepth = 20;

/// How deep arrays and objects nest in a text, counted outside its strings in one pass. A text that the parser
/// refuses anyway may be counted wrong.
int JsonNesting(std::string_view text);

/// Throws a `JsonError` for a text nested deeper than `MaxJsonDepth`.
void RefuseDeepNesting(std::string_view text);

/// The tree of a text that anybody may have written. Throws a `JsonError`.
Json ParseJsonTree(std::string_view text);

/// `ParseJsonTree` into any tree of the parser's kind, so that a test can count the parser's steps.
template <class Tree>
Tree ParseJsonTreeAs(std::string_view text) {
    // Counted first, since the parser's callback would do it at a cost that grows with the square of a long list:
    // at the end of each entry it walks the whole list so far.
    RefuseDeepNesting(text);
    try {
        return Tree::parse(text);
    } catch (const typename Tree::exception& error) {
        throw JsonError(error.what());
    }
}

/// A text member of the outermost object, read without building the rest or reading past it. None when the object
/// has no such member before it ends or the text is damaged, or when the member is not a text.
std::optional<std::string> ReadTopLevelText(std::string_view text, std::string_view name);

}  // namespace dm
