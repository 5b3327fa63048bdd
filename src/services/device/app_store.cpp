/*
 * Plays the part of a phone's store: sheets take the place of its review and update screens, and a
 * setting supplies the latest version. LaunchReview makes the review request first and shows its
 * sheet only after that has succeeded.
 */
#include "services/device/app_store.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "services/device/device.hpp"
#include "services/later.hpp"
#include "services/settings.hpp"
#include "services/sheets/sheet.hpp"

namespace dm::AppStore {
namespace {

// "1.10.2" becomes {1, 10, 2}; a piece that does not parse counts as 0.
std::vector<int> NumbersOf(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, ".")) numbers.push_back(ParseInt(piece).value_or(0));
    return numbers;
}

}  // namespace

Task<> RequestReview() {
    return Reach("review", "The review service");
}

Task<> LaunchReview() {
    co_await RequestReview();
    co_await sheets::Ask({.picture = "noto/star",
        .title = "Rate Dunmarrow",
        .message = "Thank you! On a phone, the store would take your review here.",
        .accept = "Close"});
}

Task<UpdateInfo> CheckForUpdate() {
    co_await Reach("update", "The update service");
    const std::string& latest = Setting("LatestAppVersion");
    // The lists compare number by number, so 1.10 is later than 1.9, though as text it would sort
    // before it.
    co_return UpdateInfo{NumbersOf(latest) > NumbersOf(Device::Get().AppVersion()), latest};
}

Task<> StartImmediateUpdate(UpdateInfo update) {
    co_await sheets::Ask({.picture = "noto/package",
        .title = "Version " + update.version,
        .message = "On a phone, the store would install the new version now.",
        .accept = "Close"});
}

}  // namespace dm::AppStore
