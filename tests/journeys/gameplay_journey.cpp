/*
 * Plays whole levels through a scripted player: wins, losses, continues paid with coins or ads,
 * boosters, zooming, themes and restarts. Each journey begins at the home screen with a player of
 * its own, acts by tapping and running the game forward, then compares stored keys, the coin
 * balance and the texts on screen with what they were before. Clock readings are compared as text
 * throughout.
 */
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

// Takes the first text of five characters with a colon in the middle, such as "02:00", and returns
// an empty string when there is none. Both halves have two digits, so comparing two readings as
// strings orders them as times: "09:59" is less than "10:40".
std::string ClockOf(Player& player) {
    const Json look = player.Do("look");
    for (const Json& each : look["texts"]) {
        const std::string text = each["text"];
        if (text.size() == 5 && text[2] == ':') return text;
    }
    return {};
}

int TimesShown(Player& player, const std::string& wanted) {
    const Json look = player.Do("look");
    return static_cast<int>(
        std::ranges::count_if(look["texts"], [&](const Json& each) { return each["text"] == wanted; }));
}

TEST(GameplayJourney, ALevelIsWonInEachModeAndTheProgressIsKept) {
    Player player;
    player.StartAtHome(5);
    const int before = player.Coins();
    for (const char* mode : {"Standard Mode", "Rapid Mode", "Computer Mode", "Torch Mode", "Flip Mode"})
        WinLevel(player, mode);

    player.Restart();
    player.WaitForScene("LevelScene");
    // The home screen names the level after the last one won: from 5, five wins make 10, and it
    // shows 11.
    EXPECT_TRUE(player.Sees("Level 11"));
    EXPECT_EQ(player.Coins(), before + 5 * 20);
    EXPECT_EQ(player.Get("HighestWinStreak"), 5);
    EXPECT_EQ(player.Get("levelWinStreakCount"), 5);

    player.Tap("Share");
    player.Run(0.5);
    // The size is asked of the file itself, which throws if no picture was written; the bound of
    // 1000 bytes rules out an empty one.
    EXPECT_GT(std::filesystem::file_size(player.DataDir() / "cache/WinStreakImage.png"), 1000u);
}

TEST(GameplayJourney, AReplayPaysButDoesNotAdvance) {
    Player player;
    player.StartAtHome(5);
    StartLevel(player);
    // Set only once the level is running, so the level on the boards stays the earlier one while
    // the stored progress moves ahead of it. That makes this win a replay.
    player.Set("CurrentLevelActiveNo", 9);
    const int before = player.Coins();
    FindAll(player, "lower");
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 9);
    EXPECT_EQ(player.Coins(), before + 20);
}

TEST(GameplayJourney, CoinsBuyMoreLivesAndMoreTimeAndGivingUpEndsTheStreak) {
    Player player;
    player.Set("CurrentWinStreak", 3);
    player.StartAtHome();
    const int before = player.Coins();
    StartLevel(player);
    Miss(player, 3);
    player.WaitFor("Out of Lives");
    player.Tap("Play On");

    // Each round runs five seconds of play, as the clock has minutes to lose.
    player.WaitUntil("the clock to run out", [&] {
        player.Run(5);
        return player.Sees("Out of Time");
    });
    player.Tap("Play On");
    EXPECT_EQ(ClockOf(player), "02:00");
    // The 500 coins cover both purchases, the lives and the time.
    EXPECT_EQ(player.Coins(), before - 500);

    player.Run(1);
    Miss(player, 3);
    // Closing the offer does not yet end the level: a second popup asks, and the streak is lost on
    // Give Up.
    player.Tap("Close");
    player.WaitFor("0/10");
    player.Tap("Give Up");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentWinStreak"), 0);
    EXPECT_EQ(player.Get("TotalTryToCompleteLevel"), 1);
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 11);
    player.Tap("Play");
    // The extra time is offered at the start of the next try after a loss.
    player.WaitFor("Extra Time");
}

