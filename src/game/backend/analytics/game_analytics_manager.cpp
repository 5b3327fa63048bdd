/*
 * Sends plain named events to the cloud service, dropping them until it has started, has the
 * player's category worked out when the app loses focus, and records which play-time marks this
 * run has reached.
 */
#include "game/backend/analytics/game_analytics_manager.hpp"

#include "base/format.hpp"
#include "game/backend/firebase_init.hpp"

namespace dm {

void Qor_GameAnalyticsManager::Awake() {
    if (!Instance) Instance = this;
    StartRoutine(CountMinutes());
}

void Qor_GameAnalyticsManager::OnApplicationFocus(bool focused) {
    if (!focused) CalculatePlayerTypeIndex();
}

void Qor_GameAnalyticsManager::OnLogEvent(const std::string& name) const {
    if (Qor_FirebaseInit::IsFirebaseInitDone()) CloudAnalytics::Get().LogEvent(name);
}

void Qor_GameAnalyticsManager::LogEvent_InAppPurchase(int level) const {
    // Padded to five digits: level 42 gives "L_00042_InApp".
    OnLogEvent(Format("L_{0}_InApp", ToText(level, "D5")));
}

void Qor_GameAnalyticsManager::LogEvent_WatchAd(int level) const {
    OnLogEvent(Format("L_{0}_WatchAds", ToText(level, "D5")));
}

void Qor_GameAnalyticsManager::LogEvent_GamePlayerValueTypeEvent() const {
    // Category 0 sends nothing.
    if (const int category = tuning.gamePlayerValueTypeDefinderClass.GetPlayerTypeIndex())
        OnLogEvent(Format("AdUser_Player_{0}", category));
}

std::string Qor_GameAnalyticsManager::GetFieldJoinString(const EventParameters& fields) {
    std::string joined;
    // Every pair ends in a comma, the last too: "a" with "1" gives "a-1,". No fields give an empty
    // string.
    for (const auto& [key, value] : fields) joined += key + "-" + value + ",";
    return joined;
}

Routine Qor_GameAnalyticsManager::CountMinutes() {
    int inGamePlayTimeMinutes = 0;
    // The minutes run on from mark to mark, so the marks need to ascend: with 5 and 10, the second
    // is reached five minutes after the first. With 10 before 5, the 5 is recorded at minute 11.
    for (const int mark : tuning.logEventAfterMinutes) {
        if (std::ranges::count(loggedEventAfterMinutes, mark)) continue;
        do co_await RealSeconds(60);
        while (++inGamePlayTimeMinutes < mark);
        loggedEventAfterMinutes.push_back(mark);
    }
}

}  // namespace dm
