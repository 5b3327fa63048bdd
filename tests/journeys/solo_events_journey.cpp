/*
 * Plays the timed events of a single player from locked to paid and begun again: the star league,
 * the balloon race, the weekday menu and the paw trail. The tests steer a `Player` by what is on
 * screen, move its clock to the weekday they need, and plant or read the event's record in its
 * store. `TapCard`, `Record` and `ComeBack` carry many of the steps: open the event, parse what it
 * stored, restart to see what lasted. Kills and skipped days between a payment and the next look
 * show that a reward comes once and that an ended round leaves the next alone.
 */
#include <fstream>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// The driver's clock starts on a Monday at ten.
void ComeBack(Player& player, double away) {
    // With `away` at 0 the restart shows what the store kept; with `7 * Player::Day` the game
    // comes back a week later.
    player.Restart(away);
    player.WaitForScene("LevelScene");
}

Json Record(Player& player, const std::string& key) {
    // The store holds a record as a string of JSON, so it is unpacked twice. A null key throws at
    // `get`, and damaged text at `parse`; tests that expect no record ask `Get(key).is_null()`
    // instead.
    return Json::parse(player.Get(key).get<std::string>());
}

/// From the Events page, where an event has its card whether or not it runs.
void TapCard(Player& player, const std::string& event) {
    const std::string title = event + " Card";
    player.Tap("Events");
    player.Run(1);
    // The condition does the scrolling too: while the card cannot be tapped, it turns the wheel
    // one notch over the list at (270, 600) and lets the wait ask again. For "Rari Ziva" the title
    // sought is "Rari Ziva Card".
    player.WaitUntil(title, [&] {
        if (player.CanTap(title)) return true;
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return false;
    });
    player.Tap(title);
}

/// The "Your place: N" on screen.
std::string PlaceOnScreen(Player& player) {
    const Json look = player.Do("look");
    for (const Json& text : look["texts"]) {
        // Gives the whole text, such as "Your place: 3", so that two boards can be compared
        // without parsing the number; "none" means that no place is on screen.
        if (text["text"].get<std::string>().starts_with("Your place: ")) return text["text"];
    }
    return "none";
}

// Begins at level 23, one below the unlock, with a damaged league record: the card must show the
// lock, and the league must still start once the next win brings level 24.
TEST(RariZivaJourney, IsLockedThenJoinedAdvancedClaimedOnceAndBegunAgain) {
    Player player;
    player.Set("StarLeagueDataKey", "{damaged");
    player.StartAtHome(23);
    TapCard(player, "Rari Ziva");
    player.WaitFor("Event Unlock At Level 24");
    player.Tap("Home");
    WinLevel(player);

    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.WaitFor("Your place:");
    player.Tap("Close");
    player.Tap("Home");
    WinLevel(player);
    ComeBack(player, 0);
    TapCard(player, "Rari Ziva");
    // The win that reached the unlock level was a star of this round too, which the start kept.
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 2);
    EXPECT_FALSE(player.CanTap("Claim"));
    const std::string place = PlaceOnScreen(player);

    // Sixty stars, set without the wins, take the first place, whose prize is 600. The week then
    // passes with the board still open, and closing it settles the league, so the coins are read
    // after that tap.
    player.Set("StarLeagueScore", 60);
    player.Skip(7 * Player::Day);
    player.Tap("Close");
    const int paid = player.Coins();
    // Two wins at 20 each and the prize of 600, on top of 1240, make at least 1880 coins.
    EXPECT_GE(paid, 1240 + 2 * 20 + 600);

    // The game is killed straight after the payment. Had the claim not been stored with the coins,
    // the league could pay 600 again, which the last look at the coins would catch. That one is a
    // bound and not an equality, because the rewards tapped on the way may add coins of their own.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    // A week away brings other rewards and introductions first.
    player.WaitUntil("the home page", [&] {
        player.Run(2);
        for (const char* button : {"Tap to claim", "Close"}) {
            if (player.CanTap(button)) player.Tap(button);
        }
        player.Run(2);
        return player.CanTap("Events");
    });
    TapCard(player, "Rari Ziva");
    // The introduction to the new league recalls the place in the last.
    player.WaitFor("Collect Stars");
    EXPECT_EQ(PlaceOnScreen(player), place);
    player.Tap("Start");
    EXPECT_LT(player.Coins(), paid + 600);
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 0);
}