TEST(GameplayJourney, AdsBuyMoreLivesAndTripleTheReward) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    StartLevel(player);
    Miss(player, 3);
    player.Tap("Free");
    player.WatchAd();
    player.Run(2);
    FindAll(player);
    player.Tap("Get x3");
    player.WatchAd();
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    // The usual 20 coins for a win, three times over.
    EXPECT_EQ(player.Coins(), before + 60);
}

TEST(GameplayJourney, WheelPinchAndDragMoveBothBoardsAndCostNoLife) {
    Player player;
    player.StartAtHome();
    StartLevel(player);
    Json spot = player.Do("spots")["spots"][0];
    // Each call leaves the new position in spot, so a gesture is compared with the one before it
    // and not with the untouched board. The two boards must move as one: the copies of a spot
    // differ in height, but their first and third numbers have to agree to within 1.
    const auto expectMoved = [&](const char* verb, const Json& fields) {
        player.Do(verb, fields);
        const Json before = std::exchange(spot, player.Do("spots")["spots"][0]);
        EXPECT_NE(spot["upper"], before["upper"]) << verb;
        EXPECT_NEAR(spot["upper"][0], spot["lower"][0], 1) << verb;
        EXPECT_NEAR(spot["upper"][2], spot["lower"][2], 1) << verb;
    };
    expectMoved("wheel", {{"at", {270, 300}}, {"notches", 3}});
    expectMoved("pinch", {{"at", {270, 300}}, {"from", 100}, {"to", 160}});
    // Three misses use up the lives. Were each drag taken for a wrong tap, these three would stop
    // the level before the win at the end.
    for (int i = 0; i < 3; ++i) expectMoved("drag", {{"from", {270, 300}}, {"to", {300, 320}}});

    player.Tap("Hint");
    player.Run(1);
    EXPECT_EQ(player.Get("HintBoosterStorage"), 0);
    player.TapRect(player.Do("spots")["spots"][0]["upper"]);
    player.Tap("MagicWand");
    player.Tap("TimeFreeze");
    player.Run(1);
    EXPECT_EQ(player.Get("MagicWandStorage"), 0);
    EXPECT_EQ(player.Get("TimeFreezeBoosterStorage"), 0);
    FindAll(player);
    player.WaitFor("Completed!");
}

/// The count on the heart in the level's header.
std::string LivesShown(Player& player) {
    const Json look = player.Do("look");
    for (const Json& text : look["texts"]) {
        // The count is recognised by its place in the top left corner, since its text alone would
        // not tell it from other numbers.
        if (text["rect"][0] < 150 && text["rect"][1] < 60) return text["text"];
    }
    return {};
}

/// A button in the corner of the zoomed boards zooms them out, and costs no life; a pan that starts on it is no tap.
TEST(GameplayJourney, TheZoomOutButtonShowsOnlyWhileZoomedAndBringsTheBoardsBack) {
    Player player;
    player.StartAtHome();
    StartLevel(player);
    const Json start = player.Do("spots")["spots"][0]["upper"];
    const std::string lives = LivesShown(player);
    EXPECT_FALSE(player.CanTap("ZoomOut"));

    player.Do("pinch", {{"at", {270, 300}}, {"from", 100}, {"to", 220}});
    EXPECT_EQ(LivesShown(player), lives);
    const Json button = player.RestingRect("ZoomOut");
    const Json from = Player::CentreOf(button);
    player.Do("drag", {{"from", from}, {"to", {from[0].get<int>() - 60, from[1].get<int>() + 60}}});
    // The drag began on the button. Had it counted as a tap, the boards would be back at their
    // start by now.
    EXPECT_NE(player.Do("spots")["spots"][0]["upper"], start);
    ASSERT_TRUE(player.CanTap("ZoomOut"));

    player.Tap("ZoomOut");
    // Gives the boards time to settle, because the next check wants exactly the starting position.
    player.Run(0.5);
    EXPECT_EQ(player.Do("spots")["spots"][0]["upper"], start);
    EXPECT_FALSE(player.CanTap("ZoomOut"));
    EXPECT_EQ(LivesShown(player), lives);
}

