#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dm {

// The whole text must be the value, but for blanks around it. Lenient callers use `value_or`.

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace dm
