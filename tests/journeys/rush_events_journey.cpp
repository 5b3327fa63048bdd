/*
 * Drives two timed race events through the screen as a player would: taps by label, waits for
 * words to appear, then compares the coin balance and stored values with what the step should have
 * paid. The helpers reach an introduction, kill and restart the game, and read the race's stored
 * group. Time passes by restarting with an offset, and scores are written straight into storage
 * where playing for them would take long. Balances are read just before the step under test, since
 * level wins and daily gifts pay coins too.
 */
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

// Kills the game instead of closing it, so what a test reads afterwards has survived in storage
// and not just in memory.
void StartAgain(Player& player) {
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
}

// The key holds JSON as a string inside the stored values, hence the second parse. It needs a
// joined race: without a stored string, the conversion throws.
Player::Json Group(Player& player) {
    return Player::Json::parse(player.Get("SpringDataKey").get<std::string>())["eventGrpUsers"];
}

/// The won level that brings the introduction of Deze Dadi to a new player; the result is the coins held then.
int MeetDezeDadi(Player& player) {
    // One level short of the unlock at 14, so a single win reaches it.
    player.StartAtHome(13);
    player.Set("SpringSeasonEvent_IsOpenOnce", nullptr);
    WinLevel(player);
    player.WaitFor("For joining");
    // Read once the introduction shows, so the win's own coins are already counted and a later
    // difference of 25 is the joining gift alone.
    return player.Coins();
}

}  // namespace

// The joining gift's chest comes at the first tap of Join, under the finger: a quick second tap must leave it showing.
TEST(RushEventsJourney, ADoubleTapOfJoinLeavesTheJoiningGiftsChestShowingUntilItIsTapped) {
    Player player;
    const int before = MeetDezeDadi(player);
    // The place is taken once, because after the first tap the chest covers the button and the
    // second tap must still land on the same spot.
    const Player::Json join = player.RestingRect("Join");
    player.TapRect(join);
    player.TapRect(join);
    player.Run(2.8);
    EXPECT_TRUE(player.Sees("Take Your Reward!")) << player.Describe();
    player.Tap("Tap to claim");
    player.WaitFor("Win a level to get a place");
    EXPECT_EQ(player.Coins(), before + 25);
}

// Closing the introduction joins as its Join does: the joining gift is paid once, and the board follows.
TEST(RushEventsJourney, ClosingTheIntroductionJoinsAndPaysTheJoiningGiftOnce) {
    Player player;
    const int before = MeetDezeDadi(player);
    player.Tap("Close");
    player.Tap("Tap to claim");
    player.WaitFor("Win a level to get a place");
    player.Tap("Close");
    StartAgain(player);
    // Compared after a kill, which shows both that the gift was stored and that the new start does
    // not pay it again.
    EXPECT_EQ(player.Coins(), before + 25);
    EXPECT_TRUE(player.Get("SpringDataKey").is_string());
}

// Follows one race from the locked card to its end: unlock, join, a win, an hour away, the prize,
// and the closed card. Restarts fall right after the joining and the claim, the two moments at
// which a payment could be lost or repeated.
TEST(RushEventsJourney, DezeDadiUnlocksRacesEndsAndPaysItsLeaderOnce) {
    Player player;
    player.StartAtHome(13);
    player.Set("SpringSeasonEvent_IsOpenOnce", nullptr);
    player.Tap("Events");
    player.Tap("Deze Dadi Card");
    player.WaitFor("Event Unlock At Level 14");
    player.Tap("Home");

    WinLevel(player);
    player.WaitFor("For joining");
    const int beforeJoining = player.Coins();
    player.Tap("Join");
    // The gift's chest is still unopened at this kill, yet the 25 coins must be there afterwards:
    // Join itself pays, and the chest just shows it.
    StartAgain(player);
    player.Tap("Deze Dadi");
    player.WaitFor("Win a level to get a place");
    player.Tap("Close");
    EXPECT_EQ(player.Coins(), beforeJoining + 25);

    WinLevel(player);
    player.WaitFor("+1");
    player.Run(3);
    // Entry 0 is the player's own: it has the one point that her one win earned.
    EXPECT_EQ(Group(player)[0]["EventScore"], 1);
    EXPECT_EQ(Group(player)[0]["Rank"], 1);

    player.Restart(Player::Hour);
    player.WaitForScene("LevelScene");
    player.Tap("Deze Dadi");
    // An hour without a win drops her from first to fifth, as the rivals' scores move on while the
    // game is closed.
    EXPECT_EQ(Group(player)[0]["Rank"], 5);
    player.Tap("Close");

    // A score high enough to lead when the race ends, in place of 39 more wins.
    player.Set("SpringScore", 40);
    player.Restart(3 * Player::Day);
    player.WaitFor("Welcome Back!");
    player.Tap("Tap to claim");
    player.Tap("Deze Dadi");
    player.WaitFor("Previous event record!");
    // Taken after the daily gift is claimed, so that the 300 coins below are the leader's prize
    // and nothing else.
    const int beforeClaim = player.Coins();
    player.Tap("Claim");
    StartAgain(player);
    EXPECT_EQ(player.Coins(), beforeClaim + 300);

    player.Tap("Events");
    player.Run(1);
    player.Do("wheel", {{"at", {270, 600}}, {"notches", -3}});
    player.Tap("Deze Dadi Card");
    player.WaitFor("has been finished, Please wait for next week");
    EXPECT_EQ(player.Coins(), beforeClaim + 300);
}

