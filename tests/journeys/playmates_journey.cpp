#include <cmath>
#include <fstream>

#include <gmock/gmock.h>

#include "journeys/chat_lines.hpp"
#include "journeys/play.hpp"
#include "journeys/playmates.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"
#include "support/drop_relay.hpp"

namespace dm {
namespace {

using Json = Player::Json;
using testing::HasSubstr;

/// What the player's game has logged so far.
std::string Log(const Player& player) {
    std::ifstream file(player.DataDir() / "driver.log");
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The count that a badge on the button shows; empty without one.
std::string BadgeOn(Player& player, const std::string& button) {
    const Json look = player.Do("look");
    for (const Json& each : look["buttons"]) {
        if (!each["path"].get<std::string>().ends_with("/" + button)) continue;
        const Json& area = each["rect"];
        for (const Json& text : look["texts"]) {
            const Json centre = Player::CentreOf(text["rect"]);
            const double x = centre[0], y = centre[1];
            if (x > area[0] && x < area[0].get<double>() + area[2].get<double>() && y > area[1] &&
                y < area[1].get<double>() + area[3].get<double>() &&
                text["text"].get<std::string>().find_first_not_of("0123456789") == std::string::npos)
                return text["text"];
        }
    }
    return "";
}

TEST(PlaymatesJourney, TwoPlayersBefriendByIdChatHelpWithLivesAndInviteToATeam) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 19, "anna\tsecret");
    StartSignedIn(bert, 20, "bert\tsecret");
    // Bert has looked at his playmates once, which puts his record in the cloud.
    OpenPlaymates(bert);
    bert.WaitFor("No playmates yet. Add some and play together!");
    bert.Tap("Close");

    // Anna finds Bert by his id, which the cloud answers.
    OpenPlaymates(anna);
    anna.WaitFor("No playmates yet. Add some and play together!");
    anna.Tap("AddMates");
    anna.WaitFor("Find Playmates");
    const std::string bertId = bert.Get("UserUniqueIDForDataSave");
    AskToPlay(anna, bertId, "bert");

    // Bert's badge counts it, and its notification pops up on his home page.
    bert.WaitFor("Friend Request");
    bert.WaitUntil("the badge", [&] { return BadgeOn(bert, "Profile") == "1"; });
    bert.Tap("AcceptRequest");
    bert.WaitFor("Friend Request Accepted!");
    bert.WaitUntil("the badge to go", [&] { return BadgeOn(bert, "Profile").empty(); });

    // Anna's list has him now; two messages wait unread on his side.
    anna.Back();
    anna.WaitFor("Playmates");
    anna.WaitFor("bert");
    anna.Tap("Chat");
    anna.WaitFor("No messages yet. Say hello!");
    EXPECT_THAT(Log(anna), HasSubstr("Screen/Popup Opened: Detector_Playmate Chat\n")) << "the screen it reports";
    Say(anna, "hi");
    Say(anna, "there");
    OpenPlaymates(bert);
    bert.WaitFor("anna");
    bert.WaitUntil("two unread", [&] { return BadgeOn(bert, "Chat") == "2"; });

    // She asks him for a life, which he gives: ten coins for her, once, across a restart.
    const int coins = anna.Coins();
    anna.Tap("AskLives");
    anna.WaitFor("I need a life!");
    bert.Tap("Chat");
    bert.WaitFor("I need a life!");
    EXPECT_TRUE(BadgeOn(bert, "Chat").empty());
    bert.Tap("Help");
    // The row tells of the help at once, until a full request leaves the chat.
    WaitForHelpStored(bert);
    bert.Run(2);
    anna.WaitUntil("the life's coins", [&] { return anna.Coins() == coins + 10; });
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 10);
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 10);

    // She founds a team and invites him from it.
    anna.Tap("Community");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.Tap("MyTeamTab");
    anna.Tap("AddTeammate");
    anna.Tap("InvitePlaymates");
    anna.WaitFor("Invite Playmates");
    anna.WaitFor("bert");
    anna.Tap("InvitePlaymate");
    anna.WaitFor("Friend Invited");
    EXPECT_TRUE(anna.CanTap("Invited"));
    bert.WaitFor("Owls");

    // From his profile she unfriends him: the friendship goes, and with it his open chat.
    const std::string friendship = FriendshipOf(anna);
    ASSERT_FALSE(friendship.empty());
    anna.Tap("Close");
    anna.Tap("Home");
    OpenPlaymates(anna);
    anna.WaitFor("bert");
    anna.Tap("Avatar");
    anna.Tap("Unfriend");
    anna.WaitFor("Do you want to Remove this Friend?");
    anna.Tap("Yes");
    anna.WaitFor("No playmates yet. Add some and play together!");
    bert.WaitUntil("his chat to close", [&] { return !bert.Sees("I need a life!"); });
    bert.WaitFor("No playmates yet. Add some and play together!");
    anna.WaitUntil("the friendship's record to go", [&] {
        return !anna.Do("document", {{"path", "UserGameFriendshipDataBase/" + friendship}})["exists"].get<bool>();
    });
}