/// Joins a league, and lets the test change it as stored before the board opens again.
void ChangeJoinedLeague(Player& player, const std::function<void(Json&)>& change) {
    player.StartAtHome(25);
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.Tap("Close");
    Json league = Record(player, "StarLeagueDataKey");
    // `change` edits the parsed copy in place, and nothing reaches the game until `Set` stores it
    // again. The board is closed meanwhile and opened afresh afterwards, so that it shows the
    // changed record, and it is left open for the caller.
    change(league);
    player.Set("StarLeagueDataKey", league.dump());
    TapCard(player, "Rari Ziva");
}

/// The texts whose centres lie on the button.
std::vector<std::string> TextsOn(Player& player, const std::string& button) {
    const Json rect = player.RestingRect(button);
    // A rect is x, y, width and height, so `axis + 2` is the extent along `axis`. A button at
    // [100, 40, 80, 30] takes centres from 100 to 180 across and from 40 to 70 down, edges
    // included.
    const auto inside = [&](double at, int axis) {
        return at >= rect[axis].get<double>() && at <= rect[axis].get<double>() + rect[axis + 2].get<double>();
    };
    std::vector<std::string> texts;
    const Json look = player.Do("look");
    for (const Json& text : look["texts"]) {
        const Json centre = Player::CentreOf(text["rect"]);
        if (inside(centre[0], 0) && inside(centre[1], 1)) texts.push_back(text["text"]);
    }
    return texts;
}

TEST(RariZivaJourney, TheHomeBadgeKeepsTheLastPlaceAndALeagueThatIsOverSaysItIsARecordAndWhatThePlacePays) {
    Player player;
    player.StartAtHome(25);
    // The badge on the home page's button is "-" while no league is joined. Sixty stars turn it
    // into the place, 1, which must stay there after the league has ended.
    EXPECT_THAT(TextsOn(player, "Rari Ziva"), testing::Contains("-"));
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.WaitFor("Your place:");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Previous event record!"));
    EXPECT_FALSE(player.Sees("Collect Stars and get amazing rewards!"));
    player.Set("StarLeagueScore", 60);
    player.Tap("Close");
    player.Tap("Home");
    EXPECT_THAT(TextsOn(player, "Rari Ziva"), testing::Contains("1"));

    // Saturday: the league is over, and its reward waits.
    player.Skip(5 * Player::Day);
    player.Run(3);
    EXPECT_THAT(TextsOn(player, "Rari Ziva"), testing::Contains("1"));
    player.Tap("Rari Ziva");
    player.WaitFor("Previous event record!");
    player.Tap("Your Prize");
    player.WaitFor("600");
}

TEST(RariZivaJourney, ASignedInPlayersOwnRowOpensTheirProfile) {
    Player player;
    StartSignedIn(player, 25, "rari");
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.WaitFor("Your place:");
    // Sixty stars bring the player to place 1; the row is then tapped by the account's name, which
    // it shows as its text.
    player.Set("StarLeagueScore", 60);
    player.Tap("Close");
    TapCard(player, "Rari Ziva");
    player.WaitFor("Your place: 1");
    player.Tap("rari");
    player.WaitFor("Hearts Received");
}

TEST(RariZivaJourney, TheTestersFinishEndsTheLeagueAndClosesTheBoardWithoutSettlingIt) {
    Player player({"--tester"});
    player.StartAtHome(25);
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.WaitFor("Your place:");
    player.Tap("Finish");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Your place:"));
    // Finish must leave the record in the store, for the reopened board shows that same league as
    // the previous one.
    EXPECT_FALSE(player.Get("StarLeagueDataKey").is_null());
    TapCard(player, "Rari Ziva");
    player.WaitFor("Previous event record!");
}

