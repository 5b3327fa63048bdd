/*
 * Plays the solo events through the running game, tapping what is on the screen and checking both
 * the texts shown and the values saved. Each test builds its own Player, so no progress passes
 * from one test to another. The helpers come back after time away, scroll to an event's card, give
 * a level up, or bring the hat to the warning. Tests put a level or a saved value in place before
 * the step that reads it, and note the coins just before a payment. Killing the game in the middle
 * of a payment then shows whether it is made exactly once.
 */
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

// The basket entry is a whole record kept as JSON text; the other three are compared as plain
// numbers.
constexpr auto BasketKey = "SantaFortuneEventPlayerData", HatKey = "SantaHatRushStep";
constexpr auto MissionKey = "GranyMissionCurrentLevel", CookiesKey = "GranyMissionCurrentProgress";
// Passed whole, these are a Player's options; the tester journeys take only element 1, the time,
// and add their own flag.
const std::vector<std::string> Thursday{"--now", "2026-03-05T10:00:00Z"};

// The saved value is a string that is parsed a second time here, so a null entry must be checked
// through Get and not through this helper.
Json Baskets(Player& player) {
    return Json::parse(player.Get(BasketKey).get<std::string>());
}

/// Without the date of the last visit there is no welcome-back chest to come first.
void ComeBack(Player& player, double away = 0) {
    player.Restart(away);
    player.Set("WelcomeRewardCollectDate", nullptr);
    player.WaitForScene("LevelScene");
    player.Run(1);
}

void TapCard(Player& player, const std::string& card) {
    player.Tap("Events");
    player.Run(1);
    // The condition also does the scrolling: each check that finds the card out of reach turns the
    // wheel two notches before the next one.
    player.WaitUntil(card, [&] {
        if (player.CanTap(card)) return true;
        player.Do("wheel", {{"at", {270, 500}}, {"notches", -2}});
        return false;
    });
    player.Tap(card);
}

// Fits only a level that has something to lose, such as a picked-up item or a hat, because it
// waits for that warning before it taps Leave.
void LeaveLevel(Player& player) {
    player.Back();
    player.Tap("Exit");
    player.WaitFor("You also lose");
    player.Tap("Leave");
    player.WaitForScene("LevelScene");
}

TEST(BasketRushJourney, IsLockedBelowLevelFive) {
    Player player;
    player.Do("seed", {{"level", 4}});
    player.Set(BasketKey, nullptr);
    player.WaitForScene("LevelScene");
    player.Run(2);
    EXPECT_TRUE(player.Get(BasketKey).is_null());
    // This win reaches level 5 and starts the event, but does not count towards it: progress
    // begins at 0.
    WinLevel(player);
    player.WaitFor("The harvest has begun!");
    EXPECT_EQ(Baskets(player)["currentEventProgress"], 0);
}

TEST(BasketRushJourney, FindsOpenAChestOnceAndEveryWeekHasItsOwnEnd) {
    Player player;
    player.Do("seed", {{"level", 5}});
    // A record cut off in the middle must be taken as no record: the event offers Join and starts
    // at 0/20.
    player.Set(BasketKey, "{\"participationCount\":");
    player.Tap("Join");
    player.WaitFor("0/20");
    player.Run(1);
    player.Tap("Close");

    WinLevel(player);
    player.WaitFor("+10");
    // The item picked up in this level is lost on leaving, so progress stays at the 10 that the
    // win brought.
    StartLevel(player);
    player.TapRect(player.Do("spots")["spots"][0]["upper"]);
    player.WaitFor("x1");
    LeaveLevel(player);
    EXPECT_EQ(Baskets(player)["currentEventProgress"], 10);

    WinLevel(player);
    // Read after the win and before the chest pays, so the difference of 40 is the chest alone,
    // although the game is killed while it shows.
    const int coins = player.Coins();
    player.WaitFor("Take Your Reward!");
    player.KillAndRestart();
    player.Tap("Rovaza Zize");
    player.WaitFor("0/30");
    EXPECT_EQ(player.Coins(), coins + 40);

    // Each pass lasts 3 days and an hour, then 1 day, then 3 days, just over a week. The first
    // pass reports the one chest opened above, the second none, since nothing was won that week. A
    // day later the report must not return.
    for (const char* opened : {"1/5", "0/5"}) {
        ComeBack(player, 3 * Player::Day + Player::Hour);
        player.WaitFor("Chests opened");
        EXPECT_TRUE(player.Sees(opened));
        ComeBack(player, Player::Day);
        EXPECT_FALSE(player.Sees("Chests opened"));
        ComeBack(player, 3 * Player::Day);
        player.Tap("Join");
        EXPECT_EQ(Baskets(player)["currentEventProgress"], 0);
        EXPECT_FALSE(Baskets(player)["isEventEndInitialized"]);
    }

    player.Run(1);
    player.Tap("Close");
    // The new week's progress survives a tap on the button.
    WinLevel(player);
    player.Tap("Rovaza Zize");
    player.WaitFor("10/20");
    // One joining at the start and one in each of the two passes make 3.
    EXPECT_EQ(Baskets(player)["participationCount"], 3);
}