// As in the team's chat: a reader more than a screen up keeps her place as her playmate talks; her own line takes her
// down; one less than a screen up is taken down to her playmate's next line.
TEST(PlaymatesJourney, AReaderWhoScrolledUpKeepsHerPlaceAsHerPlaymateTalksUntilSheSends) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 19, "anna\tsecret");
    StartSignedIn(bert, 20, "bert\tsecret");
    Befriend(anna, bert, "bert");
    anna.Tap("Chat");
    anna.WaitFor("No messages yet. Say hello!");
    OpenPlaymates(bert);
    bert.WaitFor("anna");
    bert.Tap("Chat");
    // Each says a few: the server takes only so many lines a moment from one player.
    for (int line = 1; line <= 12; ++line) Say(line % 2 ? bert : anna, Line(line));
    anna.WaitFor(Line(12));
    anna.Run(2);
    const std::set<int> atEnd = NumbersShown(anna);
    const std::map<std::string, double> widths = LineWidths(anna);

    ASSERT_NO_FATAL_FAILURE(ScrollFarUp(anna, atEnd));
    const std::map<std::string, double> read = LinesShown(anna);

    Say(bert, Line(13));
    anna.Run(3);
    EXPECT_EQ(LinesShown(anna), read) << anna.Describe();

    // Back down, the lines come into view as wide as they were drawn there.
    WheelChatAtFullWidth(anna, -60, widths);
    Say(anna, Line(14));
    EXPECT_TRUE(NumbersShown(anna).contains(13)) << anna.Describe();

    ASSERT_NO_FATAL_FAILURE(ScrollANotchUp(anna));
    Say(bert, Line(15));
    WaitForLineShown(anna, 15);
}

/// Anna and Bert, playmates at level 19, and Anna in their private chat.
void InTheirChat(Player& anna, Player& bert) {
    StartSignedIn(anna, 19, "anna\tsecret");
    StartSignedIn(bert, 19, "bert\tsecret");
    Befriend(anna, bert, "bert");
    anna.Tap("Chat");
    anna.WaitFor("No messages yet. Say hello!");
}

TEST(PlaymatesJourney, AnOpenPrivateChatIsTitledWithThePlaymatesNewName) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    InTheirChat(anna, bert);

    bert.Tap("TopBar/Profile");
    bert.Tap("EditPhoto");
    bert.WaitFor("Edit Profile");
    bert.Tap("ProfileName");
    bert.Do("erase", {{"times", 12}});
    bert.Do("type", {{"text", "Bertie"}});
    bert.Tap("SaveProfile");
    bert.WaitFor("Your Profile has been Updated!");
    // His row of the playmates under the chat, and the chat's title.
    anna.WaitUntil("his new name on both", [&] {
        int renamed = 0, old = 0;
        const Json look = anna.Do("look");
        for (const auto& text : look["texts"]) {
            renamed += text["text"] == "Bertie";
            old += text["text"] == "bert";
        }
        return renamed == 2 && old == 0;
    });
}

TEST(PlaymatesJourney, AFoundPlayersLineShowsTheLevelHeWinsWhileTheFinderShows) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 19, "anna\tsecret");
    StartSignedIn(bert, 19, "bert\tsecret");
    OpenPlaymates(bert);
    bert.Tap("Close");
    OpenPlaymates(anna);
    anna.Tap("AddMates");
    anna.WaitFor("Find Playmates");
    const std::string bertId = bert.Get("UserUniqueIDForDataSave");
    anna.WaitUntil("his record", [&] { return !anna.Do("record", {{"user", bertId}})["fields"].empty(); });
    anna.TypeInto("PlaymateSearchField", bertId);
    anna.Tap("Search");
    anna.WaitFor("bert");
    const auto shows = [&](const std::string& level) {
        const Json look = anna.Do("look");
        return std::ranges::any_of(look["texts"], [&](const Json& text) { return text["text"] == level; });
    };
    EXPECT_TRUE(shows("19")) << anna.Describe();

    WinLevel(bert);
    anna.WaitUntil("his new level in his line", [&] { return shows("20"); });
    EXPECT_TRUE(anna.Sees("bert"));
}