TEST(RariZivaJourney, ALeagueThatIsLargerThanTheLastOneShowsEveryPlace) {
    Player player;
    ChangeJoinedLeague(player, [](Json& league) {
        Json& users = league["eventGrpUsers"];
        // A copy of the last user gives the new row all the fields of a real one; the ID and the
        // name are then changed to make it a user of its own. `Json(...)` takes the copy before
        // `push_back` grows the array that `back()` refers into.
        users.push_back(Json(users.back()));
        users.back().update({{"UserID", "latecomer"}, {"DisplayName", "Latecomer"}});
    });
    player.WaitUntil("the added row", [&] {
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return player.Sees("Latecomer");
    });
}

TEST(RariZivaJourney, ThePlayersRowKeepsTheStarsItHoldsWhenTheCounterIsLost) {
    Player player;
    // No level is won in this test, so the 7 stars stand in the record alone. Opening the board
    // must not overwrite them from a counter that does not have them.
    ChangeJoinedLeague(player, [](Json& league) { league["eventGrpUsers"][0]["KeyScore"] = 7; });
    player.WaitFor("Your place:");
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 7);
}

/// Joins a league with 4 stars at level 25 and, a week on, wins a level before the new league is started.
void WinBeforeTheNextLeague(Player& player) {
    player.StartAtHome(25);
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.Tap("Close");
    // The old league ends with 4 stars, and the win a week later raises `StarLeagueScore` to 5.
    // The counter runs across both rounds, so the new league's share is the difference, 5 - 4 = 1.
    player.Set("StarLeagueScore", 4);
    player.Skip(7 * Player::Day);
    ComeBack(player, 0);
    Settle(player);
    WinLevel(player);
}

/// From the home page, after `WinBeforeTheNextLeague`: the ended league keeps its 4 stars, and the one that the board's
/// Play starts counts the new round's one.
void ExpectTheNewRoundsStarInTheNewLeague(Player& player) {
    ClearTheWayTo(player, "Events");
    TapCard(player, "Rari Ziva");
    player.WaitFor("Collect Stars");
    // Both leagues are stored under the same key, so the old one has to be read before Play puts
    // the new one in its place.
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 4) << "the last league's own";
    player.Tap("Play");
    player.WaitFor("Your place:");
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 1) << "the new round's own";
}

TEST(RariZivaJourney, StarsWonInANewRoundBeforeItsStartCountInItsLeagueAndNotInTheLastOne) {
    Player player;
    WinBeforeTheNextLeague(player);
    EXPECT_EQ(player.Get("StarLeagueScore"), 5);
    ExpectTheNewRoundsStarInTheNewLeague(player);
    player.Tap("Close");

    // After a restart the league must still hold 1 star: neither the counter's 5, nor 2 from
    // taking the carried star twice.
    ComeBack(player, 0);
    ClearTheWayTo(player, "Events");
    TapCard(player, "Rari Ziva");
    player.WaitFor("Your place:");
    EXPECT_EQ(Record(player, "StarLeagueDataKey")["eventGrpUsers"][0]["KeyScore"], 1);
}

TEST(RariZivaJourney, ALeagueSettledAfterItsRoundLeavesNoneOfItsStarsToTheNext) {
    Player player;
    player.StartAtHome(25);
    TapCard(player, "Rari Ziva");
    player.Tap("Start");
    player.Tap("Close");
    player.Tap("Home");
    WinLevel(player);
    TapCard(player, "Rari Ziva");
    player.WaitFor("Your place:");
    player.Set("StarLeagueScore", 60);
    // The round ends on Friday; the league is settled on Saturday, in the same week.
    player.Skip(5 * Player::Day);
    const int coins = player.Coins();
    player.Tap("Close");
    EXPECT_GT(player.Coins(), coins);
    // The counter may be gone or be zero; either way the next league begins with nothing.
    const Json stars = player.Get("StarLeagueScore");
    EXPECT_TRUE(stars.is_null() || stars == 0) << stars << ": the ended round's star went with its league";
}

