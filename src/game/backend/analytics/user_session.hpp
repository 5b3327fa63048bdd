#pragma once

#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/ordered_map.hpp"
#include "game/backend/analytics/byte_brew_events.hpp"

namespace dm {

/// Counts the days on which the game was started and the starts of each, and sums a run up when it ends.
class Qor_UserSessionEvents : public Component {
public:
    static inline Ref<Qor_UserSessionEvents> instance;

    /// Such as "D3_S2".
    std::string sessionUniqueId;

    void LogScreen(const std::string& name);
    /// Counts "rewarded", "interstitial" and "banner".
    void IncrementAdCount(std::string_view kind);
    void LogInAppView() { ++inAppViews; }
    void LogInAppPurchase() { ++inAppPurchases; }
    void SetLastTask(std::string task) { lastTask = std::move(task); }
    void SetLastLevel(std::string level) { lastLevel = std::move(level); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { EndSession(); }

private:
    void TrackDayAndSession();
    void EndSession() const;
    void FireEvent(TimeSpan duration) const;

    DateTime sessionStartTime;
    OrderedMap<std::string, int> sessionScreenLog;
    std::vector<std::string> sessionPauseLog;
    int rewardWatchCount = 0, interstitialShowCount = 0, bannerAdCount = 0, inAppViews = 0, inAppPurchases = 0;
    std::string lastTask = "Task 0", lastLevel = "Level 0";
};

}  // namespace dm
