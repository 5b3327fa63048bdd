#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;
using WallClock = std::chrono::steady_clock;

constexpr auto Anna = "1";

std::vector<std::string> On(const CloudServer& server) {
    return server.GameOptions();
}

/// The level of the player's record, as another device's cache holds it; empty while it holds none.
std::string CachedLevel(Player& reader, const std::string& user) {
    const Json fields = reader.Do("cached", {{"user", user}})["fields"];
    return fields.is_null() ? "" : fields.value("ReachLevel", "");
}

std::string StoredLevel(Player& reader, const std::string& user) {
    return reader.Do("record", {{"user", user}})["fields"].value("ReachLevel", "");
}

/// Anna at level `level` and Bert, each signed in on a device of their own. Anna holds the season pass, and Bert
/// watches its ranking, where she is.
void Meet(Player& anna, Player& bert, int level) {
    anna.StartAtHome(level);
    SignIn(anna, "anna\tsecret");
    bert.StartAtHome(20);
    SignIn(bert, "bert\tsecret");
    bert.RevealSideButton("SeasonPass");
    bert.Tap("SeasonPass");
    bert.Tap("Ranking");
    bert.WaitFor("No records yet. Be the first!");

    anna.RevealSideButton("SeasonPass");
    anna.Tap("SeasonPass");
    anna.Tap("Activate");
    anna.Tap("season_pass");
    anna.Tap("Buy");
    anna.WaitFor("Golden");
    anna.Tap("Close");
    bert.WaitFor("anna");
    bert.WaitUntil("Anna in Bert's cache", [&] { return CachedLevel(bert, Anna) == std::to_string(level); });
}

/// From the home page, through the win, to the home page. Returns the real time from the start of the step of
/// Anna's game in which her record took the win, to the frame in which it reached Bert's cache.
WallClock::duration WinWhileBertWatches(Player& anna, Player& bert, const std::string& wonLevel) {
    StartLevel(anna);
    FindAll(anna);
    const Json proceed = anna.RestingRect("Continue");
    for (int step = 0;; ++step) {
        if (step > 900) throw std::runtime_error("Anna's win never reached her record");
        const auto start = WallClock::now();
        step == 0 ? anna.TapRect(proceed) : anna.Run(1.0 / 30);
        if (StoredLevel(anna, Anna) != wonLevel) continue;
        while (CachedLevel(bert, Anna) != wonLevel) {
            if (WallClock::now() - start > std::chrono::seconds(10)) throw std::runtime_error("Bert never heard");
            bert.Run(1.0 / 60);
        }
        const auto heard = WallClock::now() - start;
        anna.WaitForScene("LevelScene");
        return heard;
    }
}

// How soon it arrives is the cloud bench's figure; a test only sees that it does.
TEST(ServerJourney, AWinOnOneGameReachesTheOthersCache) {
    CloudServer server;
    Player anna(On(server)), bert(On(server));
    Meet(anna, bert, 12);
    const auto heard = WinWhileBertWatches(anna, bert, "13");
    std::printf(
        "A win reached the other game's cache in %.1f ms\n", std::chrono::duration<double, std::milli>(heard).count());
}

TEST(ServerJourney, AGameThatWasOfflineHearsOnItsReturnWhatChangedMeanwhile) {
    CloudServer server;
    Player anna(On(server)), bert(On(server));
    Meet(anna, bert, 12);
    bert.Do("online", {{"on", false}});
    bert.WaitFor("Please Check Your Internet Connection!");
    EXPECT_FALSE(bert.Sees("anna"));
    WinLevel(anna);
    bert.Run(2);
    EXPECT_EQ(CachedLevel(bert, Anna), "12");

    bert.Do("online", {{"on", true}});
    bert.WaitFor("anna");
    bert.WaitUntil("the win made while Bert was offline", [&] { return CachedLevel(bert, Anna) == "13"; });
    EXPECT_TRUE(bert.Sees("13"));
}