// The stars of the round that runs travel with the cloud save: a player who restores on a new device before her new
// league starts takes them into it, and leaves them out of the last one.
TEST(RariZivaJourney, StarsOfTheRoundThatRunsMoveToANewDeviceWithTheSave) {
    Player first;
    WinBeforeTheNextLeague(first);
    ASSERT_EQ(first.Get("StarLeagueScore"), 5);
    ClearTheWayTo(first, "Home");
    SignIn(first, "rari");
    first.Quit();

    // The second device takes over the first one's clock, a week on; on a fresh clock it would
    // start in the week of the old round. Level 3 is far below the unlock at 24, so the league it
    // shows comes with the save and not from its own play.
    Player second(first.SameClock());
    StartSignedIn(second, 3, "rari");
    // The restored save starts the home page again once it is in.
    second.Run(5);
    ASSERT_EQ(second.Get("StarLeagueScore"), 5);
    ExpectTheNewRoundsStarInTheNewLeague(second);
}

/// On a race day, from the introduction that the home page shows; gives the race as stored.
Json JoinTodaysRace(Player& player) {
    player.Skip(Player::Day);
    player.StartAtHome(30);
    // One day after Monday is Tuesday, a race day, and level 30 is past the unlock at 28. The wait
    // ends when the record is stored, since callers go on to rewrite it.
    player.WaitUntil("the race", [&] { return !player.Get("CarRaceDataKey").is_null(); });
    return Record(player, "CarRaceDataKey");
}

TEST(BalloonRaceJourney, IsLockedThenJoinedWonClaimedOnceAndBegunAgain) {
    Player player;
    player.Skip(Player::Day);
    // This is valid JSON but no race. The game must log the error expected below, and still open
    // the event when the win brings level 28.
    player.Set("CarRaceDataKey", "[1, 2]");
    player.StartAtHome(27);
    TapCard(player, "Balloon Race");
    player.WaitFor("Event Unlock At Level 28");
    player.ExpectError("CarRace HasDataKey Error");
    player.Tap("Home");
    WinLevel(player);

    player.Tap("Join Race");
    player.Tap("Close");
    WinLevel(player);
    ComeBack(player, 0);
    EXPECT_EQ(player.Get("CarRaceScore"), 1);

    // With 14 wins counted, the next is the fifteenth and finishes the race. `before` is read
    // after that win, so that the level's own coins stay out of the claim's 300; after the kill
    // the sum must still be `before + 300`, with nothing paid twice.
    player.Set("CarRaceScore", 14);
    WinLevel(player);
    const int before = player.Coins();
    player.Tap("Claim");
    player.WaitFor("Claimed");
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(3);
    EXPECT_EQ(player.Coins(), before + 300);
    EXPECT_FALSE(player.CanTap("Claim"));

    player.Skip(2 * Player::Day);
    WinLevel(player);
    player.Tap("Tap to claim");
    // Tuesday's race was claimed, so an `IsClaimed` of false belongs to a new one. It must start
    // from 0, carrying in neither the old race's wins nor the one just made.
    player.WaitUntil(
        "a new race", [&] { return Record(player, "CarRaceDataKey")["eventGrpUsers"][0]["IsClaimed"] == false; });
    EXPECT_EQ(player.Get("CarRaceScore"), 0);
}

TEST(BalloonRaceJourney, ClosingAnOverRaceClaimsItAndTheNextCloseClearsIt) {
    Player player;
    Json race = JoinTodaysRace(player);
    // Dates are in ticks of 100 nanoseconds, so a minute is 60 × 10,000,000 of them. The player,
    // racer 0, finishes one minute after the start and two rivals after two and three, which gives
    // the player the first place and its 300 coins.
    const int64_t start = race["StartDate"], minute = 600'000'000;
    for (int racer = 0; racer < 3; ++racer) {
        race["eventGrpUsers"][racer]["FinishedDate"] = start + (racer + 1) * minute;
        race["eventGrpUsers"][racer]["ReachLevel"] = 15;
    }
    player.Set("CarRaceDataKey", race.dump());
    player.Set("CarRaceScore", 15);
    const int before = player.Coins();
    ComeBack(player, 0);
    player.WaitFor("Claim");
    player.Tap("Close");
    player.Tap("Tap to claim");
    EXPECT_EQ(Record(player, "CarRaceDataKey")["eventGrpUsers"][0]["IsClaimed"], true);
    EXPECT_EQ(player.Coins(), before + 300);

    TapCard(player, "Balloon Race");
    player.WaitFor("Claimed");
    player.Tap("Close");
    player.Run(1);
    EXPECT_TRUE(player.Get("CarRaceDataKey").is_null());
}

