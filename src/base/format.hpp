#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dm {

/// A value on its way into a text.
struct FormatArg {
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    std::variant<int64_t, float, double, std::string> value;
};

/// A number takes a style: "00" or "D2" pads with zeros, "n0" groups thousands, "F1" or "0.0" fixes the decimals.
/// Without one, a float is the shortest text that reads back the same.
std::string ToText(const FormatArg& arg, std::string_view style = {});

/// Fills "{0}" and "{1:00}". A placeholder that is broken or has no value stays as it is, since patterns are
/// translated and a bad translation must not stop a screen.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {args...};
    return FormatList(pattern, list);
}

}  // namespace dm
