/*
 * Plays the race for seven wins in a row through its windows and through the JSON record that the
 * game stores under one key. The tests join a match first and then win, lose, quit or stay away.
 * Reading the record shows what the game has kept, and writing it sets up states that would take
 * long to play. Other popups can come between, so the waits close them on the way.
 */
#include <cstdlib>
#include <ctime>

#include "base/date_time.hpp"
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

constexpr auto Key = "FrozenQuestEvent";

// The record is stored as text inside the game's own data, hence the second parse.
Json StoredRun(Player& player) {
    return Json::parse(player.Get(Key).get<std::string>());
}

void ComeBack(Player& player, double away = 0) {
    player.Restart(away);
    player.WaitForScene("LevelScene");
}

/// Closes whatever else the home scene has to say, until it shows `text`.
void WaitPast(Player& player, const std::string& text) {
    player.WaitUntil(
        text,
        [&] {
            if (player.Sees(text)) return true;
            // Close is left alone while the event's own title shows, or the wait would shut the
            // very window it is waiting for.
            if (!player.Sees("Rod Areduzevo") && player.CanTap("Close")) player.Tap("Close");
            return false;
        },
        60);
}

/// From a record that cannot be read, which counts as none.
void JoinAMatch(Player& player) {
    player.StartAtHome(55);
    player.Set(Key, "{broken");
    ComeBack(player);
    WaitPast(player, "Race 100 chefs");
    player.Tap("Start");
    player.Tap("Tap to continue");
    // The introduction comes in this order, and its pages are left by Continue.
    for (const char* step : {"jump across", "out of the race", "shares the grand prize"}) {
        player.WaitFor(step);
        player.Tap("Continue");
    }
    player.WaitFor("100/100");
    player.Tap("Close");
    player.Run(1);
}

TEST(PawAdventureJourney, SevenWinsShareThePrizeOnceEvenIfTheGameIsKilledOnTheResult) {
    Player player;
    JoinAMatch(player);
    // Six wins, with the stored streak and the window checked after each. The seventh is played
    // apart, because it ends the match.
    for (int wins = 1; wins < 7; ++wins) {
        WaitPast(player, "Standard Mode");
        WinLevel(player);
        ASSERT_EQ(StoredRun(player)["currentLevelStreak"], wins);
        WaitPast(player, std::to_string(wins) + "/7");
        player.Tap("Header/Close");
        player.Run(1);
    }
    WinLevel(player);
    // The window still shows the old count before the last jump. The coins are read at this
    // moment, as the prize is paid by the time "You Win!" shows.
    WaitPast(player, "6/7");
    const int coins = player.Coins();
    player.WaitFor("You Win!");
    const int prize = player.Coins() - coins;
    player.Run(4);
    EXPECT_TRUE(player.Sees(std::to_string(prize)));
    // The winners share 10000 coins: a prize of 500 means 20 winners, so the text speaks of 19
    // others.
    EXPECT_TRUE(player.Sees("with " + std::to_string(10000 / prize - 1) + " other"));

    // The result was never closed. The prize must be kept, not paid again, and the window must not
    // return.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(5);
    EXPECT_EQ(player.Coins(), coins + prize);
    EXPECT_FALSE(player.Sees("You Win!"));
}

TEST(PawAdventureJourney, ALossEndsTheMatchAndANewRunOpensAfterTheBreak) {
    Player player;
    JoinAMatch(player);
    LoseLevel(player);
    WaitPast(player, "You Lost!");
    player.Tap("Header/Close");
    // After 20 minutes the run is still the finished one; 11 more bring the next, so the break
    // ends between 20 and 31 minutes.
    ComeBack(player, 20 * 60);
    EXPECT_EQ(StoredRun(player)["isEventFinished"], true);
    ComeBack(player, 11 * 60);
    WaitPast(player, "Race 100 chefs");
}