TEST(BalloonRaceJourney, OffItsDaysTheEventSaysThatItHasFinished) {
    Player player;
    player.StartAtHome(30);
    TapCard(player, "Balloon Race");
    player.WaitFor("Balloon Race has been finished, Please wait for next month.");
}

/// The levels that the win screen's race panel shows beside the racer of that name; empty when it shows none.
std::string RacerLevels(Player& player, const std::string& racer) {
    const Player::Json texts = player.Do("look")["texts"];
    for (const Player::Json& name : texts) {
        if (name["text"] != racer) continue;
        // The screen gives loose texts, so a racer's count is found by height: its top must lie
        // within 30 of the name's. With "You" at 400, a "2/15" at 412 is 12 apart and fits, while
        // one at 460 belongs to another row.
        for (const Player::Json& levels : texts) {
            const std::string shown = levels["text"];
            const double apart = levels["rect"][1].get<double>() - name["rect"][1].get<double>();
            if (shown.ends_with("/15") && apart > -30 && apart < 30) return shown;
        }
    }
    return "";
}

TEST(BalloonRaceJourney, TheSidePanelStartsARaceAndCountsTheNextWin) {
    Player player;
    player.Skip(Player::Day);
    player.StartAtHome(30);
    player.WaitUntil("the race", [&] { return !player.Get("CarRaceDataKey").is_null(); });
    StartLevel(player);
    // Overwrites the race in mid-level, so that the win screen offers to start one. A won level
    // counts when the player continues: the new race reads 0/15 here, 1/15 on the next win screen,
    // and 2/15 once that one is continued.
    player.Set("CarRaceDataKey", "");
    FindAll(player);
    player.Tap("Start Race");
    player.WaitFor("Finish 15 levels first");
    player.Tap("Close");
    player.WaitFor("0/15");
    player.Tap("Continue");
    player.WaitForScene("LevelScene");

    StartLevel(player);
    FindAll(player);
    player.WaitFor("1/15");
    EXPECT_FALSE(player.CanTap("Start Race"));
    // Once continued, the win screen counts the level just won.
    player.Tap("Continue");
    player.WaitUntil("the second level on the win screen", [&] { return RacerLevels(player, "You") == "2/15"; }, 1);
}

TEST(RariZivaJourney, OfflineALeagueRowOrARacerSaysThatThereIsNoConnection) {
    Player league;
    league.StartAtHome(25);
    // Joining works without a connection, in the league and in the race; it is the tap on a row or
    // an avatar that needs one and must say so.
    league.Do("online", {{"on", false}});
    TapCard(league, "Rari Ziva");
    league.Tap("Start");
    league.Tap("Card");
    league.WaitFor("Please Check Your Internet Connection!");

    Player race;
    race.Skip(Player::Day);
    race.StartAtHome(30);
    race.Do("online", {{"on", false}});
    race.WaitFor("Finish 15 levels first");
    race.Tap("Join Race");
    race.Tap("Avatar");
    race.WaitFor("No Internet");
}

TEST(RariZivaJourney, AnIntroductionThatOutlastsTheEventStartsNoLeague) {
    Player player;
    player.StartAtHome(25);
    TapCard(player, "Rari Ziva");
    player.WaitFor("Collect Stars");
    player.Skip(5 * Player::Day);
    player.WaitFor("Event is Over!");
    // Start can still be tapped on Saturday, after the round has ended, but it must not store a
    // league.
    player.Tap("Start");
    EXPECT_TRUE(player.Get("StarLeagueDataKey").is_null());
}

