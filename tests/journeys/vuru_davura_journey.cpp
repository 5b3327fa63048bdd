#include <cmath>
#include <regex>

#include "journeys/cheats.hpp"
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// From the home page, past the won duel's result to its chest.
void OpenTheWonDuelsChest(Player& player) {
    OpenDuel(player);
    player.WaitFor("You Won the Duel!");
    player.Tap("Claim");
    player.WaitFor("Take Your Reward!");
}

/// In a level started with the duel running: past the duel's intro, which a tap hurries, to the win screen.
void WinThroughTheIntro(Player& player) {
    player.Run(1.5);
    player.WaitUntil("the intro to go", [&] {
        if (!player.Sees("Win levels to score more")) return true;
        if (player.CanTap("Backdrop")) player.Tap("Backdrop");
        player.Run(0.5);
        return false;
    });
    FindAll(player);
    player.WaitFor("Completed!");
    player.Run(1);
}

/// A level won through the duel's intro; the win screen shows the duel while it runs.
void WinDuelLevel(Player& player, bool duelRuns = true) {
    if (player.Scene() != "Gameplay") {
        ClearTheWayTo(player, "Standard Mode");
        StartLevel(player);
    }
    WinThroughTheIntro(player);
    EXPECT_EQ(player.Sees("Vuru Davura"), duelRuns);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
}

/// From the home page, the free duel of the day, until its opponent is found.
void StartFreeDuel(Player& player) {
    OpenDuel(player);
    player.WaitFor("Free!");
    player.Tap("Start");
    player.WaitFor("Finding Opponent...");
    player.Run(6);
    player.WaitFor("Use More Level Than your Opponent");
}

/// The minutes that the duel window's countdown shows; -1 while it shows none.
int CountdownMinutes(Player& player) {
    static const std::regex countdown("([0-9]{2})m [0-9]{2}s");
    const Json look = player.Do("look");
    for (const Json& text : look["texts"]) {
        std::smatch match;
        const std::string shown = text["text"];
        if (std::regex_match(shown, match, countdown)) return std::stoi(match[1]);
    }
    return -1;
}

int StoredPoints(Player& player) {
    const Json points = player.Get("ZivevozorEdoruScore");
    return points.is_null() ? 0 : points.get<int>();
}

TEST(VuruDavuraJourney, AWonDuelPaysOnceAndTheNextStartCostsTheFee) {
    Player player;
    player.StartAtHome(55);
    StartFreeDuel(player);
    player.Tap("Play");
    player.WaitForScene("Gameplay");
    for (int won = 1; won <= 13; ++won) {
        WinDuelLevel(player);
        ASSERT_EQ(StoredPoints(player), won);
    }
    // A level won after the end counts for nothing.
    player.Skip(31 * 60);
    WinDuelLevel(player, false);
    EXPECT_EQ(StoredPoints(player), 13);

    const int coins = player.Coins();
    OpenTheWonDuelsChest(player);
    EXPECT_EQ(player.Coins(), coins + 1000);
    EXPECT_TRUE(player.Get(DuelKey).is_null());
    player.Tap("Tap to claim");
    player.WaitFor("Find An Opponent And Double Your Coins!");
    EXPECT_TRUE(player.Sees("500"));
    // No duel runs: the window gives a duel's length, not the end of the one just paid.
    EXPECT_TRUE(player.Sees("30 minutes"));
    EXPECT_FALSE(player.Sees("Finished"));

    player.Set("CoinsStorage", 499);
    player.Tap("Start");
    player.WaitFor("You don't have enough coins!");
    EXPECT_EQ(player.Coins(), 499);
    EXPECT_TRUE(player.Get(DuelKey).is_null());
    player.Set("CoinsStorage", 600);
    player.Tap("Start");
    player.WaitFor("Finding Opponent...");
    EXPECT_EQ(player.Coins(), 100);
}

/// The points that the win screen's duel panel shows for the player, under her name; empty when it shows none.
std::string PanelPoints(Player& player) {
    const Json texts = player.Do("look")["texts"];
    for (const Json& name : texts) {
        if (name["text"] != "Player") continue;
        for (const Json& points : texts) {
            const double below = points["rect"][1].get<double>() - name["rect"][1].get<double>();
            if (below > 0 && below < 40 &&
                std::abs(points["rect"][0].get<double>() - name["rect"][0].get<double>()) < 40)
                return points["text"];
        }
    }
    return "";
}