TEST(ServerJourney, AServerKilledMidPlayAndARestartedDatabaseLoseNoWriteAndPayNothingTwice) {
    CloudServer server;
    Player anna(On(server)), bert(On(server));
    Meet(anna, bert, 12);

    // The win is sent while the server is away and back within the moment that a game waits for it.
    StartLevel(anna);
    FindAll(anna);
    server.Kill();
    std::thread comeback([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Start();
    });
    const int coins = anna.Coins();
    anna.Tap("Continue");
    anna.WaitForScene("LevelScene");
    comeback.join();
    bert.WaitUntil("the win made while the server was away", [&] { return CachedLevel(bert, Anna) == "13"; });

    // So is the next one, while the database restarts under the server.
    StartLevel(anna);
    FindAll(anna);
    std::thread restart([&] { server.RestartCluster(); });
    anna.Tap("Continue");
    anna.WaitForScene("LevelScene");
    restart.join();
    bert.WaitUntil("the win made while the database restarted", [&] { return CachedLevel(bert, Anna) == "14"; });
    const int paid = anna.Coins();
    EXPECT_GT(paid, coins);

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(3);
    EXPECT_EQ(anna.Get("CurrentLevelActiveNo"), 14);
    EXPECT_EQ(anna.Coins(), paid);
    EXPECT_EQ(StoredLevel(anna, Anna), "14");
}

TEST(ServerJourney, AnAccountOpensOnAnotherDeviceOnlyWithItsPassword) {
    CloudServer server;
    {
        Player anna(On(server));
        anna.StartAtHome(40);
        SignIn(anna, "anna\tsecret");
    }
    Player other(On(server));
    other.StartAtHome(3);
    BeginSignIn(other, "anna\tguess");
    other.Tap("Continue");
    other.WaitFor("Log In Failed!");
    EXPECT_EQ(other.Get("UserUniqueIDForDataSave"), nullptr);
    EXPECT_EQ(other.Get("CurrentLevelActiveNo"), 3);

    other.Run(3);
    other.Tap("Sign in with Google");
    other.WaitFor("Google account");
    other.Do("type", {{"text", "anna\tsecret"}});
    other.Tap("Continue");
    other.WaitFor("Signed In!");
    other.Tap("OK");
    other.WaitForScene("LevelScene");
    EXPECT_EQ(other.Get("UserUniqueIDForDataSave"), Anna);
    EXPECT_EQ(other.Get("CurrentLevelActiveNo"), 40);
}

TEST(ServerJourney, TwoNodesOnOneDatabaseDeliverEachOthersWrites) {
    CloudServer first;
    CloudServer second(first.ClusterUrl());
    Player anna(On(first)), bert(On(second));
    Meet(anna, bert, 12);
    WinLevel(anna);
    bert.WaitUntil("Anna's win through the other node", [&] { return CachedLevel(bert, Anna) == "13"; });
}

/// From the join tab, the player finds the open team "Owls" and opens it, ready to join.
void OpenOwls(Player& player) {
    player.Tap("Community");
    player.Tap("JoinTab");
    player.TypeInto("FindTeamField", "Owls");
    player.Tap("SearchTeams");
    player.WaitFor("1/30");
    player.Tap("JoinTeamRow");
    player.WaitFor("We bake at night");
}

TEST(ServerJourney, TwoPlayersJoiningAnOpenTeamAtOnceAreBothItsMembers) {
    CloudServer server;
    Player anna(On(server)), bert(On(server)), cara(On(server));
    anna.StartAtHome(19);
    SignIn(anna, "anna\tsecret");
    anna.Tap("Community");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.WaitFor("Congratulations, You have created a New team");
    const std::string team = anna.Get("CurrentUser_TeamID");
    for (Player* joiner : {&bert, &cara}) {
        joiner->StartAtHome(19);
        SignIn(*joiner, joiner == &bert ? "bert\tsecret" : "cara\tsecret");
        OpenOwls(*joiner);
    }

    // Each game has read the team with Anna alone in it.
    bert.Tap("JoinThisTeam");
    cara.Tap("JoinThisTeam");
    const auto field = [&](const std::string& name) {
        return anna.Do("team", {{"team", team}})["fields"].value(name, "");
    };
    anna.WaitUntil("both joins in the team's record", [&] {
        bert.Run(0.1);
        cara.Run(0.1);
        return field("Member") == "3";
    });
    bert.WaitFor("bert has joined the Team");
    cara.WaitFor("cara has joined the Team");
    bert.Run(2);
    cara.Run(2);
    std::vector<std::string> members;
    std::istringstream listed(field("TeamUserIDs"));
    for (std::string id; std::getline(listed, id, ',');) members.push_back(id);
    EXPECT_THAT(members, testing::UnorderedElementsAre(anna.Get("UserUniqueIDForDataSave").get<std::string>(),
                             bert.Get("UserUniqueIDForDataSave").get<std::string>(),
                             cara.Get("UserUniqueIDForDataSave").get<std::string>()));
    EXPECT_EQ(field("Member"), "3");
}

