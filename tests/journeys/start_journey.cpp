#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

class StartJourney : public testing::TestWithParam<bool> {};

TEST_P(StartJourney, ANewPlayerWinsTheFirstLevelAndComesBackToTheHomeScene) {
    const Player::Json connection = {{"on", GetParam()}};
    Player player;
    player.Do("online", connection);
    player.WaitForScene("Gameplay");
    const Player::Json fresh = {{"CurrentLevelActiveNo", 0}, {"CoinsStorage", 100}, {"HintBoosterStorage", 1},
        {"Earn_Coin", 100}, {"MusicVolume", 1.0}, {"ContinuousPlayKey", -1},
        {"LastFreeSpinTimeKey", "01/01/0001 00:00:00"}};
    for (const auto& [key, value] : fresh.items()) EXPECT_EQ(player.Get(key), value) << key;

    player.Tap("Skip");
    FindAll(player);
    player.Tap("Continue");
    player.Run(5);
    const int coins = player.Coins();
    EXPECT_GT(coins, 100);

    player.Restart();
    player.Do("online", connection);
    player.WaitForScene("LevelScene");
    EXPECT_TRUE(player.Sees("Level 2"));
    EXPECT_EQ(player.Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, StartJourney, testing::Bool());

// The app-open ad of the start comes once the ad network is up, a few seconds after the consent; the first level does
// not wait for it, and it shows over the level when it comes within its time.
TEST(FirstStartAdJourney, ANewPlayersFirstLevelComesBeforeTheAppOpenAdThatShowsOverIt) {
    Player player;
    player.brushesAdsAside = false;
    player.Tap("Accept");
    player.WaitForScene("Gameplay");
    EXPECT_FALSE(player.SeesAd());
    player.WaitUntil("the app-open ad", [&] { return player.SeesAd(); }, 10);
    player.Tap("Ad/Close");
    player.Run(8);
    EXPECT_FALSE(player.SeesAd());
    const Player::Json look = player.Do("look");
    EXPECT_EQ(look["scene"], "Gameplay");
    EXPECT_FALSE(look["loading"]);
    EXPECT_TRUE(player.Sees("Level 1"));
}

// The home page comes in under the loading screen a second before the hand-over; only the start's picture covers it.
TEST(StartPictureJourney, KeepsTapsOffTheHomePageUntilTheLoadingScreenHandsOver) {
    Player player;
    player.Do("seed", {{"level", 11}});
    int framesUnder = 0;
    for (Player::Json look = player.Do("look", {{"only", "reachable"}});
        look["loading"] || look["scene"] != "LevelScene"; look = player.Do("look", {{"only", "reachable"}})) {
        const Player::Json buttons = look["buttons"];
        for (const auto& button : buttons) {
            const std::string path = button["path"];
            if (path == "Device/Ad/Close" || path == "Device/Sheet/Card/Choices/Accept") player.TapRect(button["rect"]);
            if (look["scene"] == "LevelScene") EXPECT_TRUE(path.starts_with("Device/")) << path;
        }
        framesUnder += look["scene"] == "LevelScene";
        ASSERT_LT(framesUnder, 600) << player.Describe();
        player.Run(1 / 60.0);
    }
    EXPECT_GT(framesUnder, 30);
    EXPECT_TRUE(player.CanTap("Level 12"));
}

// The play button shows the share of the known players who have passed its level once they are known, which is after
// the home page of a returning player's start is built: here, once the community page has loaded her team.
TEST(StartShareJourney, AReturningPlayersPlayButtonShowsTheShareOfThePlayersWhoPassedItsLevel) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, 20);
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Tap("Community");
    anna.WaitFor("Online");
    anna.Tap("Home");
    anna.WaitFor("0%");
}

// The first player on the cloud knows only herself once the community page has loaded the players, so her play button
// shows no share until the next one comes in.
TEST(StartShareJourney, TheFirstPlayersPlayButtonShowsTheShareOnceAnotherPlayerComesIn) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 20, "anna\tsecret");
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    anna.Run(1);
    anna.Tap("Home");
    anna.WaitFor("Level 21");
    anna.Run(2);
    EXPECT_FALSE(anna.Sees("0%"));
    StartSignedIn(bert, 20, "bert\tsecret");
    bert.Run(3);
    anna.WaitFor("0%");
}

}  // namespace
}  // namespace dm
