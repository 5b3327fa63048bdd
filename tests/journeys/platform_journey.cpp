/*
 * Checks what surrounds the levels: language, switches, help, notifications, ratings, deletion of
 * data, shortcuts, the connection and the list of other games. The tests go through the menus by
 * the texts on them, let services fail on request, and read the outcome from the screen and the
 * stored values. Where the game needs other settings, a file is written into its data folder and
 * the game is restarted. The list of games comes from a small server inside the test.
 */
#include <fstream>

#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "support/loopback_server.hpp"

namespace dm {
namespace {

constexpr auto Level = "CurrentLevelActiveNo";

// `term` is the menu entry as the player reads it, so it changes with the language: "Ajustes" in
// Spanish.
void OpenSettings(Player& player, const std::string& term = "Settings") {
    player.Tap("TopBar/Menu");
    player.Tap(term);
}

void OpenSocial(Player& player, const std::string& button) {
    OpenSettings(player);
    player.Tap("Social");
    player.Tap(button);
}

void RestartAtHome(Player& player) {
    player.Restart();
    player.WaitForScene("LevelScene");
}

void Configure(Player& player, const Player::Json& settings) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the restart.
    std::ofstream(player.DataDir() / "settings.json") << settings;
    player.Restart();
}

TEST(PlatformJourney, TheLanguageOfTheFirstRunChangesTheScreenAndLasts) {
    Player player;
    player.Do("seed", {{"level", 1}});
    player.Set("isShowedLanguagePopup", 0);
    player.Tap("Español");
    player.Tap("OK");
    player.WaitFor("Inicio");

    RestartAtHome(player);
    OpenSettings(player, "Ajustes");
    player.Tap("Idioma");
    // OK without a choice must keep the language in use and not fall back on the first of the
    // list.
    player.Tap("OK");
    player.Run(1);
    EXPECT_EQ(player.Get("currntLangaugeId"), 2);

    player.Tap("Idioma");
    player.Tap("Column/3");
    player.Tap("OK");
    player.WaitFor("الإعدادات");
    EXPECT_EQ(player.Get("Language"), "ar");
}

TEST(PlatformJourney, TheSwitchesAreStoredAndTheHelpUnfoldsOneAnswer) {
    Player player;
    player.StartAtHome();
    OpenSettings(player);
    // Sound is tapped twice and so ends up on again, while the other three are off.
    for (const char* name : {"Music", "Sound", "Sound", "Hints", "Notifications"}) player.Tap(name);
    RestartAtHome(player);
    EXPECT_EQ(player.Get("MusicVolume"), 0);
    EXPECT_EQ(player.Get("SoundVolume"), 1);
    EXPECT_EQ(player.Get("HintSetting"), 0);
    EXPECT_EQ(player.Get("NotificationSetting"), 0);

    OpenSettings(player);
    player.Tap("Sync");
    player.WaitFor("Please log-In first!");
    player.Tap("Help");
    player.Tap("Boosters");
    player.Tap("What does a hint do?");
    player.WaitFor("It points to a difference");
    player.Tap("What does time freeze do?");
    player.WaitFor("It stops the clock");
    // Unfolding the second answer has folded the first.
    EXPECT_FALSE(player.Sees("It points to a difference"));
    // Back leaves the topic but not the help, so another topic can be picked directly.
    player.Back();
    player.Tap("Events");
    player.WaitFor("How do I join an event?");
    EXPECT_FALSE(player.Sees("What does the magic wand do?"));
}

TEST(PlatformJourney, AllowingNotificationsAfterAWinPaysOnce) {
    Player player;
    player.StartAtHome();
    player.Set("GetNotificationOpenKey", nullptr);
    WinLevel(player);
    const int before = player.Coins();
    player.Tap("Turn On");
    player.Tap("Allow");
    player.Tap("Tap to claim");
    // Coming back to the game with notifications allowed must not pay the 50 coins again.
    player.Do("background");
    player.Do("foreground");
    player.Run(3);
    EXPECT_EQ(player.Coins(), before + 50);
    EXPECT_EQ(player.Get("GetNotificationRewardKey"), 1);
}

TEST(PlatformJourney, ARatingLeadsToSupportOrToTheReviewAndThenToTheStore) {
    Player player;
    // Comes before StartAtHome because it restarts the game.
    Configure(player, {{"AndroidStoreLink", "https://store.test/dunmarrow"}});
    player.StartAtHome();
    player.Set("isAskedForReview", 0);
    const auto rate = [&](const char* stars) {
        player.Tap(stars);
        player.Tap("Submit");
    };

    OpenSocial(player, "Rate Us");
    // Three stars lead to support and leave the review unasked, so the stored value stays 0.
    rate("Star 3");
    player.WaitFor("not to your taste");
    EXPECT_EQ(player.Get("isAskedForReview"), 0);
    player.Tap("Close");

    player.Tap("Rate Us");
    // Four stars ask for the review and store that. The five stars further down then lead to the
    // store's page instead.
    rate("Star 4");
    player.WaitFor("Rate Dunmarrow");
    player.Tap("Close");
    player.Run(1);
    EXPECT_EQ(player.Get("isAskedForReview"), 1);

    player.Tap("Rate Us");
    rate("Star 5");
    player.WaitFor("https://store.test/dunmarrow");
}

TEST(PlatformJourney, AWinAsksForAReviewAndFallsBackOnThePanel) {
    Player player;
    player.StartAtHome();
    player.Set("isAskedForReview", 0);
    // With the platform's review failing, the game has to ask with its own panel.
    player.Fail("review");
    WinLevel(player);
    player.WaitFor("How do you like Dunmarrow?");
    EXPECT_EQ(player.Get("isLastAskedForReview"), 18);
}

TEST(PlatformJourney, ANewerVersionIsAnnounced) {
    Player player;
    Configure(player, {{"LatestAppVersion", "1.1.0"}});
    player.StartAtHome();
    player.WaitFor("Update Now");
}

TEST(PlatformJourney, DeletingDataClearsTheCloudAndTheDeviceOrKeepsBoth) {
    // A second device at level 1 signs in to the same account, which shows what the cloud still
    // gives to a newcomer.
    const auto levelInTheCloud = [] {
        Player witness;
        StartSignedIn(witness, 1, "anna");
        return witness.Get(Level);
    };
    Player anna;
    StartSignedIn(anna, 40, "anna");
    OpenSocial(anna, "Delete Data");
    // A failed deletion must leave the device as it was. The level is read some seconds after the
    // message, so a late clearing would show as well.
    const auto expectFailure = [&] {
        anna.Tap("Delete");
        anna.WaitFor("Data Delete Fail....!");
        anna.Run(4);
        EXPECT_EQ(anna.Get(Level), 40);
    };

    anna.Do("online", {{"on", false}});
    expectFailure();
    anna.Do("online", {{"on", true}});
    // Gives the game time to notice the connection before the next attempt, which is to fail for
    // another reason.
    anna.Run(5);
    anna.Fail("cloud.write");
    expectFailure();
    // Here the failure is asked for after one write, so the deletion breaks off part of the way
    // through.
    anna.Do("fail", {{"service", "cloud.write"}, {"after", 1}});
    expectFailure();
    anna.ExpectError("UserManager Update");
    // The failed attempts and the kill must not stand in the way of a new attempt, which now
    // succeeds.
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    OpenSocial(anna, "Delete Data");
    anna.Tap("Delete");
    anna.WaitFor("Data Delete Success....!");
    // The level is stored as text in the cloud record, hence the conversion.
    EXPECT_LE(std::stoi(anna.Do("record", {{"user", "1"}})["fields"]["ReachLevel"].get<std::string>()), 1);
    // The emptied device starts like a new one, straight in a level, at level 0 and without a
    // user.
    anna.WaitForScene("Gameplay");
    EXPECT_EQ(anna.Get(Level), 0);
    EXPECT_TRUE(anna.Get("UserUniqueIDForDataSave").is_null());

    // New progress after the deletion stays on the device: a restart keeps level 2, and the old
    // account is still at 1 for the witness.
    anna.Set(Level, 2);
    RestartAtHome(anna);
    EXPECT_EQ(anna.Get(Level), 2);
    EXPECT_EQ(levelInTheCloud(), 1);
}

TEST(PlatformJourney, APopupOpenedFromTheSettingsComesOverThemAndLeavesThemOpen) {
    Player player;
    player.StartAtHome();
    OpenSocial(player, "Event Calendar");
    player.Tap("Monthly");
    // Back closes the calendar alone. Rate Us is then tapped without opening the settings again,
    // so they must still be there.
    player.Back();
    player.Tap("Rate Us");
    player.WaitFor("Submit");
}

TEST(PlatformJourney, MoreGamesAreListedAfterAMissingAndAMalformedList) {
    // Atomic because the server answers on a thread of its own, and declared before the server so
    // that it outlives it.
    std::atomic<int> asked = 0;
    LoopbackServer server;
    server.Get("/list", [&](const httplib::Request&, httplib::Response& response) {
        const Player::Json game = {{"id", "1"}, {"package_name", "soup"}, {"app_name", "Soup Solitaire"},
            {"app_icon_url", server.Url("/missing")}, {"section_id", "1.Cards"}};
        // The first answer is a 404, the second is broken JSON, and from the third on the list
        // holds one game.
        const int turn = ++asked;
        if (turn == 1)
            response.status = 404;
        else
            response.set_content(turn == 2 ? "[{" : Player::Json::array({game}).dump(), "application/json");
    });
    Player player;
    Configure(player, {{"MoreAppsListUrl", server.Url("/list")}});
    player.StartAtHome();
    // A failed list is asked for again on a later opening of the page. Back closes the page of the
    // round before, and 20 openings are the limit.
    for (int opening = 0; opening < 20 && !player.Sees("Soup Solitaire"); ++opening) {
        if (opening > 0) player.Back();
        player.Tap("Games");
        player.Run(3);
    }
    player.WaitFor("Soup Solitaire");
    // Two failures and one success: the good list ends the loop, and no opening asks more than
    // needed.
    EXPECT_EQ(asked, 3);
}

TEST(PlatformJourney, MoreGamesListTheGamesOfThisDevicesStoreBySection) {
    for (const std::string platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        Player player({"--platform", platform});
        player.Do("seed");
        player.Open("more_games");
        player.Run(1);
        const Player::Json texts = player.Do("look")["texts"];
        // The height at which a text stands, or -1 if it is missing, which the comparisons below
        // then catch.
        const auto top = [&](const std::string& text) {
            for (const Player::Json& each : texts)
                if (each["text"] == text) return each["rect"][1].get<double>();
            return -1.0;
        };
        // The list gives the third section before the second.
        const double first = top("New from our kitchen"), second = top("Puzzles"), third = top("Cozy and calm");
        EXPECT_GT(first, 0);
        EXPECT_LT(first, second);
        EXPECT_LT(second, third);
        EXPECT_EQ(player.Sees("Pancake Tower"), platform == "android");
    }
}

TEST(PlatformJourney, AShortcutOpensTheShopAtHomeAndIsDroppedInALevel) {
    Player player;
    player.StartAtHome();
    // The shortcut arrives while the game is in the background, as it does when picked from the
    // device's home screen.
    const auto pick = [&](const char* id) {
        player.Do("background");
        player.Do("shortcut", {{"id", id}});
        player.Do("foreground");
    };
    pick("shop");
    player.WaitFor("$");
    pick("play");
    player.WaitForScene("Gameplay");
    // The same shortcut that opened the shop at home must now change nothing, neither the scene
    // nor what is on it.
    pick("shop");
    player.Run(3);
    EXPECT_EQ(player.Scene(), "Gameplay");
    EXPECT_FALSE(player.Sees("$"));
}

TEST(PlatformJourney, TheBannerGoesAndComesWithTheConnection) {
    Player player;
    player.StartAtHome(30);
    // Starts with the connection on, so that both losing it and regaining it are covered.
    for (const bool online : {true, false, true}) {
        player.Do("online", {{"on", online}});
        player.WaitUntil("the banner", [&] { return player.CanTap("Banner") == online; });
    }
}

TEST(PlatformJourney, ElevenTapsRevealTheTestToolsInTheEditorButNotToAPlayer) {
    for (const std::string platform : {"android", "editor"}) {
        Player player({"--platform", platform});
        player.StartAtHome();
        OpenSettings(player);
        player.Tap("Social");
        // The version is the last line of the tab, below its fold.
        player.Do("drag", {{"from", {270, 700}}, {"to", {270, 250}}});
        player.Run(1);
        player.Tap("Version");
        // With the tap above this makes ten, one short of the number that reveals the tools.
        for (int tap = 2; tap <= 10; ++tap) player.Tap("Version");
        EXPECT_FALSE(player.Sees("Ad inspector"));
        player.Tap("Version");
        // The eleventh tap is made on both platforms, but only the editor may show the tools.
        EXPECT_EQ(player.Sees("Ad inspector"), platform == "editor");
    }
}

}  // namespace
}  // namespace dm