// Without ads, the home page answers a moment before the new events introduce themselves.
TEST(RushEventsJourney, AnIntroductionWaitsUnderThePopupThatThePlayerOpenedFirst) {
    Player player;
    player.StartAtHome(14);
    player.Set("NoAds_PurchasedKey", 1);
    player.Set("SpringSeasonEvent_IsOpenOnce", nullptr);
    player.Set("BlastFeverEvent_IsOpenOnce", nullptr);
    player.Restart();
    // The menu, tapped in the first frame in which it can be.
    const auto menu = [&] {
        // Takes one look and gives a null value while the button is missing or covered, so the
        // loop below can try again a frame later.
        const Player::Json look = player.Do("look");
        for (const Player::Json& button : look["buttons"]) {
            if (button["reachable"] && button["label"] == "Menu") return button["rect"];
        }
        return Player::Json();
    };
    Player::Json rect = menu();
    // Steps by single frames, for at most 60 * 30 = 1800 of them, which is 30 seconds of game
    // time. Longer steps could let an introduction open before the tap.
    for (int frame = 0; rect.is_null() && frame < 60 * 30; ++frame, rect = menu()) player.Run(1.0 / 60);
    ASSERT_FALSE(rect.is_null()) << player.Describe();
    player.TapRect(rect);
    player.Run(2);
    EXPECT_TRUE(player.CanTap("Save Progress")) << player.Describe();
    EXPECT_FALSE(player.CanTap("Join"));
    player.Tap("Close");
    player.WaitUntil("the introduction", [&] { return player.CanTap("Join"); });
    EXPECT_TRUE(player.Sees("For joining"));
}

TEST(RushEventsJourney, AnOldGroupIsShownOffBeforeANewStartPays) {
    Player player;
    player.Open("rush_board");
    player.Set("SpringSeasonEvent_IsOpenOnce", nullptr);
    Player::Json group = Player::Json::parse(player.Get("SpringDataKey").get<std::string>());
    // The stored date counts ten-millionths of a second, so a week is 604,800 * 10,000,000 =
    // 6,048,000,000,000 of them. The cast comes before the multiplication because that product
    // does not fit in 32 bits.
    group["StartDate"] = group["StartDate"].get<int64_t>() - static_cast<int64_t>(7 * Player::Day) * 10'000'000;
    player.Set("SpringDataKey", group.dump());
    player.Run(0.1);
    const int before = player.Coins();
    StartAgain(player);

    player.WaitFor("First place");
    player.Tap("Close");
    player.WaitFor("Previous event record!");
    player.Tap("Finish Race");
    // The old race is shown and finished without pay; the 25 coins further down come from joining
    // the new one.
    EXPECT_EQ(player.Coins(), before);

    player.Run(1);
    ASSERT_TRUE(player.RevealSideButton("Deze Dadi"));
    player.Tap("Deze Dadi");
    player.Tap("How to play");
    player.Tap("Tap to continue");
    player.Tap("Join");
    player.Tap("Tap to claim");
    player.WaitFor("Win a level to get a place");
    EXPECT_EQ(player.Coins(), before + 25);
}

