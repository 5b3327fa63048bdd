#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/math.hpp"
#include "base/ordered_map.hpp"
#include "game/core/game_clock.hpp"

namespace dm {

struct StoreOrder;
enum class RewardTypes;

namespace Qor_InternetConnection {
/// The whole game's test before online work.
bool IsInternetOff();
}  // namespace Qor_InternetConnection

namespace Qor_PlatformFinder {
enum class Platform { Android, iOS, Windows };
Platform CurrentPlatform();
}  // namespace Qor_PlatformFinder

namespace Qor_GameUtilities {

/// Stands for the player in a local leaderboard.
constexpr auto GuestID = "Guest";

// The remote configuration overwrites these when its values arrive.

inline bool greatejobshowintertial = false;
inline bool CanShowAppOpenStartAd = true;
inline bool VideoBalloonAvailable = true;
inline float VideoBalloonTime = 10;
inline float StartAdsWaitTime = 10;

enum class StartAdStatus { Pending, Loaded, Failed };
inline StartAdStatus StartBannerAdStatus = StartAdStatus::Pending;
inline StartAdStatus StartAppOpenAdStatus = StartAdStatus::Pending;

// The player

bool IsLoggedIn();
void SetLogin();
void SetLogout();
bool IsUserIdExist();
bool IsPurchasedNoAds();
/// The one that the store's currency points to, else the stored one, else the default.
std::string GetCurrentCountry();
/// Filled by the shop.
inline std::string detectedCountry;

// The device

using Qor_InternetConnection::IsInternetOff;
/// Online, but the purchase store has not answered yet.
bool IsSlowInternet();
/// Whether the device's date is set by the network. Without `forceCheck` it is taken to be.
bool IsAutoTimeSet_Android(bool forceCheck);
/// Measures and logs the memory; true at 100 MiB or less.
bool CheckIsNotEnoughtMemory();
/// For a problem report.
OrderedMap<std::string, std::string> GetDeviceDetails(const std::string& issue);
/// Filled by the ads: the provider that `GetDeviceDetails` names.
inline std::string adsPlatform = "IronSource";

// Conversions

/// "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws for anything else.
Color HexToColor(std::string_view hex);
/// Halves go to the even neighbour.
float RoundToDigits(float value, int digits);
int GetRandomSeed();
/// 1 unless the receipt says otherwise.
int GetPurchaseQuantity(const StoreOrder& order);
/// What follows a reward's amount on screen: nothing, for every kind of reward.
std::string GetRewardPostFix(RewardTypes type);

}  // namespace Qor_GameUtilities

namespace PelloriExtensionsMethods {
/// Undoes XML entities and a written "\n".
std::string ConvertEncodedStringToNormal(std::string text);
}  // namespace PelloriExtensionsMethods

namespace Qor_RegexLib {
/// Keeps only the characters that names may hold, with single blanks.
std::string GetAvailableCharacters(std::string_view text);
}  // namespace Qor_RegexLib

}  // namespace dm
