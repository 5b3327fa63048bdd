/*
 * Compares the exact report lines and stored records left by play, purchases, ads and errors with
 * the expected ones. Each test starts the backend through the fixture; starting it again within a
 * test stands for another run of the game, which reads back what the previous run stored in
 * preferences. Hours and days pass by moving the test clock, and errors logged on purpose have to
 * be claimed with ExpectError().
 */
#include "backend_test.hpp"
#include "game/backend/analytics/exception_manager.hpp"
#include "game/backend/analytics/experience_stats.hpp"
#include "game/backend/analytics/global_analytics.hpp"
#include "game/backend/analytics/level_balance.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/backend/analytics/user_session.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using Analytics = BackendTest;

// Parses the stored text instead of asking the live object, so the checks see what a later run
// would load.
GlobalAnalyticsData StoredRecord() {
    return ParseJson<GlobalAnalyticsData>(SPrefs::GetString(Qor_DBKeys::GlobalAnalyticsDataKey));
}

TEST_F(Analytics, AWinAndPurchasesLeaveTheirEvents) {
    Start();
    // The stored level is 12 while the level played is 7. The level events carry 07, and the line
    // after each purchase carries the stored one, as L_00012.
    SPrefs::SetInt(Qor_DBKeys::Level, 12);
    Report::LevelStarted(7);
    Report::LevelWon(7, {.hints = 1});
    Qor_FirebaseEvent::instance->LogFirebaseLevelUp();
    // Neither this failed purchase nor the sign-in after it leaves a purchase line, so the bundle
    // bought next is still the one reported with new_customer true; the spinner after it gets
    // false.
    Report::Misc(MiscEvents::Candy_bundle, EventAction::failure);
    Report::Misc(MiscEvents::googlelogin, EventAction::success);
    Report::Misc(MiscEvents::Candy_bundle, EventAction::success);
    Report::Misc(MiscEvents::BoosterSpiner, EventAction::success);
    // Shut down before the reports are read, so that anything reported on the way out is in the
    // compared list too.
    engine.Shutdown();

    EXPECT_THAT(Reports(),
        ElementsAre(R"(screen_view{"screen_name":"gameplayScreen","screen_class":"Gameplay"})",
            R"(progression{"status":"Started","environment":"LevelType_A","stage":"Level_07","value":"1"})",
            R"(StartLevel{"Levelno":"7","coin_balance":"100"})",
            R"(progression{"status":"Completed","environment":"LevelType_A","stage":"Level_07","value":"1"})",
            R"(LevelWin{"Levelno":"7","coin_balance":"100","booster_timefreeze":"0","booster_magicwand":"0","booster_hint":"1","watch_ad":"0"})",
            R"(level_up{"level":1})", "Levelup_01{}",
            R"(purchase{"new_customer":"true","item_id":"Candy_bundle","value":"10.99","currency":"$"})",
            "L_00012_InApp{}",
            R"(purchase{"new_customer":"false","item_id":"BoosterSpiner","value":"0","currency":"$"})",
            "L_00012_InApp{}", "AdUser_Player_1{}"));
}

TEST_F(Analytics, TheRecordIsAlwaysSavedButNeverOverAnUnreadableOne) {
    Start();
    clock.Advance(TimeSpan::FromMinutes(7));
    // A negative reward is spending. The 60 coins are recorded as a positive amount, and the one
    // TimeFreeze lands in the third of seven booster slots.
    Qor_MyDB::AddReward(RewardTypes::Coin, -60);
    Qor_MyDB::AddReward(RewardTypes::TimeFreeze, -1);
    EXPECT_EQ(StoredRecord().Coins_Usd, 60);
    EXPECT_THAT(StoredRecord().Boosters_Usd, ElementsAre(0, 0, 1, 0, 0, 0, 0));

    // From here on the stored text cannot be parsed. Writing a fresh record over it would lose the
    // old one for good, so spending must leave it exactly as it is.
    SPrefs::SetString(Qor_DBKeys::GlobalAnalyticsDataKey, "{broken");
    Start();
    ExpectError("InitAnalyticsData Error: ");
    Qor_MyDB::AddReward(RewardTypes::Coin, -1);
    EXPECT_EQ(SPrefs::GetString(Qor_DBKeys::GlobalAnalyticsDataKey), "{broken");
}

TEST_F(Analytics, CountsCalendarDaysSessionsAndDaysInARow) {
    // The hours count from the previous start, so the starts fall at about 0, 10, 30, 60 and 120
    // hours. The session number begins again on a new day, and the day number counts only days
    // played: the long last gap still gives D4, but sends the days in a row back to 1.
    const std::tuple<int, const char*, int> starts[] = {
        {0, "D1_S1", 1}, {10, "D1_S2", 1}, {20, "D2_S1", 2}, {30, "D3_S1", 3}, {60, "D4_S1", 1}};
    for (const auto& [hoursAway, session, daysInARow] : starts) {
        clock.Advance(TimeSpan::FromHours(hoursAway));
        Start();
        EXPECT_EQ(Qor_UserSessionEvents::instance->sessionUniqueId, session);
        EXPECT_EQ(Qor_PlayerExperienceLevelStatsDataCollector::Instance->playerLevelExperienceData
                      .numberOfConsecutiveAttendDays,
            daysInARow);
    }

    // Broken values are logged and do not stop the count. With the date unreadable, no new day is
    // counted, so the start becomes the second session of day four.
    SPrefs::SetString("LastDateOfPlay", "yesterday");
    SPrefs::SetString("PlayerLevelExperienceData", "[");
    Start();
    ExpectError("LastDateOfPlay");
    ExpectError("PlayerLevelExperienceData");
    EXPECT_EQ(Qor_UserSessionEvents::instance->sessionUniqueId, "D4_S2");
}