TEST(LevelEventProgressJourney, AHintRaisesABadgeOnTheDayThatCountsHints) {
    // No time is given, so the test relies on the default clock falling on the day that counts
    // hints.
    Player player;
    player.StartAtHome();
    StartLevel(player);
    player.Tap("Hint");
    player.WaitFor("x1");
}

TEST(BuilderMissionJourney, IsLockedAndCountsNothingBelowItsLevel) {
    // The same time as in the level 21 journeys, where the mission runs, so the level alone keeps
    // it locked here.
    Player player(Thursday);
    player.StartAtHome(6);
    WinLevel(player);
    EXPECT_EQ(player.Get(CookiesKey), 0);
    TapCard(player, "Vedade Vuriduz Card");
    player.WaitFor("will be unloked at Level-21");
}

TEST(BuilderMissionJourney, MissionsAndTheJackpotPayOnceAndANewWeekStartsOver) {
    Player player(Thursday);
    player.StartAtHome(21);
    const Json baskets = Baskets(player);
    // Both unreadable values must count as 0. The win then gives 10/10; had the leading -5 been
    // read as a number, it would give 5/10.
    player.Set(MissionKey, "damaged");
    player.Set(CookiesKey, "-5 cookies");
    ComeBack(player);
    WinLevel(player);
    player.Tap("Vedade Vuriduz");
    player.WaitFor("10/10");
    EXPECT_EQ(Baskets(player)["participationCount"], baskets["participationCount"]) << "Another event's record";
    int coins = player.Coins();
    player.Tap("Claim");
    player.KillAndRestart();
    player.Tap("Vedade Vuriduz");
    player.WaitFor("0/20");
    EXPECT_EQ(player.Coins(), coins + 25);
    EXPECT_TRUE(player.Sees("10/150"));

    // Mission 23 is the last, so claiming it goes back to 0. The 85 cookies show as 80/80, and the
    // one claim pays 100 for the mission and 200 for the jackpot.
    player.Set(MissionKey, 23);
    player.Set(CookiesKey, 85);
    ComeBack(player);
    player.Tap("Vedade Vuriduz");
    player.WaitFor("80/80");
    coins = player.Coins();
    player.Tap("Claim");
    player.KillAndRestart();
    EXPECT_EQ(player.Coins(), coins + 100 + 200);
    EXPECT_EQ(player.Get(MissionKey), 0);

    // Leftover progress makes the reset visible: without the 7, the check for 0 would pass even if
    // nothing were cleared.
    player.Set(CookiesKey, 7);
    ComeBack(player, 4 * Player::Day);
    EXPECT_EQ(player.Get(CookiesKey), 0);
    EXPECT_FALSE(player.CanTap("Vedade Vuriduz"));
}

TEST(BuilderMissionJourney, TheBonusJarPaysOnce) {
    Player player({"--now", Thursday[1], "--tester"});
    player.StartAtHome(21);
    const int wands = player.Get("MagicWandStorage");
    player.Tap("Vedade Vuriduz");
    player.Tap("Bonus Jar");
    player.Run(1);
    // Naming the reply in the loop's first part keeps it alive while its texts are read; looping
    // over a part of the temporary itself could leave a dangling reference.
    for (const Json look = player.Do("look"); const Json& text : look["texts"]) {
        if (text["text"] == "Amount") player.TapRect(text["rect"]);
    }
    // More than the jar holds: 160 must stop at 150/150 and still pay a single wand, even when the
    // jar is tapped again.
    player.Do("type", {{"text", "160"}});
    player.Tap("Add");
    player.Tap("Tap to claim");
    player.Tap("OK");
    player.Tap("Bonus Jar");
    player.Run(3);
    EXPECT_TRUE(player.Sees("150/150"));
    EXPECT_EQ(player.Get("MagicWandStorage"), wands + 1);
}