TEST(VuruDavuraJourney, TheWinScreenCountsTheLevelJustWonOnceContinued) {
    Player player;
    player.StartAtHome(55);
    StartFreeDuel(player);
    player.Tap("Play");
    player.WaitForScene("Gameplay");
    WinThroughTheIntro(player);
    EXPECT_EQ(PanelPoints(player), "0");
    player.Tap("Continue");
    player.WaitUntil("the point on the win screen", [&] { return PanelPoints(player) == "1"; }, 1);
    EXPECT_EQ(StoredPoints(player), 1);
}

/// A returning player whose duel was won, back at home; her coins.
int AtHomeWithAWonDuel(Player& player) {
    player.StartAtHome(55);
    PlantWonDuel(player);
    player.Restart();
    player.WaitForScene("LevelScene");
    return player.Coins();
}

TEST(VuruDavuraJourney, AKillDuringTheChestPaysNothingTwice) {
    Player player;
    const int coins = AtHomeWithAWonDuel(player);
    OpenTheWonDuelsChest(player);
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), coins + 1000);
    EXPECT_TRUE(player.Get(DuelKey).is_null());
    OpenDuel(player);
    player.WaitFor("Find An Opponent And Double Your Coins!");
    EXPECT_FALSE(player.Sees("You Won the Duel!"));
    EXPECT_EQ(player.Coins(), coins + 1000);
}

// The window goes at the first tap of the claim, a second before the chest comes: a quick second tap finds the Events
// page beneath it, which must not open another event's window under the chest.
TEST(VuruDavuraJourney, ADoubleTapOfTheClaimOpensNothingBeneathIt) {
    Player player;
    const int coins = AtHomeWithAWonDuel(player);
    OpenDuel(player);
    player.WaitFor("You Won the Duel!");
    const Json claim = player.RestingRect("Claim");
    player.TapRect(claim);
    player.Run(0.15);
    player.TapRect(claim);
    player.WaitFor("Take Your Reward!");
    player.Tap("Tap to claim");
    player.WaitFor("Find An Opponent And Double Your Coins!");
    player.Tap("Close");
    player.Run(1);
    EXPECT_TRUE(player.CanTap("Vuru Davura Card")) << player.Describe();
    EXPECT_EQ(player.Coins(), coins + 1000);
}

// The duel runs on Mondays, Thursdays and Saturdays; the driver starts on a Monday.
TEST(VuruDavuraJourney, AWonDuelOpenedOnADayWithoutDuelsIsWonAndPaid) {
    Player player;
    player.StartAtHome(55);
    StartFreeDuel(player);
    player.Tap("Close");
    player.Tap("Home");
    // More than any opponent scores in the half hour.
    player.Set("ZivevozorEdoruScore", 13);

    player.Restart(Player::Day);
    player.WaitForScene("LevelScene");
    const int coins = player.Coins();
    OpenDuel(player);
    player.WaitFor("Claim");
    EXPECT_FALSE(player.Sees("You Loss the Duel!"));
    player.Tap("Claim");
    player.WaitFor("You Won the Duel!");
    player.Tap("Claim");
    player.WaitFor("Take Your Reward!");
    EXPECT_EQ(player.Coins(), coins + 1000);
    EXPECT_TRUE(player.Get(DuelKey).is_null());
    // Settled, it leaves nothing to start until the next day of duels.
    player.Tap("Tap to claim");
    player.WaitFor("Event is Over! Please Wait for The Event to Start Again!");
    EXPECT_FALSE(player.Sees("Free!"));
}

/// What the card of that name on the Events page says.
std::vector<std::string> CardTexts(Player& player, const std::string& card) {
    ShowEventCard(player, card);
    const Json at = player.RestingRect(card);
    const double left = at[0], top = at[1], right = left + at[2].get<double>(), bottom = top + at[3].get<double>();
    const Json look = player.Do("look");
    std::vector<std::string> inside;
    for (const Json& text : look["texts"]) {
        const Json centre = Player::CentreOf(text["rect"]);
        if (centre[0] >= left && centre[0] <= right && centre[1] >= top && centre[1] <= bottom)
            inside.push_back(text["text"]);
    }
    return inside;
}