TEST(GameplayJourney, SettingsHoldTheClockAndABoughtSkinSurvivesARestart) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    StartLevel(player);
    player.Tap("Settings");
    const std::string clock = ClockOf(player);
    // The settings show the clock that they cover.
    EXPECT_EQ(TimesShown(player, clock), 2);
    player.Tap("Music");
    player.Tap("Themes");
    player.Tap("Wall_Theme_5");
    player.WaitFor("It will Unlocked at level 35");
    player.Tap("Wall_Theme_2/Buy");
    player.Tap("Close");
    player.Tap("Exit");
    player.Run(3);
    // The clock has stood still through the settings, the themes and the question about leaving;
    // it runs again only after Stay.
    EXPECT_EQ(ClockOf(player), clock);
    player.Tap("Stay");
    player.Run(2);
    EXPECT_LT(ClockOf(player), clock);

    player.KillAndRestart();
    EXPECT_EQ(player.Get("MusicVolume"), 0);
    EXPECT_EQ(player.Get("theme_popup_selected_wall"), 2);
    // The list holds the bought theme alone: tapping the locked Wall_Theme_5 added nothing.
    EXPECT_EQ(player.Get("theme_popup_purchased_list_wall"), "wall_dots");
    EXPECT_EQ(player.Coins(), before - 400);
}

TEST(GameplayJourney, ASkinForAnAdIsOwnedAndEquippedOnceTheAdPays) {
    Player player;
    player.StartAtHome();
    player.Set("CurrentLevelActiveNo", 12);
    StartLevel(player);
    player.Tap("Settings");
    player.Tap("Themes");
    player.Tap("Wall_Theme_3/WatchAd");
    player.WatchAd();
    player.Run(2);
    EXPECT_FALSE(player.CanTap("Wall_Theme_3/WatchAd"));
    EXPECT_EQ(player.Get("theme_popup_selected_wall"), 3);

    player.KillAndRestart();
    EXPECT_EQ(player.Get("theme_popup_selected_wall"), 3);
    EXPECT_EQ(player.Get("theme_popup_purchased_list_wall"), "wall_bricks");
    EXPECT_EQ(player.Get("theme_popup_purchased_wall_bricks"), 1);
}

TEST(GameplayJourney, AKillWhileTheCoinsFlyKeepsTheWholeWin) {
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    StartLevel(player);
    FindAll(player);
    player.Tap("Continue");
    // The kill comes straight after the tap, so progress, coins and streak must be stored before
    // the coins finish their flight.
    player.KillAndRestart();
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 12);
    EXPECT_EQ(player.Coins(), before + 20);
    EXPECT_EQ(player.Get("levelWinStreakCount"), 1);
}

TEST(GameplayJourney, TheClockWaitsWhileTheExtraTimeOfferIsOpen) {
    Player player;
    player.StartAtHome();
    LoseLevel(player);
    player.Tap("Play");
    player.WaitFor("Extra Time");
    player.Run(2);
    const std::string offered = ClockOf(player);
    player.Run(5);
    EXPECT_EQ(ClockOf(player), offered);
    // Declining the offer is what starts the clock.
    player.Tap("Close");
    player.Run(3);
    EXPECT_LT(ClockOf(player), offered);
}

TEST(GameplayJourney, AdsBuyTimeAtTheStartInTheLastSecondsAndAfterThem) {
    Player player;
    player.StartAtHome();
    LoseLevel(player);
    player.Tap("Play");
    player.WaitFor("Extra Time");
    player.Run(5);
    player.Tap("Free");
    player.WatchAd();
    EXPECT_GT(ClockOf(player), "10:40");

    // This takes 10:30 off the clock. A reading of 10:45, for example, would come down to 00:15,
    // close to the last seconds, where the ten more are offered.
    player.Run(630);
    player.Tap("+10 sec");
    player.WatchAd();
    EXPECT_GT(ClockOf(player), "00:10");

    player.WaitFor("Out of Time");
    player.Tap("Free");
    player.WatchAd();
    // An ad brings up to one minute here, where coins bring two. The lower bound leaves room for a
    // few seconds of play.
    EXPECT_GT(ClockOf(player), "00:55");
    EXPECT_LE(ClockOf(player), "01:00");
}