TEST(BalloonRaceJourney, AnInvitationLeftOpenPastTheRaceDaySaysSoAndStartsNoRace) {
    Player player;
    player.Skip(Player::Day);
    player.StartAtHome(30);
    // The home page invites to the day's race.
    player.WaitFor("Finish 15 levels first");
    // Tuesday at ten plus 15 hours is one o'clock on Wednesday morning, past the day of the race.
    player.Skip(15 * Player::Hour);
    player.WaitFor("Event is Over!");
    player.Tap("Join Race");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Event is Over!"));
    EXPECT_TRUE(player.Get("CarRaceDataKey").is_null());
}

TEST(BalloonRaceJourney, AFinisherOfAMinuteLaterRanksBehind) {
    Player player;
    Json race = JoinTodaysRace(player);
    const int64_t start = race["StartDate"], minute = 600'000'000;
    // The player finishes two minutes after the start and the fourth racer after one. The restart
    // ranks them anew by these times; the player keeps index 0 in the list, whatever the rank, and
    // gets `Rank` 2.
    race["eventGrpUsers"][0]["FinishedDate"] = start + 2 * minute;
    race["eventGrpUsers"][3]["FinishedDate"] = start + minute;
    player.Set("CarRaceDataKey", race.dump());
    ComeBack(player, 0);
    EXPECT_EQ(Record(player, "CarRaceDataKey")["eventGrpUsers"][0]["Rank"], 2);
}

TEST(BalloonRaceJourney, OnlyAWinOfTheSameDateSetsThePace) {
    // The clock stands at Tuesday 3 March 2026. A win earlier that day hands its 777 on as the
    // race's `BaseTime`. The same day of 2025 does not, so the year matters too, and "soon" is no
    // date at all: it is logged as an error and its key is removed.
    for (const auto& [claimed, counts] :
        {std::pair("03/03/2026 09:00:00", true), {"03/03/2025 09:00:00", false}, {"soon", false}}) {
        Player player;
        player.Skip(Player::Day);
        player.Set("LastWinClaimDate_CarRace", claimed);
        player.Set("MinPlayTimeKey", 777);
        player.StartAtHome(30);
        player.WaitUntil("the race", [&] { return !player.Get("CarRaceDataKey").is_null(); });
        EXPECT_EQ(Record(player, "CarRaceDataKey")["BaseTime"] == 777, counts) << claimed;
        // `claimed` is a `const char*`, so one side has to be a `std::string` for the texts to be
        // compared and not their addresses.
        if (claimed == std::string("soon")) {
            player.ExpectError("LastWinClaimDate soon Error");
            EXPECT_TRUE(player.Get("LastWinClaimDate_CarRace").is_null());
        }
    }
}

