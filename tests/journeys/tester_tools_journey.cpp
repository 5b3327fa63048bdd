/*
 * Plays the game through a Player, by taps, typed cheats and waits for text, then compares what is
 * on screen with the values under the stored keys. Most tests start it with "--tester"; one leaves
 * the flag out to show that the same routes then lead nowhere. State carries over from step to
 * step within a test, so an entered value or an opened panel is often what a later check stands
 * on. Each test makes its own players.
 */
#include "journeys/cheats.hpp"
#include "journeys/play.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

TEST(TesterToolsJourney, ATesterSetsBalancesAndProgressFromTheCheatPanel) {
    Player player({"--tester"});
    player.StartAtHome();
    OpenCheats(player);

    EnterCheat(player, "Coins", "777");
    EXPECT_EQ(player.Coins(), 777);
    EXPECT_TRUE(player.Sees("777"));
    // Text that is no number has to be refused with a message and leave the balance alone, hence
    // the second check for 777.
    EnterCheat(player, "Coins", "abc");
    player.WaitFor("insert int value");
    EXPECT_EQ(player.Coins(), 777);

    // A number below nothing is kept as the game's own setters keep it.
    EnterCheat(player, "Piggy Bank", "-5");
    EXPECT_EQ(player.Get("PiggyBankStorage"), 0);
    EnterCheat(player, "Coins", "-5");
    EXPECT_EQ(player.Coins(), 0);
    // The entry before left the balance at 0; 777 is put back because the check after the restart
    // expects it.
    EnterCheat(player, "Coins", "777");
    // The home page is built again for the level.
    EnterCheat(player, "Highest Level", "-5");
    player.WaitFor("Level 2");
    // The button names the level after the stored one: -5 is kept as 1, which reads "Level 2".
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 1);
    // Rebuilding the home page closed the panel, so it has to be opened again before the next
    // entry.
    OpenCheats(player);

    // The daily reward's day is kept within its bounds, and its reward opens at once.
    for (const auto& [typed, stored] : {std::pair{"0", 1}, {"-4", 1}, {"250", 100}, {"5", 5}}) {
        // Both "0" and "-4" end at 1 and "250" ends at 100. The pair with 5 comes last since that
        // is the day looked for after the restart.
        EnterCheat(player, "Daily Reward Day", typed);
        EXPECT_EQ(player.Get("dailyRewardIndexNew"), stored) << typed;
    }
    for (const auto& [typed, stored] : {std::pair{"-3", 0}, {"4", 4}}) {
        EnterCheat(player, "Win Streak", typed);
        EXPECT_EQ(player.Get("levelWinStreakCount"), stored) << typed;
    }

    // The streak holds until midnight, so the day survives a restart.
    player.Restart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), 777);
    EXPECT_EQ(player.Get("dailyRewardIndexNew"), 5);
}

TEST(TesterToolsJourney, TheHighestLevelMovesThePlayButtonAndTheEventsAlong) {
    Player player({"--tester"});
    player.StartAtHome(13);
    player.WaitFor("Level 14");
    player.Tap("Events");
    player.WaitFor("Locked");
    // Both halves are checked before the cheat, locked and no event name, so that their reversal
    // at level 50 can be put down to the new level.
    EXPECT_FALSE(player.Sees("Vuru Davura"));
    player.Tap("Home");

    OpenCheats(player);
    EnterCheat(player, "Highest Level", "50");
    player.WaitFor("Level 51");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 50);
    EXPECT_FALSE(player.Sees("Balances and Progress")) << "the home page was built again";
    player.Tap("Events");
    player.WaitFor("Vuru Davura");
    EXPECT_FALSE(player.Sees("Locked"));
}