/// The hours left that the duel's card counts down; -1 while it counts none.
int CardHoursLeft(Player& player) {
    static const std::regex countdown("([0-9]+)h [0-9]{2}m");
    for (const std::string& shown : CardTexts(player, "Vuru Davura Card")) {
        std::smatch match;
        if (std::regex_match(shown, match, countdown)) return std::stoi(match[1]);
    }
    return -1;
}

TEST(VuruDavuraJourney, ItsCardOnTheEventsPageCountsDownTheDuelsDayAndThenSaysItIsFinished) {
    Player player;
    player.StartAtHome(55);
    ClearTheWayTo(player, "Events");
    const int hours = CardHoursLeft(player);
    ASSERT_GT(hours, 1);
    player.Skip(Player::Hour);
    player.Run(2);
    EXPECT_EQ(CardHoursLeft(player), hours - 1);

    player.Skip((hours + 1) * Player::Hour);
    player.Restart();
    player.WaitForScene("LevelScene");
    ClearTheWayTo(player, "Events");
    const auto texts = CardTexts(player, "Vuru Davura Card");
    EXPECT_EQ(CardHoursLeft(player), -1);
    EXPECT_NE(std::ranges::find(texts, "Finished"), texts.end()) << "on a day without duels";
}

// The card stays open on the Events page as the day of duels ends, until the page is built again: a tap then says the
// event is over.
TEST(VuruDavuraJourney, ItsCardOpensTheDuelWhileItCountsDownAndSaysTheEventIsOverOnceItHasRunOut) {
    Player player;
    player.StartAtHome(55);
    ClearTheWayTo(player, "Events");
    const int hours = CardHoursLeft(player);
    ASSERT_GT(hours, 1);
    TapEventCard(player, "Vuru Davura Card");
    player.WaitFor("Free!");
    player.Tap("Close");
    player.Run(1);

    player.Skip((hours + 1) * Player::Hour);
    player.WaitUntil("the card to run out", [&] {
        const auto texts = CardTexts(player, "Vuru Davura Card");
        player.Run(1);
        return std::ranges::find(texts, "Finished") != texts.end();
    });
    TapEventCard(player, "Vuru Davura Card");
    player.WaitFor("Event is Over! Please Wait for The Event to Start Again!");
    EXPECT_FALSE(player.Sees("Free!"));
    EXPECT_TRUE(player.Get(DuelKey).is_null());
}

TEST(VuruDavuraJourney, NoDuelStartsOnADayWithoutDuels) {
    Player player;
    player.StartAtHome(55);
    // The window stands open as Monday ends: its start no longer starts anything.
    OpenDuel(player);
    player.WaitFor("Free!");
    player.Skip(14 * Player::Hour);
    player.Run(2);
    const int coins = player.Coins();
    player.Tap("Start");
    player.WaitFor("Event is Over! Please Wait for The Event to Start Again!");
    EXPECT_FALSE(player.Sees("Finding Opponent..."));
    EXPECT_TRUE(player.Get(DuelKey).is_null());

    // On Tuesday the card says so, and offers no start.
    player.Restart();
    player.WaitForScene("LevelScene");
    OpenDuel(player);
    player.WaitFor("Vuru Davura has been finished, Please wait for next month.");
    EXPECT_FALSE(player.Sees("Free!"));
    EXPECT_FALSE(player.CanTap("Start"));
    EXPECT_TRUE(player.Get(DuelKey).is_null());
    EXPECT_EQ(player.Coins(), coins);
}

TEST(VuruDavuraJourney, ASignedInPlayerIsLedToTheFirstDuel) {
    Player player;
    player.StartAtHome(55);
    Json tutorials = Json::parse(player.Get("tutorialData").get<std::string>());
    tutorials["isShowedZivevozorEdoruHint"] = false;
    player.Set("tutorialData", tutorials.dump());
    SignIn(player, "anna@example.com");
    player.WaitFor("Vuru Davura has begun!");
    player.Run(1);
    player.Tap("Tap to continue");
    player.WaitUntil("the card", [&] { return player.CanTap("Vuru Davura Card"); });
    player.Tap("Vuru Davura Card");
    player.WaitFor("Free!");
    player.Run(1);
    player.Tap("Start");
    player.WaitFor("Finding Opponent...");
}