TEST(PlaymatesJourney, ALifeGivenWhileTheAskerIsAwayIsPaidAtHerNextStartOnTheHomePage) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    InTheirChat(anna, bert);
    anna.Tap("AskLives");
    anna.WaitFor("I need a life!");
    anna.Run(2);
    const int coins = anna.Coins();

    // Her game runs no frame while he helps, and then starts again, on the home page.
    OpenPlaymates(bert);
    bert.WaitFor("anna");
    bert.Tap("Chat");
    bert.Tap("Help");
    // The row tells of the help at once, until a full request leaves the chat.
    WaitForHelpStored(bert);
    bert.Run(2);
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.WaitUntil("the life's coins", [&] { return anna.Coins() == coins + 10; }, 15);
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 10);
}

/// Anna, signed in on two games, each on her chat with Bert, asks him for a life, and he opens her request: gives her
/// coins on both games before his help.
int AskedOnTwoGames(Player& anna, Player& second, Player& bert) {
    StartSignedIn(anna, 19, "anna\tsecret");
    StartSignedIn(bert, 19, "bert\tsecret");
    Befriend(anna, bert, "bert");
    StartSignedIn(second, 19, "anna\tsecret");
    OpenPlaymates(second);
    second.WaitFor("bert");
    // A tap while the list takes in what the start has heard may fall between its rows.
    for (Player* game : {&second, &anna}) {
        game->WaitUntil("the chat", [&] {
            if (game->CanTap("AskLives")) return true;
            if (game->CanTap("Chat")) game->Tap("Chat");
            game->Run(0.5);
            return false;
        });
    }
    anna.Tap("AskLives");
    anna.WaitFor("I need a life!");
    second.WaitFor("I need a life!");
    anna.Run(2);
    const int coins = CoinsOnBoth(anna, second);

    OpenPlaymates(bert);
    bert.WaitFor("anna");
    bert.Tap("Chat");
    bert.WaitFor("I need a life!");
    return coins;
}

/// Anna plays on two games at once, signed in as herself on both, each on her chat with Bert. She asks him for a life,
/// and he gives it: both of her games hear his help, which pays her once in all, and not again after a restart of each.
TEST(PlaymatesJourney, AHelpHeardOnTwoGamesOfOnePlayerPaysOnce) {
    CloudServer server;
    Player anna(server.GameOptions()), second(server.GameOptions()), bert(server.GameOptions());
    const int coins = AskedOnTwoGames(anna, second, bert);
    bert.Tap("Help");
    // The row tells of the help at once, until a full request leaves the chat.
    WaitForHelpStored(bert);
    ExpectPaidOnceOnBoth(anna, second, bert, coins, 10);

    for (Player* game : {&anna, &second}) {
        game->Restart();
        game->WaitForScene("LevelScene");
        game->Run(3);
    }
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 10) << "after a restart of each";
}

/// The same, where her second game hears nothing of his help until its connection drops and comes back, and then drops
/// again as it claims the help: heard afresh each time, the help pays her once in all.
TEST(PlaymatesJourney, AHelpHeardAgainAfterDropsOnTheAskersSecondGamePaysOnce) {
    CloudServer server;
    DropRelay relay(static_cast<uint16_t>(server.Port()));
    std::vector<std::string> throughRelay = server.GameOptions();
    throughRelay[1] = relay.Address();
    Player anna(server.GameOptions()), second(throughRelay), bert(server.GameOptions());
    const int coins = AskedOnTwoGames(anna, second, bert);
    relay.Stall(true);
    bert.Tap("Help");
    WaitForHelpStored(bert);
    relay.Drop();
    relay.Stall(false);
    second.Run(1);
    relay.Drop();
    for (int round = 0; round < 3; ++round) second.Run(1);
    ExpectPaidOnceOnBoth(anna, second, bert, coins, 10);
    second.ForgiveErrors("connection");

    for (Player* game : {&anna, &second}) {
        game->Restart();
        game->WaitForScene("LevelScene");
        game->Run(3);
    }
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 10) << "after a restart of each";
}

