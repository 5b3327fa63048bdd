/*
 * Drives simulated devices through sign-ins and restarts, then reads their stored keys to see
 * whose progress, id and day they hold. Two tests first save forty levels as anna and end by
 * signing in on one more device, which can show those values only if the cloud still has them. The
 * id "1" expected there rests on anna being the first account in that test's cloud.
 */
#include "journeys/sign_in.hpp"

#include <list>
#include <set>

namespace dm {
namespace {

constexpr auto Id = "UserUniqueIDForDataSave", Level = "CurrentLevelActiveNo";

// The player is destroyed on return, so whatever a later device shows of this save has come
// through the cloud.
void SaveLevelFortyAsAnna() {
    Player anna;
    StartSignedIn(anna, 40, "anna");
    anna.Set("SloganKey", "5");
}

// The witness starts at level 1 and signs in as "Anna": level 40 shows that the account's progress
// won over its own, and id "1" that the capital letter opened no second account.
void ExpectAnnasSaveIsWhole() {
    Player witness;
    StartSignedIn(witness, 1, "Anna");
    EXPECT_EQ(witness.Get(Id), "1");
    EXPECT_EQ(witness.Get(Level), 40);
    EXPECT_EQ(witness.Get("SloganKey"), "5");
}

TEST(AccountJourney, ProgressFollowsTheAccountAndAnotherAccountStartsFresh) {
    SaveLevelFortyAsAnna();
    Player second;
    StartSignedIn(second, 3, "anna");
    EXPECT_EQ(second.Get(Id), "1");
    EXPECT_EQ(second.Get(Level), 40);

    // The steps of `SignIn` are spelled out because a fresh account lands in Gameplay, while
    // `SignIn` waits for LevelScene.
    second.Set("IsLoggedIn", 0);
    BeginSignIn(second, "bert");
    second.Tap("Continue");
    second.WaitFor("Signed In!");
    second.Tap("OK");
    second.WaitForScene("Gameplay");
    EXPECT_EQ(second.Get(Id), "2");
    EXPECT_EQ(second.Get(Level), 0);
    second.Restart();
    ExpectAnnasSaveIsWhole();
}

// The game starts again on the account's progress, and its loading screen covers the home page until the hand-over.
TEST(AccountJourney, TheStartAgainAfterSigningInHidesTheHomePageAndKeepsTapsOffIt) {
    Player anna;
    anna.StartAtHome(12);
    BeginSignIn(anna, "anna");
    anna.Tap("Continue");
    anna.WaitFor("Signed In!");
    anna.Tap("OK");
    anna.WaitUntil("the loading screen", [&] { return anna.Scene() == "SecondScene"; });
    int covered = 0;
    for (; anna.Do("look")["loading"]; anna.Run(0.05)) {
        // Looks are 0.05 seconds apart, so this gives up after about ten seconds, and the count
        // above 10 expected below means over half a second of cover.
        ASSERT_LT(++covered, 200) << anna.Describe();
        EXPECT_FALSE(anna.CanTap("TopBar/Profile")) << "at look " << covered << "\n" << anna.Describe();
    }
    EXPECT_GT(covered, 10);
    anna.WaitForScene("LevelScene");
    EXPECT_TRUE(anna.CanTap("TopBar/Profile"));
}

TEST(AccountJourney, ACancelledOrFailedProviderStoresNothing) {
    Player player({"--platform", "ios"});
    player.StartAtHome();
    BeginSignIn(player, "anna");
    player.Tap("Cancel");
    player.WaitFor("Log In Failed!");

    // Both attempts end in the same words, so a message left from the cancel would satisfy the
    // second wait too early.
    player.Run(5);
    player.Fail("sign_in");
    player.Tap("Sign In with Apple ID");
    player.WaitFor("Apple account");
    player.Do("type", {{"text", "anna"}});
    player.Tap("Continue");
    player.WaitFor("Log In Failed!");
    EXPECT_NE(player.Get("IsLoggedIn"), 1);
    EXPECT_EQ(player.Get(Id), nullptr);
}

class CloudOutage : public testing::TestWithParam<const char*> {};

TEST_P(CloudOutage, AtAnyStepOfASignInLosesNothingAndShowsNoSuccess) {
    SaveLevelFortyAsAnna();
    // The outage starts one call later on each run: run 0 fails from the first call, run 1 from
    // the second. The first run without a failure has outlasted the sign-in's calls and ends the
    // loop.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        Player player;
        player.StartAtHome(3);
        BeginSignIn(player, "anna");
        player.Do("fail", {{"service", GetParam()}, {"after", step}, {"times", 1000}});
        player.Tap("Continue");
        player.WaitUntil("an outcome", [&] { return player.Sees("Failed!") || player.Sees("Sync Success!!"); });
        const bool succeeded = !player.Sees("Failed!"), idFailed = player.Sees("Log In Failed!");
        player.Fail(GetParam(), 0);
        player.Run(1);
        player.ForgiveErrors();
        if (succeeded) {
            // Runs 0 and 1 must have failed, or the loop would have tested next to nothing.
            EXPECT_GE(step, 2);
            EXPECT_EQ(player.Get(Level), 40);
            break;
        }
        EXPECT_FALSE(player.Sees("Signed In!"));
        EXPECT_EQ(player.Get("IsLoggedIn"), idFailed ? 0 : 1);
        EXPECT_EQ(player.Get(Id), idFailed ? Player::Json() : Player::Json("1"));
        EXPECT_GE(player.Get(Level), 3);

        // Neither this quit nor the next run's may put level 3 over the cloud's 40.
        player.Restart();
        player.WaitForScene("LevelScene");
    }
    ExpectAnnasSaveIsWhole();
}

INSTANTIATE_TEST_SUITE_P(AccountJourney, CloudOutage, testing::Values("cloud.read", "cloud.write"));

TEST(AccountJourney, EightDevicesAtOnceGetEightIds) {
    std::list<Player> players(8);
    int number = 0;
    for (Player& player : players) {
        player.StartAtHome();
        BeginSignIn(player, "player" + std::to_string(++number));
    }
    for (Player& player : players) player.Tap("Continue");
    // One second is dealt out frame by frame in turn, so that the eight sign-ins overlap; waiting
    // for one player first would let it finish alone.
    for (int frame = 0; frame < 60; ++frame) {
        for (Player& player : players) player.Run(1 / 60.0);
    }
    std::set<std::string> ids;
    for (Player& player : players) {
        player.WaitFor("Signed In!");
        ids.insert(player.Get(Id).get<std::string>());
    }
    EXPECT_EQ(ids.size(), players.size());
}

TEST(ClockJourney, TheDevicesDateDoesNotMoveTheGameClockEvenAcrossAnOfflineRestart) {
    Player player;
    player.StartAtHome();
    player.Do("skip", {{"seconds", 3 * Player::Day}, {"device_only", true}});
    player.Restart();
    player.Do("online", {{"on", false}});
    player.Do("skip", {{"seconds", 3 * Player::Day}, {"device_only", true}});
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("Day"), 1);

    // This time a day passes for the game as well, and it counts to 2 although the device is
    // offline.
    player.Restart(Player::Day);
    player.Do("online", {{"on", false}});
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Get("Day"), 2);
}

}  // namespace
}  // namespace dm