/// A tester gives the running duel its points and ends it from the cheat panel, and numbers the event's match.
TEST(VuruDavuraJourney, ATesterScoresAndEndsTheDuelAndNumbersTheMatchFromTheCheatPanel) {
    Player player({"--tester"});
    player.StartAtHome(55);
    SignIn(player, "anna@example.com");
    Settle(player);
    StartFreeDuel(player);
    player.Tap("Close");
    player.Tap("Home");
    player.Run(1);

    OpenCheats(player);
    EnterCheat(player, "Duel Points", "13");
    EXPECT_EQ(StoredPoints(player), 13);
    EnterCheat(player, "Match Number", "2");
    const std::string anna = player.Get("UserUniqueIDForDataSave");
    const auto matchNumber = [&] {
        const std::string record =
            player.Do("record", {{"user", anna}})["fields"].value("ZivevozorEdoruPrefsDataString", "");
        const Json match = Json::parse(record, nullptr, false);
        return match.is_object() ? match.value("StartedMatchNumber", -1) : -1;
    };
    player.WaitUntil("the match's number in her record", [&] { return matchNumber() == 2; });
    // A duel of five minutes that ends now, which the opponent's pace cannot have scored 13 in.
    EnterCheat(player, "Duel Minutes", "5", "End");
    EXPECT_EQ(Json::parse(player.Get(DuelKey).get<std::string>())["TotalMinutes"], 5);
    player.Back();
    player.Run(1);
    OpenDuel(player);
    player.WaitFor("Claim");
    player.Tap("Claim");
    player.WaitFor("You Won the Duel!");
}

/// After a paid start, a duel lost while the game was away: its window says so and offers nothing to buy, and its
/// button, pressed before the result takes over, takes no fee.
TEST(VuruDavuraJourney, ALostDuelsWindowChargesNothing) {
    Player player;
    player.StartAtHome(55);
    PlantWonDuel(player);
    // The opponent's pace scores five in the half hour.
    player.Set("ZivevozorEdoruScore", 0);
    player.Set("EventStartTypeFree", "False");
    player.Restart();
    player.WaitForScene("LevelScene");
    const int coins = player.Coins();
    ClearTheWayTo(player, "Events");
    TapEventCard(player, "Vuru Davura Card");
    player.Run(0.4);
    EXPECT_TRUE(player.Sees("You Loss the Duel!"));
    EXPECT_EQ(LabelOf(player, "Start"), "Continue");
    player.Tap("Start");
    player.Run(2);
    EXPECT_EQ(player.Coins(), coins);
}

/// A tester on the cloud server ends the running duel from the cheat panel: its window no longer counts down to the
/// old end, its prize card keeps its prizes, and the lost duel goes on to its result.
TEST(VuruDavuraJourney, ATesterOnTheServerEndsTheDuelAndItsWindowShowsItOver) {
    CloudServer server(DateTime::From(2026, 3, 2, 10));
    std::vector<std::string> options = server.GameOptions();
    options.emplace_back("--tester");
    Player player(options);
    player.StartAtHome(55);
    SignIn(player, "anna\tsecret");
    Settle(player);
    StartFreeDuel(player);
    EXPECT_GE(CountdownMinutes(player), 28);
    EXPECT_TRUE(player.Sees("x1"));
    player.Tap("Close");
    player.Tap("Home");
    player.Run(1);

    // Five minutes that end now, in which the opponent's pace scores no more than two.
    OpenCheats(player);
    EnterCheat(player, "Duel Minutes", "5", "End");
    player.Back();
    player.Run(2);
    ClearTheWayTo(player, "Events");
    TapEventCard(player, "Vuru Davura Card");
    player.Run(0.4);
    player.Shot("/tmp/seams-duel-ended.png");
    EXPECT_TRUE(player.Sees("x1"));
    EXPECT_LE(CountdownMinutes(player), 0);
    player.WaitUntil("the lost duel's result", [&] { return player.Sees("You Loss the Duel!"); }, 5);
    player.Run(2);
    player.Shot("/tmp/seams-duel-lost.png");
    player.Tap("Play Again");
    player.WaitFor("Find An Opponent And Double Your Coins!");
    EXPECT_TRUE(player.Sees("x1"));
}

}  // namespace
}  // namespace dm