TEST(GameplayJourney, ARematchWithTheRivalIsNoLossButLeavingIsOne) {
    Player player;
    player.Set("CurrentWinStreak", 3);
    player.StartAtHome();
    StartLevel(player, "Computer Mode");
    Miss(player, 3);
    player.Tap("Retry");
    player.Run(3);
    // The first defeat is followed by a rematch, so the streak stands. Only closing the second one
    // ends it, and the two defeats count as a single try.
    EXPECT_EQ(player.Get("CurrentWinStreak"), 3);
    Miss(player, 3);
    player.WaitFor("Level Failed");
    player.Tap("Close");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentWinStreak"), 0);
    EXPECT_EQ(player.Get("TotalTryToCompleteLevel"), 1);
}

TEST(GameplayJourney, ABoughtFreezeHoldsTheClockAndTheBackKeyLeadsOutOfTheLevel) {
    Player player;
    player.StartAtHome();
    // With none in store, the first tap on the booster leads to the shop instead of freezing the
    // clock.
    player.Set("TimeFreezeBoosterStorage", 0);
    StartLevel(player);
    player.Tap("TimeFreeze");
    player.Tap("Buy Boosters");
    player.Tap("TimeFreeze");
    // The purchase adds three to an empty store, and the tap after it uses one, which leaves 2.
    EXPECT_EQ(player.Get("TimeFreezeBoosterStorage"), 2);
    const std::string clock = ClockOf(player);
    player.Run(25);
    EXPECT_EQ(ClockOf(player), clock);

    player.Back();
    player.Tap("Exit");
    player.Tap("Leave");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 11);
}

/// Fifty levels each, on the two boards in turn.
class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsWonByTappingItsDifferences) {
    Player player;
    player.StartAtHome();
    for (int level = GetParam(); level < GetParam() + 50; ++level) {
        SCOPED_TRACE(level);
        // Goes straight to the level, so one player can go through all fifty without passing the
        // home screen. The trace above names the level in any failure.
        player.Do("level", {{"level", level}});
        FindAll(player, level % 2 ? "upper" : "lower");
        player.WaitFor("Well Done!");
    }
}

// Each value starts a run of fifty, so the four cover 1 to 50, 51 to 100, 101 to 150 and 151 to
// 200 without gap or overlap.
INSTANTIATE_TEST_SUITE_P(From, EveryLevel, testing::Values(1, 51, 101, 151));

TEST(GameplayJourney, ThePlayButtonStopsAtTheLastLevel) {
    Player player;
    player.StartAtHome(200);
    // Elsewhere the button shows one more than the progress, but here 200 must not become 201.
    EXPECT_TRUE(player.Sees("Level 200"));
}

// Once won, the boards and the backdrop behind the popup are one picture: their nodes go, and so do most draw calls.
TEST(GameplayJourney, TheWonLevelIsFrozenIntoOnePictureBehindItsPopup) {
    Player player;
    player.StartAtHome(5);
    const int coins = player.Coins();
    StartLevel(player);
    // Takes a picture before reading the numbers, so that both readings are made in the same way
    // and can be compared.
    const auto drawn = [&] {
        player.Shot((player.DataDir() / "shot.png").string());
        return player.Do("stats");
    };
    const Json playing = drawn();
    FindAll(player);
    player.WaitFor("Continue");
    player.Run(1);
    const Json won = drawn();
    // The popup brings nodes of its own, and still the total has to fall by more than 100.
    EXPECT_LT(won["nodes"].get<int>(), playing["nodes"].get<int>() - 100);
    EXPECT_LT(won["draw_calls"].get<int>(), playing["draw_calls"].get<int>());

    player.Tap("Continue");
    player.WaitForScene("LevelScene");
    // Leaving the frozen picture must work as usual: the win counts, and the next level is
    // offered.
    EXPECT_TRUE(player.Sees("Level 7"));
    EXPECT_EQ(player.Coins(), coins + 20);
}

}  // namespace
}  // namespace dm