TEST(BuilderMissionJourney, TheTestersLastMissionKeepsWhatIsBanked) {
    Player player({"--now", Thursday[1], "--tester"});
    player.StartAtHome(21);
    player.Set(CookiesKey, 30);
    player.Tap("Vedade Vuriduz");
    // Jumps to mission 23, whose goal is 80, and must leave the 30 cookies as they are.
    player.Tap("Last");
    player.WaitFor("30/80");
    EXPECT_EQ(player.Get(CookiesKey), 30);
    EXPECT_EQ(player.Get(MissionKey), 23);
}

TEST(BoosterRushJourney, WinsRaiseTheHatToThreeAndLeavingOrLosingTakesIt) {
    Player player;
    player.Do("seed", {{"level", 15}});
    player.Set(HatKey, "damaged");
    player.WaitForScene("LevelScene");
    EXPECT_FALSE(player.CanTap("Booster Rush Button"));

    for (int step = 1; step <= 3; ++step) {
        WinLevel(player);
        // Tapped too early on purpose: the dialog must stay until the step has been shown, and
        // only the tap after the wait closes it.
        player.Tap("Continue");
        EXPECT_TRUE(player.Sees("finer hat")) << "It closed while the step was being shown";
        player.Run(4);
        player.Tap("Continue");
        EXPECT_EQ(player.Get(HatKey), step);
        // The restart makes the next win build on the saved step and not on one still in memory.
        ComeBack(player);
    }
    // A fourth win has no step left to give, so no dialog opens and the hat stays at 3.
    WinLevel(player);
    player.Run(3);
    EXPECT_FALSE(player.Sees("finer hat"));
    EXPECT_EQ(player.Get(HatKey), 3);

    StartLevel(player);
    LeaveLevel(player);
    EXPECT_EQ(player.Get(HatKey), 0);
    // Leaving has already brought the hat to 0, so it is raised again to let the loss show its own
    // effect.
    player.Set(HatKey, 2);
    LoseLevel(player);
    EXPECT_EQ(player.Get(HatKey), 0);
}

/// Out of lives with the hat at 2, on the dialog that gives the level up.
void GiveUpWithTheHat(Player& player) {
    player.Do("seed", {{"level", 30}});
    player.Set(HatKey, 2);
    player.WaitForScene("LevelScene");
    StartLevel(player);
    Miss(player, 3);
    player.WaitFor("Out of Lives");
    player.Tap("Close");
    player.WaitFor("You also lose");
    EXPECT_TRUE(player.Sees("x2"));
    EXPECT_TRUE(player.CanTap("Play On"));
}

TEST(BoosterRushJourney, GivingUpOffersToKeepTheHatForAnAd) {
    Player player;
    GiveUpWithTheHat(player);
    player.Tap("Free");
    player.WatchAd();
    EXPECT_FALSE(player.Sees("You also lose"));
    // The ad let the level go on with fresh lives. Running out again and giving up this time does
    // take the hat.
    Miss(player, 3);
    player.WaitFor("Out of Lives");
    player.Tap("Close");
    player.Tap("Give Up");
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get(HatKey), 0);
}

TEST(BoosterRushJourney, AnAdLeftEarlyKeepsTheWarningAndTwoTapsOnPlayOnChargeOnce) {
    Player player;
    GiveUpWithTheHat(player);
    player.Tap("Free");
    player.WaitUntil("the ad", [&] { return player.SeesAd(); });
    player.Tap("Ad/Close");
    player.Run(2);
    EXPECT_TRUE(player.Sees("You also lose"));

    const int coins = player.Coins();
    // The place is noted once because the second tap must land there even if the first has already
    // begun to close the dialog. Both together cost 250, not 500.
    const Json playOn = player.RestingRect("Play On");
    player.TapRect(playOn);
    player.TapRect(playOn);
    player.Run(1);
    EXPECT_EQ(player.Coins(), coins - 250);
    EXPECT_FALSE(player.Sees("You also lose"));
    EXPECT_TRUE(player.CanTap("Hint")) << "The level goes on";
    EXPECT_EQ(player.Get(HatKey), 2);
}

TEST(BoosterRushJourney, WithNoAdToShowGivingUpOffersOnlyCoins) {
    Player player;
    // Set before the level is played, so that no ad is ready when the warning opens.
    player.Fail("ad.load", 100);
    GiveUpWithTheHat(player);
    EXPECT_FALSE(player.CanTap("Free"));
    const int coins = player.Coins();
    player.Tap("Play On");
    player.Run(1);
    EXPECT_FALSE(player.Sees("You also lose"));
    EXPECT_EQ(player.Coins(), coins - 250);
    EXPECT_EQ(player.Get(HatKey), 2);
}

}  // namespace
}  // namespace dm