// The finish button is there for a tester's device. Closing the result without claiming must leave
// the group in storage.
TEST(RushEventsJourney, AGroupThatATesterFinishedOutlastsTheBoard) {
    Player player({"--tester"});
    player.Open("rush_board");
    player.Tap("Finish");
    player.WaitFor("Previous event record!");
    player.Tap("Close");
    player.Run(0.5);
    EXPECT_TRUE(player.Get("SpringDataKey").is_string());
}

TEST(RushEventsJourney, ZirevUzizBanksEachWinAtTheNextAndPaysItsLeaderOnMonday) {
    // A Sunday morning: the 15 hours skipped below end at one o'clock on Monday, in the new week.
    Player player({"--now", "2026-03-08T10:00:00"});
    player.StartAtHome(16);
    player.Tap("Zirev Uziz");
    player.Tap("Join");
    player.Tap("Tap to claim");
    player.Tap("Close");
    for (int win = 0; win < 2; ++win) WinLevel(player);
    player.WaitFor("+1");
    // Two wins give one point, because the second is not banked until another win follows.
    EXPECT_EQ(player.Get("BlastFeverScore"), 1);

    player.Set("BlastFeverScore", 40);
    player.Run(0.1);
    player.Restart(15 * Player::Hour);
    player.WaitFor("For joining");
    // The new week may bring several popups in a row, so each round taps whichever of the two
    // buttons shows, until the event's side button can be reached.
    player.WaitUntil("the end of the new week's introductions", [&] {
        player.Run(2);
        for (const char* button : {"Tap to claim", "Close"}) {
            if (player.CanTap(button)) player.Tap(button);
        }
        player.Run(2);
        return player.RevealSideButton("Zirev Uziz");
    });
    // Those popups may pay gifts, so the balance is read after the last of them.
    const int before = player.Coins();
    player.Tap("Zirev Uziz");
    player.Tap("Claim");
    EXPECT_EQ(player.Coins(), before + 300);
}

TEST(RushEventsJourney, TheSidePanelJoinsFromAWonLevel) {
    Player player;
    player.StartAtHome(14);
    StartLevel(player);
    FindAll(player);
    player.Tap("Join Race");
    player.Tap("Tap to claim");
    player.Tap("Close");
    player.WaitFor("Player");
    player.Do("online", {{"on", false}});
    player.Tap("Side Racer");
    player.WaitFor("Please Check Your Internet Connection!");
    player.Tap("OK");
    player.Do("online", {{"on", true}});
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    // The level was won before she joined from its win panel, and that win still counts as her
    // first point.
    EXPECT_EQ(player.Get("SpringScore"), 1);
}

TEST(RushEventsJourney, ASignedInPlayersTeamOnTheBoardShowsTheTeamWhenOnline) {
    Player player;
    player.StartAtHome(24);
    player.Set("SpringSeasonEvent_IsOpenOnce", nullptr);
    WinLevel(player);
    player.WaitFor("For joining");
    player.Tap("Join");
    StartAgain(player);
    SignIn(player, "anna");
    player.Tap("Community");
    FoundTeam(player, "Owls Of Dawn", "We bake at night");
    player.WaitFor("Congratulations, You have created a New team");
    player.Tap("Home");
    player.Run(2);

    ASSERT_TRUE(player.RevealSideButton("Deze Dadi"));
    player.Tap("Deze Dadi");
    player.WaitFor("Owls Of Dawn");
    player.Do("online", {{"on", false}});
    player.Tap("ViewTeam");
    player.WaitFor("Please Check Your Internet Connection!");
    player.Tap("OK");
    player.Do("online", {{"on", true}});
    player.Tap("ViewTeam");
    // The words given when the team was founded, which tell that its own page opened and not just
    // its name on the board.
    player.WaitFor("We bake at night");
}

// A player taken into a team shows it on the board, in the run that joined and after a restart, which loads her record
// only once a screen asks for it.
TEST(RushEventsJourney, AJoinersTeamShowsOnTheBoard) {
    // Declared before the players, so it is destroyed after them and the games have their server
    // to the end.
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, 24);
    bert.Tap("Home");
    bert.Open("rush_board");
    bert.WaitFor("Win a level to get a place");
    bert.WaitFor("Owls");
    bert.Tap("Close");

    StartAgain(bert);
    bert.Run(5);
    bert.Open("rush_board");
    bert.WaitFor("Win a level to get a place");
    bert.WaitFor("Owls");
}

}  // namespace dm
