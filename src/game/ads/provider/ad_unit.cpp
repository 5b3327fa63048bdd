#include "game/ads/provider/ad_unit.hpp"

#include "base/run_end.hpp"
#include "game/core/check_staff.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

/// The next run's network has loaded and shown nothing yet.
const bool forgets = RunEnd::Forget([] {
    using namespace Qor_AdChecker;
    for (AdStatus* status :
        {&RewardedAdStatus, &InterstitialAdStatus, &AppOpenAdStatus, &BannerAdStatus, &BannerAdVisiblity})
        *status = AdStatus::None;
});

bool UsesTestAds() {
    return CheckStaff_STORE::IsUserFromPelloriSoft();
}

}  // namespace

AdUnit::AdUnit(const std::string& setting, const std::string& testSetting, const std::vector<std::string>& remoteIds)
    : builtInId_(Setting(UsesTestAds() ? testSetting : setting + (Device::Get().IsIos() ? "_iOS" : "_Android"))),
      remoteIds_(remoteIds) {}

// The editor uses the sample ids, but walks the remote ones like a player's device: only testers never do.
bool AdUnit::Rotates() const {
    return !CheckStaff_STORE::IsTester() && !remoteIds_.empty();
}

std::string AdUnit::Id() const {
    return Rotates() && failIndex_ < std::ssize(remoteIds_) ? remoteIds_[failIndex_] : builtInId_;
}

bool AdUnit::Retry(int passes, int retries) {
    if (!Rotates()) return ++failures_ <= retries;
    if (failures_ > passes) return false;
    if (++failIndex_ >= std::ssize(remoteIds_)) {
        failIndex_ = 0;
        ++failures_;
    }
    return true;
}

}  // namespace dm