// The play button's share of the players who passed its level counts the tester at the level that she set at once, as
// it counts a player who wins one: before her record is stored, here not at all.
TEST(TesterToolsJourney, TheHighestLevelMovesThePlayerInThePlayButtonsShareAtOnce) {
    CloudServer server;
    std::vector<std::string> tester = server.GameOptions();
    tester.emplace_back("--tester");
    // Both players get the same server's options, so they meet in one cloud; the tester flag goes
    // to anna alone.
    Player anna(tester), bert(server.GameOptions());
    TeamUp(anna, bert, 20);
    anna.Tap("Home");
    anna.WaitFor("0%");

    // With her cloud writes failing, the new share cannot come from a stored record of hers.
    anna.Do("fail", {{"service", "cloud.write"}, {"times", 50}});
    OpenCheats(anna);
    EnterCheat(anna, "Highest Level", "10");
    anna.WaitFor("Level 11");
    // One of the two players has now passed the level, 1 / 2, where it was 0% before.
    anna.WaitFor("50%");
    EXPECT_FALSE(anna.Sees("100%"));
    anna.ForgiveErrors();
}

TEST(TesterToolsJourney, APlayerHasNoWayIntoTheTestersTools) {
    Player player;
    player.StartAtHome();
    OpenTestModule(player);
    for (int tap = 1; tap <= 11; ++tap) player.Tap("Version");
    EXPECT_FALSE(player.CanTap("Cheats"));
    EXPECT_FALSE(player.Sees("Cheats"));

    // Nor in a level, where a tester has the shortcuts.
    player.Back();
    player.Run(1);
    StartLevel(player);
    player.Tap("Settings");
    EXPECT_FALSE(player.CanTap("Win"));
    EXPECT_FALSE(player.CanTap("Cheat Buttons"));
    EXPECT_FALSE(player.Sees("60.00"));
    EXPECT_FALSE(player.CanTap("AdStates"));
}

TEST(TesterToolsJourney, ATesterWinsALevelAtOnceAndSeesTheFrameRate) {
    Player player({"--tester"});
    player.StartAtHome();
    // Read before the win, as the stored number moves on by one with it.
    const int level = player.Get("CurrentLevelActiveNo");
    StartLevel(player);
    player.WaitFor("60.00");
    EXPECT_TRUE(player.CanTap("AdStates"));
    player.Tap("Settings");
    // Their row is no wider than the one of two buttons above it.
    const Player::Json win = player.RestingRect("Win"), eye = player.RestingRect("Cheat Buttons");
    const Player::Json themes = player.RestingRect("Themes"), exit = player.RestingRect("Exit");
    // A rectangle holds its left edge at 0 and its width at 2. One unit of slack is allowed on
    // either side: with Themes at 100, Win may start at 99 but not at 98.
    EXPECT_GE(win[0].get<double>() + 1, themes[0].get<double>());
    EXPECT_LE(eye[0].get<double>() + eye[2].get<double>(), exit[0].get<double>() + exit[2].get<double>() + 1);
    // The eye hides the shortcuts and brings them back, with the panel left open.
    player.Tap("Cheat Buttons");
    EXPECT_FALSE(player.CanTap("Win"));
    EXPECT_FALSE(player.CanTap("Auto Play"));
    // Resume still being there tells hidden shortcuts from a closed panel.
    EXPECT_TRUE(player.CanTap("Resume"));
    player.Tap("Cheat Buttons");
    player.Tap("Win");
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), level + 1);
}

/// What the frame rate's text is drawn over of the texts and buttons on screen.
std::vector<std::string> CoveredByTheFrameRate(Player& player) {
    const Player::Json look = player.Do("look");
    const auto rate =
        std::ranges::find(look["texts"], Player::Json("60.00"), [](const Player::Json& text) { return text["text"]; });
    // A missing frame rate gives a list that isn't empty, so a caller expecting an empty one fails
    // instead of passing with nothing measured.
    if (rate == look["texts"].end()) return {"no frame rate"};
    const auto overlaps = [&](const Player::Json& rect) {
        const Player::Json& at = (*rate)["rect"];
        // Two spans are apart when one ends at or before the start of the other, so touching edges
        // don't count: 0 to 60 and 60 to 100 are apart, 0 to 61 and 60 to 100 are not. Rectangles
        // overlap when neither axis keeps them apart.
        const auto apart = [&](int axis) {
            return at[axis].get<double>() + at[axis + 2].get<double>() <= rect[axis].get<double>() ||
                   rect[axis].get<double>() + rect[axis + 2].get<double>() <= at[axis].get<double>();
        };
        return !apart(0) && !apart(1);
    };
    std::vector<std::string> covered;
    for (const Player::Json& text : look["texts"]) {
        // The frame rate is left out by its address, not its words, so another text reading
        // "60.00" would still be reported. This needs the loop to go by reference over the same
        // list that was searched.
        if (&text != &*rate && overlaps(text["rect"])) covered.push_back(text["text"]);
    }
    for (const Player::Json& button : look["buttons"]) {
        if (overlaps(button["rect"])) covered.push_back(button["path"]);
    }
    return covered;
}