// The leader's finger rests on Accept while another message comes into the chat, which lays out its rows again and
// would have taken the newest into view.
TEST(ServerJourney, ALeadersAcceptCountsThoughAnotherMessageComesIntoTheChatBeforeSheLetsGo) {
    CloudServer server;
    Player anna(On(server)), bert(On(server)), cara(On(server));
    FoundOwls(anna, bert, 19);
    cara.StartAtHome(19);
    SignIn(cara, "cara\tsecret");
    const std::string team = anna.Get("CurrentUser_TeamID");
    const auto members = [&] { return anna.Do("team", {{"team", team}})["fields"].value("TeamUserIDs", ""); };
    const auto holdAccept = [&](Player& asker, const std::string& name, const std::function<void()>& meanwhile) {
        anna.WaitFor(name + " wants to join");
        const Json accept = Player::CentreOf(anna.RestingRect("Accept"));
        anna.Do("press", {{"at", accept}});
        // The message is stored when `meanwhile` ends, and reaches Anna's game well within the wait.
        meanwhile();
        anna.Run(2);
        anna.Do("release", {{"at", accept}});
        anna.WaitFor(name + " has joined the Team");
        const std::string id = asker.Get("UserUniqueIDForDataSave");
        anna.WaitUntil(name + " in the team's record", [&] { return members().find(id) != std::string::npos; });
    };
    for (Player* asker : {&bert, &cara}) {
        asker->Tap("Community");
        asker->WaitFor("Create Team");
    }
    // More than the chat's view holds.
    for (int line = 1; line <= 8; ++line) {
        const std::string text = "Batch " + std::to_string(line) + " is in the oven";
        anna.Tap("ChatButton");
        anna.WaitFor("Type here");
        anna.Do("type", {{"text", text}});
        anna.Tap("Done");
        anna.WaitFor(text);
    }
    // The server takes ten chat messages of a player in ten seconds, and the accepts write more.
    std::this_thread::sleep_for(std::chrono::seconds(10));

    // Cara asks as Anna holds Bert's Accept: Bert is in, and Cara still waits.
    bert.Do("ask_to_join", {{"team", team}});
    holdAccept(bert, "bert", [&] { cara.Do("ask_to_join", {{"team", team}}); });
    EXPECT_EQ(std::ranges::count(members(), ','), 1) << members();
    anna.WaitFor("cara wants to join");

    // Bert, in, asks for lives as Anna holds Cara's.
    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.WaitFor("bert has joined the Team");
    holdAccept(cara, "cara", [&] {
        bert.Tap("AskLives");
        bert.WaitFor("03:59:");
    });
    EXPECT_EQ(std::ranges::count(members(), ','), 2) << members();
}

TEST(ServerJourney, ATeammatesHelpPaysTheAskerOnceWithoutAToastAndHerFreeLivesInboxListsIt) {
    CloudServer server;
    Player anna(On(server)), bert(On(server));
    TeamUp(anna, bert, 19);

    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");
    const int coins = anna.Coins();
    bert.Tap("Help");
    bert.WaitFor("Congratulations, You have got 5 Coins!");
    anna.WaitUntil("the mail's ten coins", [&] { return anna.Coins() == coins + 10; });
    EXPECT_FALSE(anna.Sees("Congratulations, you have got 10 Coin"));

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 10);
    anna.Tap("Lives");
    anna.Tap("Free Lives");
    anna.WaitFor("bert");
    anna.Tap("OK");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    EXPECT_EQ(anna.Coins(), coins + 10);

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Tap("Lives");
    anna.Tap("Free Lives");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    anna.Run(2);
    EXPECT_FALSE(anna.Sees("bert")) << "taken, it left the chat";
}

