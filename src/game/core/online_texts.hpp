#pragma once

#include <string_view>

/// The game's own words for the two reasons that stop all online work, wherever they are shown, and for a chat message
/// that the cloud did not take, refused as sent too soon after others or lost on the way.
namespace dm::online_texts {
inline constexpr std::string_view Offline = "Please Check Your Internet Connection!";
inline constexpr std::string_view SignedOut = "Please log-In first!";
inline constexpr std::string_view NotSent = "Your message was not sent. Please try again in a few seconds!";
}  // namespace dm::online_texts
