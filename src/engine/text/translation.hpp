#pragma once

#include <string>
#include <string_view>

#include "base/event.hpp"
#include "base/format.hpp"

namespace dm {

/// A term is its English text. One that the language lacks is shown as it is.
std::string Translate(std::string_view term);

template <class... Args>
std::string Translate(std::string_view term, const FormatArg& first, const Args&... rest) {
    return Format(Translate(term), first, rest...);
}

namespace Language {

/// "en", or the name of a table in assets/lang.
bool IsRightToLeft();
/// A missing or bad table is logged, and leaves the texts in English.
void Set(const std::string& code);
inline Event<> changed;

}  // namespace Language
}  // namespace dm