TEST(TesterToolsJourney, TheFrameRateCoversNothingOfTheHomePageOrOfALevelInEveryShapeOfScreen) {
    for (const char* size : {"540x1260", "540x960", "720x960"}) {
        // The size is a start option, so each shape needs a new player.
        Player player({"--tester", "--size", size});
        player.StartAtHome();
        player.WaitFor("60.00");
        EXPECT_EQ(CoveredByTheFrameRate(player), std::vector<std::string>()) << size << ", the home page";
        StartLevel(player);
        player.WaitFor("60.00");
        EXPECT_EQ(CoveredByTheFrameRate(player), std::vector<std::string>()) << size << ", a level";
    }
}

TEST(TesterToolsJourney, AutoPlayFindsTheDifferencesUntilItIsStopped) {
    Player player({"--tester"});
    player.StartAtHome();
    StartLevel(player);
    // Counts the spots still to be found; with 5 at first and 3 later, 2 were found.
    const size_t left = player.Do("spots")["spots"].size();
    player.Tap("Settings");
    player.Tap("Auto Play");
    player.Run(0.6f);
    player.Tap("Settings");
    EXPECT_TRUE(player.Sees("Stop"));
    player.Tap("Auto Play");
    const size_t found = left - player.Do("spots")["spots"].size();
    EXPECT_GE(found, 2U);
    // Another second of play must add nothing to the count, which shows that the second tap really
    // stopped it.
    player.Run(1);
    EXPECT_EQ(left - player.Do("spots")["spots"].size(), found);
    player.Tap("Settings");
    EXPECT_TRUE(player.Sees("Auto"));
}

TEST(TesterToolsJourney, TheTestLabPlaysItsTweensAndKeepsItsRecordInTheStore) {
    Player player({"--tester"});
    player.StartAtHome();
    OpenTestModule(player);
    player.Tap("Test Lab");
    player.WaitFor("add 5 moves");
    player.Run(1);
    const Player::Json before = player.RestingRect("Tween Target");
    for (const char* tween : {"Punch", "Shake", "Custom"}) {
        player.Tap(tween);
        player.Run(1.5);
        EXPECT_EQ(player.RestingRect("Tween Target"), before) << tween << " ends where it began";
    }
    // Kept out of the loop because this tween ends elsewhere, further right, instead of returning
    // to its start.
    player.Tap("Path");
    player.Run(1.5);
    EXPECT_GT(player.RestingRect("Tween Target")[0], before[0]) << "the path ends at the right-hand marker";

    Reveal(player, "Read Record");
    player.Tap("Save Record");
    const std::string saved = player.Get("textClassKey");
    // Compared as plain text, so the order of the keys and the spacing matter too.
    EXPECT_EQ(saved, R"({"offerType":"VIP","VIPOfferPurchaseDay":"Monday","OfferPurchasedIDs":["starter_offer"],)"
                     R"("lastDailyRewardCollectedDayTime":"2026-03-02"})");
    // The broken record is read first, while no good one has been shown yet; the intact one
    // afterwards proves that the button does read.
    player.Set("textClassKey", "{broken");
    player.Tap("Read Record");
    EXPECT_FALSE(player.Sees("starter_offer"));
    player.Set("textClassKey", saved);
    player.Tap("Read Record");
    player.WaitFor("starter_offer");
}

TEST(TesterToolsJourney, TheFailShortcutShowsTheFailureOfTheLevelsMode) {
    Player player({"--tester"});
    player.StartAtHome();
    StartLevel(player);
    player.Tap("Settings");
    player.Tap("Fail");
    // No time is run down here, so the failure has to come from the shortcut.
    player.WaitFor("Out of Time");
}

}  // namespace
}  // namespace dm
