#pragma once

#include <string_view>

/// The game's own words for the two reasons that stop all online work, wherever they are shown.
namespace dm::online_texts {
inline constexpr std::string_view Offline = "Please Check Your Internet Connection!";
inline constexpr std::string_view SignedOut = "Please log-In first!";
}  // namespace dm::online_texts
