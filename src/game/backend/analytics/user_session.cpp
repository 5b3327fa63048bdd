/*
 * Follows one run of the game and reports it. `Start` settles the day and session numbers, notes
 * the time and logs a first screen; after that, screens, pauses, ads and purchases gather in
 * memory until quitting calls `EndSession`, which logs a summary and sends it. The day and session
 * numbers live in `SPrefs` and lead every event, so `Start` must update them before it logs its
 * screen.
 */
#include "game/backend/analytics/user_session.hpp"

#include "base/format.hpp"
#include "base/strings.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/hooks.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::Now;

constexpr auto InstallDateKey = "InstallDate", LastDateKey = "LastDateOfPlay", DayKey = "Day",
               SessionKey = "SessionNumber";

std::string Stored(const char* key) {
    return ToText(SPrefs::GetInt(key));
}

void SendSessionEvent(EventParameters parameters) {
    // Inserted at the front, so these two come first whatever the caller passes.
    parameters.insert(parameters.begin(), {{"Day", Stored(DayKey)}, {"Session No", Stored(SessionKey)}});
    if (Qor_GameUtilities::IsUserIdExist())
        parameters.emplace_back("UserID", SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave));
    Qor_ByteBrewEvents::SessionEvent(parameters);
}

/// `pattern` is given each screen's name and count.
std::string Listed(const OrderedMap<std::string, int>& screens, std::string_view pattern, std::string_view separator) {
    std::vector<std::string> entries;
    // The pattern may use either value or both: a screen Home opened twice gives "[Home, 2]" with
    // "[{0}, {1}]", and "2" with "{1}".
    for (const auto& [name, count] : screens) entries.push_back(Format(pattern, name, count));
    return Join(entries, separator);
}

}  // namespace

void Qor_UserSessionEvents::Awake() {
    if (instance) return DestroyComponent();
    instance = this;
    // Comes after the check for a duplicate, so a component about to be destroyed does not log
    // each screen a second time.
    ui_hooks::screenShown.Add(*this, &Qor_UserSessionEvents::LogScreen);
}

void Qor_UserSessionEvents::Start() {
    TrackDayAndSession();
    sessionStartTime = Now();
    LogScreen("Session Start");
}

void Qor_UserSessionEvents::TrackDayAndSession() {
    // The time of day is dropped, so two starts on one date compare as equal.
    const DateTime today = Now().Date();
    int64_t day = SPrefs::GetInt(DayKey), session = SPrefs::GetInt(SessionKey);
    if (!SPrefs::HasKey(InstallDateKey)) {
        SPrefs::SetDate(InstallDateKey, today);
        // The session rises to 1 further down, so a first start is "D1_S1".
        day = 1;
        session = 0;
    }
    const std::optional<DateTime> last = SPrefs::GetDate(LastDateKey);
    if (!last && SPrefs::HasKey(LastDateKey)) LogError("{} cannot be read, and counts as today", LastDateKey);
    // A date that cannot be read is replaced by today without adding a day. If the clock was set
    // back, the later date stays stored, so the same days are not counted again when the clock
    // catches up.
    if (!last || *last < today) SPrefs::SetDate(LastDateKey, today);
    // After "D3_S4" yesterday, today's first start gives "D4_S1" and the next one "D4_S2". A break
    // of a week also adds a single day, as only days with a start count.
    if (last && *last < today) {
        ++day;
        session = 0;
    }
    SPrefs::SetInt(DayKey, static_cast<int>(day));
    SPrefs::SetInt(SessionKey, static_cast<int>(++session));
    sessionUniqueId = Format("D{0}_S{1}", day, session);
}

void Qor_UserSessionEvents::LogScreen(const std::string& name) {
    ++sessionScreenLog[name];
    SendSessionEvent({{"DayName", Now().ToString("dddd")}, {"Screen_Name", name}});
    LogInfo("Screen/Popup Opened: {}", name);
}

void Qor_UserSessionEvents::IncrementAdCount(std::string_view kind) {
    // Each comparison adds 1 or 0, so an unknown kind changes nothing.
    rewardWatchCount += kind == "rewarded";
    interstitialShowCount += kind == "interstitial";
    bannerAdCount += kind == "banner";
}

void Qor_UserSessionEvents::OnApplicationPause(bool paused) {
    // The pause is stored by the argument of the log call itself; without that line the summary
    // would show no pauses. Resuming records nothing.
    if (paused) LogInfo("Session Paused at {}", sessionPauseLog.emplace_back(Now().ToString("hh:mm tt")));
}

void Qor_UserSessionEvents::EndSession() const {
    // Time spent paused is included, since only the start and the end are compared.
    const TimeSpan duration = Now() - sessionStartTime;
    LogInfo("Session {0} Ended. Duration: {1} seconds", sessionUniqueId, duration.TotalSeconds());
    LogInfo("Session Unique ID: {}", sessionUniqueId);
    LogInfo("Total Screens Opened: {}", Listed(sessionScreenLog, "[{0}, {1}]", " -> "));
    LogInfo("Total Pauses: {0} ({1})", sessionPauseLog.size(), Join(sessionPauseLog, ", "));
    LogInfo("Rewarded Ads: {0}, Interstitial Ads: {1}, Banner Ads: {2}", rewardWatchCount, interstitialShowCount,
        bannerAdCount);
    LogInfo("In-App Views: {0}, Purchases: {1}", inAppViews, inAppPurchases);
    LogInfo("Last Task: {}, Last Level: {}", lastTask, lastLevel);
    FireEvent(duration);
}

// Names and counts go out as two lists in the same order, such as "Home->Shop" and "2->1", so that
// they can be paired by position. The level comes from the store; `lastLevel` and `lastTask`
// appear only in the log.
void Qor_UserSessionEvents::FireEvent(TimeSpan duration) const {
    SendSessionEvent({{"Session_total_time", ToText(duration.TotalSeconds())},
        {"Session_Pause", ToText(sessionPauseLog.size())}, {"Session_Pause_No", Join(sessionPauseLog, ", ")},
        {"Screen_Name_path", Listed(sessionScreenLog, "{0}", "->")},
        {"Screen_Name_No", Listed(sessionScreenLog, "{1}", "->")}, {"Reward_Watch_count", ToText(rewardWatchCount)},
        {"intertitial_show_count", ToText(interstitialShowCount)}, {"Banner_ad_count", ToText(bannerAdCount)},
        {"inapp_view", ToText(inAppViews)}, {"inapp_purchased", ToText(inAppPurchases)},
        {"Last_Level_no", Stored(Qor_DBKeys::Level)}, {"DayName", Now().ToString("dddd")},
        {"coin", Stored(Qor_DBKeys::CoinsStorage)}});
}

}  // namespace dm
