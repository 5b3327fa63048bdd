/*
 * Answers small questions about the network, the platform, the player and the device, and converts
 * colours, numbers, receipts and text. Login state and connection are read afresh at each call.
 * The memory figures are kept instead: `CheckIsNotEnoughtMemory` measures them and
 * `GetDeviceDetails` reports what was last kept, so the check has to run before the report for the
 * figures to be current.
 */
#include "game/core/game_utilities.hpp"

#include "base/clock.hpp"
#include "base/parse.hpp"
#include "base/random.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/my_db.hpp"
#include "services/billing/billing.hpp"
#include "services/device/device.hpp"

namespace dm {

bool Qor_InternetConnection::IsInternetOff() {
    return !Device::Get().IsOnline();
}

Qor_PlatformFinder::Platform Qor_PlatformFinder::CurrentPlatform() {
    return Device::Get().IsAndroid() ? Platform::Android : Device::Get().IsIos() ? Platform::iOS : Platform::Windows;
}

namespace Qor_GameUtilities {
namespace {

constexpr auto LoggedInKey = "IsLoggedIn";
// In bytes: 100 << 20 is 104,857,600, which still fits an `int` before it is widened.
constexpr int64_t LeastMemory = 100 << 20;

int64_t availableMemory = 0, totalMemory = 0;

/// The next run waits for its own start ads.
const bool forgets = RunEnd::Forget([] { StartBannerAdStatus = StartAppOpenAdStatus = StartAdStatus::Pending; });

}  // namespace

bool IsLoggedIn() {
    return SPrefs::GetInt(LoggedInKey) == 1;
}
void SetLogin() {
    SPrefs::SetInt(LoggedInKey, 1);
}
void SetLogout() {
    SPrefs::SetInt(LoggedInKey, 0);
}
bool IsUserIdExist() {
    return !IsBlank(SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave));
}
bool IsPurchasedNoAds() {
    return Qor_MyDB::GetIntData(Qor_DBKeys::NoAds_PurchasedKey) == 1;
}

std::string GetCurrentCountry() {
    return IsBlank(detectedCountry) ? SPrefs::GetString(Qor_DBKeys::Country, Qor_DBKeys::DefaultCountry)
                                    : detectedCountry;
}

bool IsSlowInternet() {
    return !IsInternetOff() && !Billing::Get().IsReady();
}

bool IsAutoTimeSet_Android(bool forceCheck) {
    // With `forceCheck`, a platform other than Android gives false whatever its date.
    return !forceCheck || (Device::Get().IsAndroid() && !Clock::Get().IsDeviceDateShifted());
}

bool CheckIsNotEnoughtMemory() {
    // Other platforms leave before measuring, so both figures stay 0 there, and so they appear in
    // a problem report.
    if (!Device::Get().IsAndroid()) return false;
    availableMemory = Device::Get().AvailableMemory();
    totalMemory = Device::Get().TotalMemory();
    LogInfo("Available Memory: {}", availableMemory);
    LogInfo("Total Memory: {}", totalMemory);
    return availableMemory <= LeastMemory;
}

OrderedMap<std::string, std::string> GetDeviceDetails(const std::string& issue) {
    const Device& device = Device::Get();
    return {
        {"Version", device.AppVersion()},
        {"DeviceID", device.Id()},
        {"ISTester", device.IsTester() ? "1" : "0"},
        {"DeviceName", device.Name()},
        {"DeviceModel", device.Model()},
        {"Issue", issue},
        {"AvailableMemory", ToText(availableMemory)},
        {"TotalMemory", ToText(totalMemory)},
        {"AdsPlatForm", adsPlatform},
    };
}

Color HexToColor(std::string_view hex) {
    const std::string digits = Replace(Replace(hex, "0x", ""), "#", "");
    const auto channel = [&](size_t index) {
        return static_cast<float>(std::stoi(digits.substr(2 * index, 2), nullptr, 16)) / 255;
    };
    // Alpha is read only when there are exactly eight digits. "#FF8000" becomes "FF8000" and gives
    // 255/255 = 1, 128/255 = about 0.5, 0, and an alpha of 1.
    return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

float RoundToDigits(float value, int digits) {
    // For 0.125 and two digits the factor is 100, 12.5 goes to the even 12, and the result is
    // 0.12. This relies on the default rounding mode, which `nearbyint` follows.
    const float factor = std::pow(10.f, static_cast<float>(digits));
    return std::nearbyint(value * factor) / factor;
}

int GetRandomSeed() {
    return Random().Range(0, 100000);
}

int GetPurchaseQuantity(const StoreOrder& order) {
    // The number follows the word, its closing quote (escaped twice over) and a colon.
    constexpr size_t DigitsAfterWord = 13, MostDigits = 11;
    // Entities are undone first, since the offset below counts plain characters: 8 for the word, 4
    // for the quote with its three backslashes, and 1 for the colon make 13.
    const std::string receipt = PelloriExtensionsMethods::ConvertEncodedStringToNormal(order.receipt);
    if (const size_t word = receipt.find("quantity"); word != receipt.npos && word + DigitsAfterWord < receipt.size()) {
        // Cut at the first character that is no digit, so "3,..." leaves "3". Without such a
        // character the whole piece is kept.
        const std::string rest = receipt.substr(word + DigitsAfterWord, MostDigits);
        if (const auto quantity = ParseInt(rest.substr(0, rest.find_first_not_of("0123456789")))) return *quantity;
    }
    Qor_DebugFile::DebugMsgWithColor(order.productId, "cyan");
    return 1;
}

std::string GetRewardPostFix(RewardTypes) {
    return {};
}

}  // namespace Qor_GameUtilities

std::string PelloriExtensionsMethods::ConvertEncodedStringToNormal(std::string text) {
    // The order matters: "&amp;" comes after the other entities, so "&amp;lt;" ends as the text
    // "&lt;" and is not undone twice.
    constexpr std::pair<std::string_view, std::string_view> Entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}, {"\\n", "\n"}};
    for (const auto& [written, meant] : Entities) text = Replace(text, written, meant);
    return text;
}

// Angle brackets are not among the allowed characters, so no tag survives either.
std::string Qor_RegexLib::GetAvailableCharacters(std::string_view text) {
    // Held as whole code points, so an accented letter compares as one character and not as its
    // separate UTF-8 bytes.
    constexpr std::u32string_view AvailableCharacters =
        U" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!$%&'()*+,-./:;=?_~¡@\\`"
        U"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜßàáâãäçèéêëìíîïñòóôõöùúûüÿčĞğİıŒœŞşŸ₩₽";
    std::u32string kept;
    for (const char32_t character : DecodeUtf8(text)) {
        // Looks at what was kept, not at the input, so blanks around a dropped character merge
        // too: "a # b" becomes "a b".
        const bool repeatsBlank = character == U' ' && kept.ends_with(U' ');
        if (AvailableCharacters.find(character) != AvailableCharacters.npos && !repeatsBlank) kept += character;
    }
    return EncodeUtf8(kept);
}

}  // namespace dm