TEST(PawAdventureJourney, BetweenRunsTheCardCountsDownTheRunsWindowSaysTheRaceIsOverAndShowsItsLocalDates) {
    // In this notation the sign is reversed: -13 means 13 hours ahead of UTC, so 10:00 UTC reads
    // 23:00. Dates shown without conversion would fail the checks below.
    setenv("TZ", "EAST-13", 1);
    tzset();
    Player player;
    JoinAMatch(player);
    LoseLevel(player);
    WaitPast(player, "You Lost!");
    player.Tap("Header/Close");
    player.Run(1);
    ASSERT_EQ(StoredRun(player)["isEventFinished"], true);

    player.Tap("Events");
    player.WaitUntil("the card", [&] {
        if (player.CanTap("Rod Areduzevo Card")) return true;
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return false;
    });
    // Matches 23:50 to 23:59, as only a few minutes of the 24 hours have gone by.
    EXPECT_TRUE(player.Sees("23:5")) << player.Describe();
    player.Tap("Rod Areduzevo Card");
    player.WaitFor("Rod Areduzevo has been finished");
    player.WaitFor("This race is over");
    // The expected text comes from the stored start, and the end lies one day after it.
    const DateTime start = DateTime{StoredRun(player)["frozenQuestStartTime"].get<int64_t>()}.ToLocal();
    EXPECT_TRUE(player.Sees(start.ToString())) << player.Describe();
    EXPECT_TRUE(player.Sees(start.AddDays(1).ToString())) << player.Describe();
}

TEST(PawAdventureJourney, ATesterReplaysTheStoriesWithoutChangingTheRun) {
    Player player({"--tester"});
    JoinAMatch(player);
    const int coins = player.Coins();
    player.RevealSideButton("Rod Areduzevo");
    player.Tap("Rod Areduzevo");
    player.WaitFor("0/7");
    player.Tap("Jump");
    player.WaitFor("1/7");
    // The replayed jump goes back to 0/7 by itself, which shows that the streak was not raised.
    player.WaitFor("0/7");
    player.Tap("Win");
    player.WaitFor("You Win!");
    player.Tap("Tap to continue");
    player.Run(3);
    EXPECT_EQ(StoredRun(player)["currentLevelStreak"], 0);
    EXPECT_EQ(StoredRun(player)["eventResultDeclareTime"], 0);
    EXPECT_EQ(player.Coins(), coins);
}

TEST(PawAdventureJourney, AMatchGoesOnAfterARestartAndIsLostWhenItsDayIsOver) {
    Player player;
    JoinAMatch(player);
    ComeBack(player);
    WaitPast(player, "Standard Mode");
    WinLevel(player);
    WaitPast(player, "1/7");
    // An hour more than the day that a match lasts.
    ComeBack(player, 25 * Player::Hour);
    // Another reward can come up first after a day away, and WaitPast presses nothing but Close.
    if (player.Sees("Tap to claim")) player.Tap("Tap to claim");
    WaitPast(player, "You Lost!");
}

TEST(PawAdventureJourney, QuittingALevelEndsTheMatch) {
    Player player;
    JoinAMatch(player);
    StartLevel(player);
    player.Tap("Settings");
    player.Tap("Exit");
    player.Tap("Leave");
    player.WaitForScene("LevelScene");
    WaitPast(player, "You Lost!");
}

TEST(PawAdventureJourney, AnUnseenWinOutlastsItsWindow) {
    Player player;
    JoinAMatch(player);
    Json run = StoredRun(player);
    // Writes a won match whose result was never shown, declared at the moment the match began, so
    // that 25 hours put it well past its day.
    run.update({{"currentLevelStreak", 7}, {"eventResult", true},
        {"eventResultDeclareTime", run["frozenQuestEventMatchStartTime"]}});
    player.Set(Key, run.dump());
    const int coins = player.Coins();
    ComeBack(player, 25 * Player::Hour);
    if (player.Sees("Tap to claim")) player.Tap("Tap to claim");
    WaitPast(player, "You Win!");
    // Not an exact sum, since a reward claimed on the way can add coins too.
    EXPECT_GT(player.Coins(), coins + 500);
}

}  // namespace
}  // namespace dm
