/*
 * Fills numbered places such as "{0:n2}" in a pattern. `FormatList` finds each place and hands its
 * argument and style to `ToText`, which returns strings as they are and sends styled numbers
 * through `ReadStyle` and `Styled`.
 */
#include "base/format.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "base/parse.hpp"

namespace dm {
namespace {

struct NumberStyle {
    size_t wholeDigits = 1;
    int decimals = 0;
    bool grouped = false;
};

// `style` must not be empty. A leading d, n or f takes a count, so "n" means two decimals and "d3"
// three digits; otherwise zeros are counted, and "#,##0.00" gives one whole digit, two decimals
// and grouping.
NumberStyle ReadStyle(std::string_view style) {
    const int count = std::clamp(ParseInt(style.substr(1)).value_or(2), 0, 20);
    switch (std::tolower(static_cast<unsigned char>(style[0]))) {
        case 'd': return {.wholeDigits = static_cast<size_t>(style.size() > 1 ? count : 1)};
        case 'n': return {.decimals = count, .grouped = true};
        case 'f': return {.decimals = count};
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    return {static_cast<size_t>(std::ranges::count(whole, '0')),
        static_cast<int>(std::ranges::count(style.substr(whole.size()), '0')), whole.find(',') != whole.npos};
}

template <class Number>
std::string Styled(Number number, const NumberStyle& style) {
    std::string text = fmt::format("{:.{}f}", static_cast<long double>(number), style.decimals);
    // 1 when there is a minus sign, so that zeros and commas go in after it.
    const size_t first = text.starts_with('-');
    const auto digits = [&] { return std::min(text.find('.'), text.size()) - first; };
    if (digits() < style.wholeDigits) text.insert(first, style.wholeDigits - digits(), '0');
    // Works from the right: for 1234567 `left` goes 7, 4, 1, giving 1234,567 and then 1,234,567.
    for (size_t left = digits(); style.grouped && left > 3;) text.insert(first + (left -= 3), ",");
    return text;
}

}  // namespace

std::string ToText(const FormatArg& arg, std::string_view style) {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return style.empty() ? fmt::format("{}", value) : Styled(value, ReadStyle(style));
        },
        arg.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const std::string_view inside = close == pattern.npos ? "" : pattern.substr(1, close - 1);
        const size_t colon = std::min(inside.find(':'), inside.size());
        const auto index = ParseInt(inside.substr(0, colon));
        if (index && *index >= 0 && *index < std::ssize(args)) {
            text += ToText(args[*index], inside.substr(std::min(colon + 1, inside.size())));
            pattern.remove_prefix(close + 1);
        } else {
            // Whatever is not a valid place is copied one character at a time, and a doubled brace
            // comes out single.
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace dm