/// The reachable button whose path holds `part` and ends in `name`; null without one.
Json ButtonWithin(Player& player, const std::string& part, const std::string& name) {
    const Json look = player.Do("look");
    for (const Json& button : look["buttons"]) {
        const std::string path = button["path"];
        if (button["reachable"] && path.find(part) != std::string::npos && path.ends_with("/" + name))
            return button["rect"];
    }
    return nullptr;
}

/// The chat button on the team tab's line of the player called `name`.
Json TeammateChat(Player& player, const std::string& name) {
    const Json look = player.Do("look");
    double top = -1000;
    for (const Json& text : look["texts"])
        if (text["text"] == name) top = text["rect"][1];
    for (const Json& button : look["buttons"]) {
        const std::string path = button["path"];
        if (button["reachable"] && path.ends_with("Teammate/Chat") &&
            std::abs(button["rect"][1].get<double>() - top) < 60)
            return button["rect"];
    }
    return nullptr;
}

TEST(PlaymatesJourney, AFriendComesOntoTheAreaHeCompletesWhileTheAreasShowAndATapOnHimOpensHisProfile) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 19, "anna\tsecret");
    // The last of the first area's 25 levels is his next.
    StartSignedIn(bert, 24, "bert\tsecret");
    const std::string bertId = bert.Get("UserUniqueIDForDataSave");
    Befriend(anna, bert, "bert");
    anna.Tap("Close");

    anna.Tap("Area");
    anna.Tap("Areas");
    anna.WaitFor("Morning Kitchen");
    anna.Run(2);
    ASSERT_TRUE(ButtonWithin(anna, "Morning Kitchen", "Avatar").is_null()) << "he has not completed it yet";
    WinLevel(bert);
    anna.WaitUntil(
        "Bert on the first area", [&] { return !ButtonWithin(anna, "Morning Kitchen", "Avatar").is_null(); });
    EXPECT_TRUE(ButtonWithin(anna, "Baker's Row", "Avatar").is_null()) << "he has not completed the second area";
    // Once the list has slid in.
    anna.Run(1);
    anna.TapRect(ButtonWithin(anna, "Morning Kitchen", "Avatar"));
    anna.WaitFor("User ID:" + bertId);
    EXPECT_TRUE(anna.Sees("bert"));
}

TEST(PlaymatesJourney, TheTeamTabAsksATeammateWhoIsNoPlaymateForAFriendshipAndTheFinderSuggestsPlayers) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, 20);
    anna.Tap("Home");
    OpenPlaymates(anna);
    anna.Tap("Team");
    anna.WaitUntil(
        "both lines", [&] { return !TeammateChat(anna, "bert").is_null() && !TeammateChat(anna, "anna").is_null(); });

    // Her own line only says whose it is; Bert's asks him to be her playmate, which he has yet to answer.
    anna.TapRect(TeammateChat(anna, "anna"));
    anna.WaitFor("This is You!");
    anna.TapRect(TeammateChat(anna, "bert"));
    anna.WaitFor("Request sent");
    // His notice of it stands over a shade: a tap beside it leaves the request to his playmates' list. A tap while the
    // team page's loader covers everything goes nowhere, and he taps again.
    bert.WaitFor("Friend Request");
    bert.WaitUntil("the notice to go", [&] {
        bert.Do("tap", {{"at", {10, 10}}});
        bert.Run(0.3);
        return !bert.Sees("Friend Request");
    });
    bert.Tap("Home");
    bert.WaitUntil("the badge", [&] { return BadgeOn(bert, "Profile") == "1"; });
    anna.Run(2);
    anna.TapRect(TeammateChat(anna, "bert"));
    anna.WaitFor("Request already Send!Please wait for response!");

    anna.Tap("Add");
    anna.WaitFor("Name or ID");
    anna.Tap("Reroll");
    anna.Run(1);
    anna.Tap("Playmates");
    anna.WaitFor("Add Playmates");
}

TEST(PlaymatesJourney, TheSettingsShareAnInvitationToTheGame) {
    Player anna;
    anna.StartAtHome(11);
    anna.Tap("TopBar/Menu");
    anna.Tap("Settings");
    anna.Tap("Social");
    anna.Tap("Invite Friends");
    anna.WaitFor("Dunmarrow with Me !");
    anna.Tap("Copy");
    anna.WaitUntil("the sheet to go", [&] { return !anna.Sees("Dunmarrow with Me !"); });
}

}  // namespace
}  // namespace dm