// Bert's gifts and his requests for lives fill the team's chat, and Anna takes them all as fast as she can tap: each
// pays her once, and each help pays him once. One that the server refuses she is told of, and taps again.
TEST(ServerJourney, GiftsAndHelpsTakenInABurstOfTapsArePaidOnceEach) {
    constexpr int Gifts = 6, Requests = 6, GiftCoins = 100, HelpCoins = 5, MailCoins = 10;
    CloudServer server;
    Player anna(On(server)), bert(On(server));
    TeamUp(anna, bert, 19);
    const std::string annaId = anna.Get("UserUniqueIDForDataSave"), bertId = bert.Get("UserUniqueIDForDataSave");
    const std::string team = anna.Do("record", {{"user", annaId}})["fields"].value("TeamID", "");
    ASSERT_FALSE(team.empty());

    // As his purchases and his asks of the past hours left them, beside the lines that he wrote since he joined.
    const std::string chat = "FBLeaderBoard/LeaderBoard/LBChat/" + team + "/Messages/" + bertId;
    const CloudDocument berts({"FBLeaderBoard", "LeaderBoard", "LBChat", team, "Messages", bertId});
    CloudMap lines;
    const Json stored = anna.Do("document", {{"path", chat}})["fields"];
    for (const auto& [name, value] : stored.items()) lines[name] = value.get<std::string>();
    const int64_t now = server.Now().UnixSeconds();
    for (int i = 0; i < Gifts + Requests; ++i)
        lines[std::to_string(now - 3600 + 60 * i)] =
            i % 2 ? "RequestingHeartType:0/5/" : "CookPassType:Coin/250/" + bertId;
    server.Put({{CloudWrite::Kind::Set, berts, lines}});
    anna.WaitUntil("Bert's gifts and requests", [&] { return anna.CanTap("Claim") || anna.CanTap("Help"); });
    const int annas = anna.Coins(), bertsCoins = bert.Coins();

    // Her taps, as fast as the screen takes them; the chat scrolls back for those above, and down again for any that a
    // refusal offers again.
    const int owed = annas + Gifts * GiftCoins + Requests * HelpCoins;
    // Where the button stands in this frame: the chat may move between frames, as her helps' answers come in.
    const auto tapOne = [&](const std::string& label) {
        const Json look = anna.Do("look");
        for (const Json& button : look["buttons"]) {
            if (!button["reachable"].get<bool>() || button["label"] != label) continue;
            anna.TapRect(button["rect"]);
            return true;
        }
        return false;
    };
    int taps = 0;
    for (int round = 0; round < 40 && anna.Coins() < owed; ++round) {
        bool tapped = false;
        for (const char* label : {"Claim", "Help"}) {
            for (int row = 0; row < Gifts + Requests && tapOne(label); ++row) {
                tapped = true;
                ++taps;
            }
        }
        if (tapped) continue;
        const int y = round % 10 < 5 ? 650 : 150;
        anna.Do("drag", {{"from", {270, 400}}, {"to", {270, y}}});
        anna.Run(0.5);
    }
    EXPECT_GE(taps, Gifts + Requests);
    anna.WaitUntil("her gifts and helps", [&] { return anna.Coins() >= owed; });
    // What the server refused as too many writes at once, she was told of, and took again.
    anna.ForgiveErrors(TooManyMessages);
    bert.WaitUntil("his helps", [&] { return bert.Coins() >= bertsCoins + Requests * MailCoins; });
    anna.Run(3);
    bert.Run(3);
    EXPECT_EQ(anna.Coins(), owed);
    EXPECT_EQ(bert.Coins(), bertsCoins + Requests * MailCoins);

    // Each once, in the store as on the screen, and so after a restart of each.
    const Json after = anna.Do("document", {{"path", chat}})["fields"];
    int claimed = 0, helped = 0;
    for (const auto& [name, value] : after.items()) {
        const std::string line = value.get<std::string>();
        if (line.starts_with("CookPassType:")) claimed += line.ends_with("," + annaId);
        if (line.starts_with("RequestingHeartType:1/5/")) ++helped;
    }
    EXPECT_EQ(claimed, Gifts);
    EXPECT_EQ(helped, Requests);
    for (Player* player : {&anna, &bert}) {
        player->Restart();
        player->WaitForScene("LevelScene");
        player->Run(5);
    }
    EXPECT_EQ(anna.Coins(), owed);
    EXPECT_EQ(bert.Coins(), bertsCoins + Requests * MailCoins);
}

}  // namespace
}  // namespace dm