TEST(WeeklyMenuJourney, UnlocksCountsHintsPaysOnceAndMovesOnAtMidnight) {
    const auto* monday = "WeeklyEventQor_RocketFireMondayData";
    Player player;
    player.StartAtHome(4);
    player.Set("HintBoosterStorage", 2);
    // The same day of the year before.
    player.Set(monday,
        R"({"participationCount":3,"currentEventProgress":9,"lastEventParticipatedDay":"03/02/2025 10:00:00"})");
    EXPECT_FALSE(player.CanTap("Weekly Menu"));
    WinLevel(player);
    player.WaitFor("Use 2 Shuffle to get your Reward!");
    player.Tap("Close");

    // Had the old record been taken for today's, its 9 would become 10 here; the count must go to
    // 1 and then 2. The restart after the first level shows that the 1 was stored.
    for (int level = 1; level <= 2; ++level) {
        StartLevel(player);
        player.Tap("Hint");
        FindAll(player);
        player.Tap("Continue");
        player.WaitForScene("LevelScene");
        EXPECT_EQ(Record(player, monday)["currentEventProgress"], level);
        if (level == 1) ComeBack(player, 0);
    }
    // The panel opens on the progress before the level, and only then counts up to the claim.
    player.WaitFor("1/2");
    EXPECT_FALSE(player.CanTap("Close"));
    player.WaitFor("You Made it! Congratulations!");
    EXPECT_TRUE(player.Sees("2/2"));
    std::ifstream log(player.DataDir() / "driver.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    EXPECT_THAT(logged, testing::HasSubstr("flies 1 to its button, at 2 of 2")) << "the log says what flew in";
    EXPECT_THAT(logged, testing::HasSubstr("Called ===== + SetView"));
    player.Tap("Claim");
    // The kill comes right after the claim, so the hints and the absence of the menu's button must
    // both come from what was already stored.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("HintBoosterStorage"), 3);
    EXPECT_FALSE(player.CanTap("Weekly Menu"));

    // Tuesday's record is damaged before its day comes, so the count has to begin anew: the first
    // win makes it 1. A lost level breaks the streak and sets it back to 0.
    player.Set("WeeklyEventQor_StreakTuesdayData", "{damaged");
    player.Skip(Player::Day);
    player.Tap("Weekly Menu");
    player.WaitFor("Streak Tuesday");
    player.Tap("Close");
    WinLevel(player);
    EXPECT_EQ(Record(player, "WeeklyEventQor_StreakTuesdayData")["currentEventProgress"], 1);
    player.WaitFor("Welcome Back!");
    player.Tap("Tap to claim");
    LoseLevel(player);
    EXPECT_EQ(Record(player, "WeeklyEventQor_StreakTuesdayData")["currentEventProgress"], 0);
}

TEST(WeeklyMenuJourney, WednesdayCountsFreezesAndFridayWandsWithABadge) {
    // Two days after Monday is Wednesday and four is Friday; each row names the booster that
    // counts on that day and the key of its record. "x1" must be absent before the tap, so that
    // the badge seen afterwards belongs to this use.
    for (const auto& [days, booster, key] : {std::tuple(2, "TimeFreeze", "WeeklyEventQor_BlastingBombWednesdayData"),
             {4, "MagicWand", "WeeklyEventQor_RainbowFridayData"}}) {
        Player player;
        player.Skip(days * Player::Day);
        player.StartAtHome();
        StartLevel(player);
        EXPECT_FALSE(player.Sees("x1"));
        player.Tap(booster);
        player.WaitFor("x1");
        player.Run(3);
        FindAll(player);
        player.Tap("Continue");
        player.WaitForScene("LevelScene");
        EXPECT_EQ(Record(player, key)["currentEventProgress"], 1) << booster;
    }
}

TEST(WeeklyMenuJourney, ThursdayCountsAddedTime) {
    Player player;
    player.Skip(3 * Player::Day);
    player.StartAtHome();
    StartLevel(player);
    // Nothing is found, so that the level runs out of time by itself. The comma makes each try
    // play on for 5 before it looks, and the larger limit leaves room for the whole countdown.
    player.WaitUntil("the time to run out", [&] { return player.Run(5), player.Sees("Out of Time"); }, 700);
    player.Tap("Free");
    player.WatchAd();
    FindAll(player);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(Record(player, "WeeklyEventQor_MovesThursdayData")["currentEventProgress"], 1);
}

TEST(WeeklyMenuJourney, SundayCountsTheCombosOfTheRun) {
    Player player;
    player.Skip(6 * Player::Day);
    player.StartAtHome();
    // The combos go on from level to level, and each won level adds all made so far.
    for (const int expected : {9, 27}) {
        WinLevel(player);
        EXPECT_EQ(Record(player, "WeeklyEventQor_ExtraComboSundayData")["currentEventProgress"], expected);
    }
}

TEST(WeeklyMenuJourney, CountsPastTheTargetAndForfeitsADayLeftUnclaimed) {
    const auto* monday = "WeeklyEventQor_RocketFireMondayData";
    // The date is the clock's first Monday, so the game takes the record for today's and shows the
    // given progress against the target of 2.
    const auto today = [](int progress) {
        return Json{{"eventName", 0}, {"participationCount", 1}, {"currentEventProgress", progress},
            {"lastEventParticipatedDay", "03/02/2026 00:00:00"}, {"isEventRewardCollected", false}}
            .dump();
    };
    Player player;
    player.StartAtHome();
    player.Set(monday, today(1));
    player.Tap("Weekly Menu");
    player.WaitFor("1/2");
    player.Tap("Continue");
    player.Run(1);
    EXPECT_FALSE(player.Sees("1/2"));

    // A count beyond the target is shown as it is, 7/2, and the panel no longer offers Continue,
    // as it did at 1/2.
    player.Set(monday, today(7));
    player.Tap("Weekly Menu");
    player.WaitFor("7/2");
    EXPECT_FALSE(player.CanTap("Continue"));
    // Tuesday begins with the panel open: it shows the new day, and no other opening follows.
    player.Skip(Player::Day);
    player.WaitFor("Streak Tuesday");
    player.Tap("Close");
    const Json hints = player.Get("HintBoosterStorage");
    // Monday's reward is marked as collected though nobody tapped Claim, so it cannot be claimed
    // later. `hints` is read before the win, and the equality at the end shows that the win
    // brought no late payment.
    EXPECT_TRUE(Record(player, monday)["isEventRewardCollected"]);
    WinLevel(player);
    player.Run(3);
    EXPECT_FALSE(player.Sees("Streak Tuesday"));
    EXPECT_EQ(player.Get("HintBoosterStorage"), hints);
}

TEST(PawTrailJourney, FindsFillStepsThatPayOnceUpToTheGrandPrizeAndMondayStartsAgain) {
    Player player;
    player.StartAtHome();
    // A locked step is a button whose path ends in "/Card", so the count of these tells how many
    // steps are still closed. It looks at the screen anew on each call.
    const auto lockedCards = [&] {
        return std::ranges::count_if(player.Do("look")["buttons"],
            [](const Json& button) { return button["path"].get<std::string>().ends_with("/Card"); });
    };
    EXPECT_FALSE(player.CanTap("Paw Trail Feast"));
    player.Set("CurrentLevelActiveNo", 17'000'001);
    player.Set("lastTimeShowedSaleOffer", 18'000'000);
    // An unreadable date must not stop the trail: the restart replaces it with the coming Monday,
    // 9 March, a week after the clock's first day.
    player.Set("BoosterHarvestLastDate", "never");
    ComeBack(player, 0);
    EXPECT_EQ(player.Get("BoosterHarvestLastDate"), "03/09/2026 00:00:00");

    WinLevel(player);
    int coins = player.Coins();
    player.WaitFor("Take Your Reward!");
    // The game is killed while the reward is still on show, yet its 20 coins and the completed
    // step must be there afterwards, and only once. `coins` already includes what the level paid.
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    player.Run(5);
    EXPECT_EQ(player.Coins(), coins + 20);
    EXPECT_EQ(player.Get("BoosterHarvestCompletedCount"), 1);
    player.Tap("Paw Trail Feast");
    player.WaitFor("0/20");
    player.Run(2);
    EXPECT_GT(lockedCards(), 1);
    // A locked card tells what to do for a single reward, and lists a chest's rewards.
    player.Tap("3");
    player.WaitFor("Collect more targets To unlock this stage!");
    player.Tap("5");
    player.WaitFor("60");
    EXPECT_FALSE(player.Sees("Collect more targets To unlock this stage!"));
    player.Tap("Close");

    // Ten steps are done and 195 targets found, so that a single win completes the trail. The two
    // taps then bring 250 + 1500 = 1750 coins; `coins` is read between the win and the taps to
    // keep the level's own pay out.
    player.Set("BoosterHarvestCompletedCount", 10);
    player.Set("BoosterHarvestCurrnetCollected", 195);
    player.Tap("Paw Trail Feast");
    player.Run(2);
    EXPECT_EQ(lockedCards(), 1) << "only the grand prize";
    player.Tap("Close");
    WinLevel(player);
    coins = player.Coins();
    player.Tap("Tap to claim");
    player.Tap("Claim");
    EXPECT_EQ(player.Coins(), coins + 250 + 1500);

    // Seven days bring the clock to the stored 9 March, where the completed steps go back to 0.
    ComeBack(player, 7 * Player::Day);
    EXPECT_EQ(player.Get("BoosterHarvestCompletedCount"), 0);
}

}  // namespace
}  // namespace dm
