/*
 * Turns whole texts into numbers or booleans and gives `nullopt` for what does not fit; the number
 * parsers share one template and differ only in type.
 */
#include "base/parse.hpp"

#include <charconv>

#include "base/strings.hpp"

namespace dm {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and so fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Turns away overflow, leftovers as in "12px", and the "inf" and "nan" that `from_chars`
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace dm
