#pragma once

#include <string>
#include <vector>

#include "base/enum_names.hpp"

namespace dm {

DM_ENUM(AdStatus, None, Requested, LoadSuccess, LoadFailed, Show, ShowSuccess, ShowFailed, Hide);

/// The status board, for the testers' overlay.
namespace Qor_AdChecker {
inline AdStatus RewardedAdStatus{}, InterstitialAdStatus{}, AppOpenAdStatus{}, BannerAdStatus{}, BannerAdVisiblity{};
}

/// Chooses one format's unit id: the built-in one, or each of the remote ones in turn as loads fail.
class AdUnit {
public:
    /// The settings are `setting` with "_Android" or "_iOS", and `testSetting` on a tester's device or in the editor.
    AdUnit(const std::string& setting, const std::string& testSetting, const std::vector<std::string>& remoteIds);

    const std::string& BuiltInId() const { return builtInId_; }
    std::string Id() const;
    bool Rotates() const;

    /// Whether to load again at once. With remote ids, that is the next one, until more than `passes` passes over
    /// them have failed; without, it is the same one, up to `retries` times.
    bool Retry(int passes, int retries);
    /// After a success.
    void Reset() { failIndex_ = failures_ = 0; }
    /// After a cool-down.
    void Forgive() { failures_ = 0; }
    /// Falls back on the built-in id until the next `Reset`.
    void Rest() { failIndex_ = static_cast<int>(remoteIds_.size()); }

private:
    std::string builtInId_;
    const std::vector<std::string>& remoteIds_;
    int failIndex_ = 0, failures_ = 0;
};

}  // namespace dm