TEST_F(Analytics, ABalanceEventListsOnlyTheTriesAndTargetsInUse) {
    Start();
    Qor_LevelProgressClass& level = Qor_Zu_ByteBrewEvents::instance->levelProgress;
    level.Levelno = 4;
    // Only the second target has a value and only the first try is used, so the event carries
    // TargetRemaining1Try_T2 with 2; the 9 belongs to a target not in use.
    level.targets[1].value = 5;
    level.tries[0] = {.used = true, .targetRemaining = {9, 2}};
    level.SetRemainingMoves(3);
    for (const auto type : AllValues<Qor_ByteBrewEventsType>()) Qor_Zu_ByteBrewEvents::instance->ByteBrewEvent(type);
    ASSERT_EQ(Reports().size(), 5u);
    EXPECT_THAT(Reports()[2], testing::StartsWith("LevelMovesBalanceA"));
    EXPECT_THAT(Reports()[2],
        testing::HasSubstr(R"("FirstRemainingMoves":"3","TargetRemaining1Try_T2":"2","IsFailedEvenAfter3Chance":"0")"));
}

TEST_F(Analytics, AnAdShownWithNoPlacementNameGoesUntrackedAndSaysSo) {
    Start();
    Qor_ByteBrewEvents::WatchAdTrackEvent(AdPlacementType::Reward, "", "unit-r", AdProvider::Admob);
    ExpectError("with no placement name");
    // The same ad with a name is tracked, which shows that the missing name alone kept the first
    // one out.
    Qor_ByteBrewEvents::WatchAdTrackEvent(AdPlacementType::Reward, "FreeCoins", "unit-r", AdProvider::Admob);
    EXPECT_THAT(
        Reports(), ElementsAre(R"(ad{"type":"Reward","placement":"FreeCoins","unit":"unit-r","provider":"Admob"})"));
}

TEST_F(Analytics, TheWindowOfLevelsKeepsTheLatestTenAndAnEmptyOneAveragesNaN) {
    Start();
    auto& stats = *Qor_PlayerExperienceLevelStatsDataCollector::Instance;
    std::vector<std::string> lines;
    // The sink refers to the local `lines`, so the outer one is put back straight after the single
    // call it is meant to record.
    const LogSink outer = SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    stats.DebugData();
    SetLogSink(outer);
    EXPECT_THAT(lines, testing::Contains("Avg Tim : NaN"));

    // Eleven levels go in, with times 0 to 10. The oldest drops out, leaving 1 to 10, whose
    // average is 55 / 10 = 5.5.
    for (int level = 0; level <= 10; ++level)
        stats.AddPlayerExperienceData({.levelPlayTimeInSeconds = static_cast<float>(level)});
    // The restart replaces the collector that `stats` refers to, so the window is fetched through
    // Instance again; this also proves that it was stored and read back.
    Start();
    const auto& window = Qor_PlayerExperienceLevelStatsDataCollector::Instance->playerLevelExperienceData;
    ASSERT_EQ(window.playerLevelStatsDatas.size(), 10u);
    EXPECT_EQ(window.playerLevelStatsDatas.front().levelPlayTimeInSeconds, 1);
    EXPECT_EQ(window.Average(&PlayerLevelStatsData::levelPlayTimeInSeconds), 5.5f);
}

TEST_F(Analytics, AnErrorReportNamesThePlayersRecordAndStaffReportNothing) {
    using LogType = Qor_ExceptionManager::LogType;
    using enum LogType;
    Start();
    SPrefs::SetString(Qor_DBKeys::Login_UserName, "Name from the provider");
    // The two names differ, so the expected text proves that the player's record wins over the
    // sign-in provider.
    Qor_CurrentUser::User()->DisplayName = "Ada";
    Qor_ExceptionManager& reports = *Qor_ExceptionManager::instance;
    const auto report = [&](LogType type) {
        // Cleared first, so that a type that reports nothing reads as empty and not as the
        // previous report.
        reports.errorString.clear();
        reports.LogCaughtException("boom", "at Cook()", type);
        return reports.errorString;
    };
    EXPECT_EQ(report(Error), "User : Ada ::Device Culture : en-US :: Error :boom \n StackTrace at Cook()");
    EXPECT_EQ(report(Exception), "User : Ada ::Device Culture : en-US :: Exception : boom \n StackTrace at Cook()");
    for (const LogType quiet : {Assert, Warning, Log}) EXPECT_EQ(report(quiet), "");

    for (const DeviceOptions& staff : {DeviceOptions{.tester = true}, DeviceOptions{.platform = Platform::Editor}}) {
        // Stands in as the current device for this pass only. The tester flag and the editor
        // platform are tried separately, as either one alone must silence the report.
        Device device({.dataDir = scratch.path / "staff", .platform = staff.platform, .tester = staff.tester});
        EXPECT_EQ(report(Exception), "");
    }
    // The current user is shared state, and the name set above would otherwise reach later tests.
    Qor_CurrentUser::Initialize();
}

}  // namespace
}  // namespace dm
