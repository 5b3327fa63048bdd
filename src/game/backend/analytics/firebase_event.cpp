/*
 * Builds named events and sends them to CloudAnalytics through Send, which drops them until
 * Firebase is ready. A successful purchase also updates three other places: the experience
 * collector, the global totals and the analytics manager. Tester filtering differs by path:
 * purchases and level-ups follow fireBaseEventStatus, the two ad counts ask CheckStaff_STORE
 * directly, and screens and LogFireBaseEvent are not filtered.
 */
#include "game/backend/analytics/firebase_event.hpp"

#include "game/backend/analytics/experience_stats.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "services/analytics/analytics.hpp"

namespace dm {
namespace {

constexpr auto LevelUpCounterKey = "firebase_level_up_counter";
constexpr int LevelUpMilestones = 3;

void Send(const std::string& name, const CloudAnalytics::Parameters& parameters = {}) {
    if (Qor_FirebaseInit::IsFirebaseInitDone()) CloudAnalytics::Get().LogEvent(name, parameters);
}

void FirebaseGameEvent(const std::string& EventName, int value) {
    if (!CheckStaff_STORE::IsTester()) Send(EventName, {{"Value", ToText(value)}});
}

void MakeFirebasePurchaseEvent(bool isNewCustomer, MiscEvents pack) {
    Send("purchase", {{"new_customer", isNewCustomer ? "true" : "false"}, {"item_id", NameOf(pack)},
                         {"value", ToText(Qor_FirebaseEvent::GetInAppValue(pack))}, {"currency", "$"}});
}

}  // namespace

void Qor_FirebaseEvent::Awake() {
    if (!instance) instance = this;
}

void Qor_FirebaseEvent::Start() {
    // Worked out once, so a later change of allowOnTestDevice does not reach purchases or
    // level-ups.
    fireBaseEventStatus = !IsTestBuild();
}

bool Qor_FirebaseEvent::IsTestBuild() const {
    return !allowOnTestDevice && CheckStaff_STORE::IsTester();
}

void Qor_FirebaseEvent::UIEvent(UiEvents status, SceneName scaneName) {
    Send("screen_view", {{"screen_name", NameOf(status)}, {"screen_class", NameOf(scaneName)}});
}

void Qor_FirebaseEvent::GameMiscEvent(MiscEvents eventType, EventAction actionType) {
    if (IsMiscEventBlackListed(eventType) || actionType != EventAction::success || !fireBaseEventStatus) return;
    // The stored flag reads the opposite way to its name: 0 means no purchase yet. It is read
    // before it is set, so the first purchase goes out with new_customer "true" and later ones
    // with "false".
    const bool first = Qor_MyDB::GetIntData(Qor_DBKeys::IsNewCustomer) == 0;
    if (first) Qor_MyDB::SETDATA(Qor_DBKeys::IsNewCustomer, 1);
    MakeFirebasePurchaseEvent(first, eventType);

    if (const auto stats = Qor_PlayerExperienceLevelStatsDataCollector::Instance) stats->OnIAPPurchased();
    Qor_GlobalAnalyticsDataSetter::OnInAppPurchase();
    if (const auto manager = Qor_GameAnalyticsManager::Instance)
        manager->LogEvent_InAppPurchase(Qor_MyDB::ReachedLevel());
}

void Qor_FirebaseEvent::LogFirebaseLevelUp() {
    // Send would drop the events by itself, but the counter would still move on; leaving here
    // keeps it for the next win.
    if (!fireBaseEventStatus || !Qor_FirebaseInit::IsFirebaseInitDone()) return;
    const int counter = SPrefs::GetInt(LevelUpCounterKey, 1);
    Send("level_up", {{"level", int64_t{counter}}});
    // The first win sends level_up with 1 and also Levelup_01, the third 3 and Levelup_03, the
    // fourth only level_up with 4.
    if (counter >= 1 && counter <= LevelUpMilestones) Send(Format("Levelup_{0:00}", counter));
    if (counter < INT_MAX) SPrefs::SetInt(LevelUpCounterKey, counter + 1);
}

void Qor_FirebaseEvent::LogEvent_TotalRewardWatchAdCount(int WatchAdCount) {
    FirebaseGameEvent("ad_reward_small", WatchAdCount);
}

void Qor_FirebaseEvent::LogEvent_TotalAdImpression(int ImpressionCount) {
    FirebaseGameEvent("ad_impression_1", ImpressionCount);
}

void Qor_FirebaseEvent::LogFireBaseEvent(const std::string& appevent) {
    if (Qor_InternetConnection::IsInternetOff()) return;
    if (showDebug) Qor_DebugFile::DebugNormalMsg(appevent);
    if (!onlyDebug) Send(appevent);
}

bool Qor_FirebaseEvent::IsMiscEventBlackListed(MiscEvents eventType) {
    // Compares by declaration order: everything from none to login is blocked. googlelogin stands
    // last in the enum and needs its own test. A new entry placed after Special_offer counts as a
    // product unless it is named here.
    return eventType < MiscEvents::Special_offer || eventType == MiscEvents::googlelogin;
}

float Qor_FirebaseEvent::GetInAppValue(MiscEvents eventsType) {
    using enum MiscEvents;
    static const std::map<MiscEvents, float> values = {{Special_offer, 0.99f}, {Candy_bundle, 10.99f},
        {Super_bundle, 22.99f}, {mega_bundle, 45.99f}, {Giant_bundle, 89.99f}, {Champian_bundle, 109.99f},
        {Teampack_1, 3.99f}, {Teampack_2, 5.99f}, {Coinbundle_1, 1.99f}, {Coinbundle_2, 8.99f}, {Coinbundle_3, 16.99f},
        {Coinbundle_4, 33.99f}, {Coinbundle_5, 59.99f}, {Coinbundle_6, 109.99f}, {piggyBankBundle, 0.99f},
        {Helpful_Pack, 1.99f}, {Bonus_Pack, 10.99f}, {Success_Pack, 3.99f}, {ChristmasOffer_Pack, 10.99f},
        {beginner_bundle, 1.99f}, {MiniCandy_Bundle, 3.99f}};
    // An event with no entry is worth 0, as with PremiumSpiner, which the blacklist lets through.
    return values.contains(eventsType) ? values.at(eventsType) : 0;
}

}  // namespace dm
