#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "journeys/play.hpp"
#include "journeys/player.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// The player's state in the event, as her cloud record holds it for her teammates.
Json QuestState(Player& anna) {
    const std::string text = anna.Do("record", {{"user", "me"}})["fields"].value("TeamQuestPrefsDataString", "");
    return text.empty() ? Json() : Json::parse(text);
}

/// The same, and then the information popup's play button.
void OpenAndPlay(Player& player, const std::string& event) {
    TapEvent(player, event);
    player.Tap("Play");
}

/// Anna, at level 50 in a team of five whose other members did quests worth four stars this round.
class TeamQuestJourney : public testing::Test {
protected:
    TeamQuestJourney() {
        anna.StartAtHome(50);
        anna.Open("team_quest_team");
    }

    /// To the two teammates who ask for one in the team's chat.
    void GiveTwoLives() {
        anna.Tap("Community");
        anna.WaitFor("I need a life!");
        for (int help = 0; help < 2; ++help) {
            anna.Tap("Help");
            anna.Run(1);
        }
        anna.Tap("Home");
        anna.Run(1);
    }

    void OpenEvent() {
        ASSERT_TRUE(anna.RevealSideButton("Rovad Uviredo")) << anna.Describe();
        anna.Tap("Rovad Uviredo");
    }

    Player anna;
};

TEST_F(TeamQuestJourney, AHelpQuestFillsAsLivesAreGivenPaysOnceAndItsStarOpensTheTeamsChestWhichAKillCannotPayTwice) {
    OpenEvent();
    anna.WaitFor("Take a quest and reach its goals.");
    anna.Tap("Play");
    anna.WaitFor("Give 2 lives to teammates");
    EXPECT_TRUE(anna.Sees("0/5 is taken"));
    anna.Tap("Quest 1");
    anna.WaitFor("Choose");
    anna.Tap("Choose");
    anna.WaitFor("1/5 is taken");
    EXPECT_EQ(QuestState(anna)["myActiveTask"], "TeamQuest_1");
    anna.Tap("Close");
    GiveTwoLives();

    const int coins = anna.Coins();
    OpenEvent();
    anna.WaitFor("Give 2 lives to teammates");
    anna.WaitUntil("the quest's reward", [&] { return anna.Coins() == coins + 50; });
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 50);
    EXPECT_TRUE(anna.Sees(std::to_string(coins + 50))) << "the top bar, once the coins have landed";
    EXPECT_EQ(QuestState(anna)["myDoneTasks"], Json::array({"TeamQuest_1"}));
    EXPECT_EQ(QuestState(anna)["myActiveTask"], "");
    EXPECT_TRUE(anna.Sees("1/5 is taken")) << "done, and still counted";

    // Five stars reach the first chest, of 500 coins, of which each member's share is 10. Killed as its claim goes,
    // the chest pays at the next start if her record holds the claim, and is offered again if it does not.
    anna.Tap("Chest 1");
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    OpenEvent();
    anna.WaitFor("Give 2 lives to teammates");
    anna.Tap("Chest 1");
    anna.WaitUntil("the chest's share", [&] { return anna.Coins() == coins + 60; });
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 60);
    EXPECT_EQ(QuestState(anna)["myRewardCollectedIds"], Json::array({"TeamQuest_1", "TeamQuest_Chest_1"}));
}

// The goal of the quest taken shows on the home button, and leaves its countdown to be read.
TEST_F(TeamQuestJourney, TheTakenQuestsGoalOnTheHomeButtonHidesNothing) {
    TakeTheLivesQuest(anna);
    anna.Run(2);
    ASSERT_TRUE(anna.RevealSideButton("Rovad Uviredo"));
    anna.Run(1);
    EXPECT_EQ(anna.Do("audit")["faults"], Json::array());
}

/// After the round Anna claims the quest she did in it, whose star brings the team to its first chest, and then closes
/// the popup at once, or is killed before she can.
class TeamQuestAfterTheRoundJourney : public TeamQuestJourney, public testing::WithParamInterface<bool> {};

TEST_P(
    TeamQuestAfterTheRoundJourney, AQuestDoneInTheRoundIsPaidAfterItAndTheChestItsStarReachesStaysOwedUntilPaidOnce) {
    const bool killed = GetParam();
    TakeTheLivesQuest(anna);
    GiveTwoLives();

    anna.Skip(4 * Player::Day);
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    Settle(anna);
    const int coins = anna.Coins();
    OpenEvent();
    anna.WaitFor("Give 2 lives to teammates");
    anna.Tap("Quest 1");
    anna.WaitUntil("the quest's reward", [&] { return anna.Coins() == coins + 50; });
    if (killed) {
        anna.KillAndRestart();
        anna.WaitForScene("LevelScene");
        anna.Run(2);
        Settle(anna);
    } else {
        anna.Tap("Close");
        anna.Run(1);
    }
    EXPECT_EQ(anna.Coins(), coins + 50);
    EXPECT_EQ(QuestState(anna)["EventFinishedDate"], 0) << "the chest is owed";
    EXPECT_EQ(QuestState(anna)["myRewardsToCollectIds"], Json::array({"TeamQuest_Chest_1"}));

    // Her share of the chest of 500 coins is 10, paid once.
    OpenEvent();
    anna.WaitFor("Give 2 lives to teammates");
    anna.Tap("Chest 1");
    anna.WaitUntil("the chest's share", [&] { return anna.Coins() == coins + 60; });
    anna.Tap("Tap to claim");
    anna.WaitFor("Give 2 lives to teammates");
    anna.Tap("Chest 1");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 60);
    anna.Tap("Close");
    anna.Run(1);
    EXPECT_NE(QuestState(anna)["EventFinishedDate"], 0) << "over, and nothing owed";
    EXPECT_FALSE(anna.RevealSideButton("Rovad Uviredo"));
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 60);
}

INSTANTIATE_TEST_SUITE_P(Endings, TeamQuestAfterTheRoundJourney, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "KilledBeforeTheClose" : "ClosedAtOnce"; });

/// How often the device has logged `line` so far.
int TimesLogged(Player& player, const std::string& line) {
    std::ifstream log(player.DataDir() / "driver.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    int times = 0;
    for (size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1)) ++times;
    return times;
}

// Each +1 of the tester's plays its progress back at once, and sends the player's record, for which the day's quests
// are not looked at again.
TEST(TeamQuestTesterJourney, ThePlusOneThatReachesTheGoalPaysTheQuestAndItsStarAtOnceAndLeavesTheDailyQuestsBe) {
    Player anna({"--tester"});
    anna.StartAtHome(50);
    // The first start draws the day's quests, and each start after it finds them, once.
    anna.Restart();
    anna.StartAtHome(50);
    EXPECT_EQ(TimesLogged(anna, "Found Daily Quest data"), TimesLogged(anna, "Opened: LevelScene") - 1)
        << "once a start";
    anna.Open("team_quest_team");
    ASSERT_TRUE(anna.RevealSideButton("Rovad Uviredo")) << anna.Describe();
    anna.Tap("Rovad Uviredo");
    anna.Tap("Play");
    anna.Tap("Quest 1");
    anna.Tap("Choose");
    anna.WaitFor("1/5 is taken");
    const int coins = anna.Coins(), found = TimesLogged(anna, "Found Daily Quest data");
    anna.Tap("+1");
    anna.WaitFor("1/2");
    anna.Tap("+1");
    anna.WaitUntil("the quest's reward", [&] { return anna.Coins() == coins + 50; });
    anna.WaitUntil("its star", [&] { return LabelOf(anna, "Team Stars") == "5"; });
    EXPECT_EQ(QuestState(anna)["myDoneTasks"], Json::array({"TeamQuest_1"}));
    EXPECT_EQ(TimesLogged(anna, "Found Daily Quest data"), found);

    anna.Tap("Close");
    ASSERT_TRUE(anna.RevealSideButton("Rovad Uviredo"));
    anna.Tap("Rovad Uviredo");
    anna.WaitFor("1/5 is taken");
    anna.Run(5);
    EXPECT_EQ(anna.Coins(), coins + 50) << "once";
}

TEST(TeamQuestTwoDevicesJourney, AQuestThatATeammateTakesOnHerDeviceIsTakenOnAnnas) {
    Player anna, aarav;
    anna.StartAtHome(50);
    aarav.StartAtHome(50);
    aarav.Open("team_quest_teammate");
    anna.Open("team_quest_team");

    OpenAndPlay(aarav, "Rovad Uviredo");
    aarav.Tap("Quest 1");
    aarav.Tap("Choose");
    aarav.WaitFor("1/5 is taken");

    OpenAndPlay(anna, "Rovad Uviredo");
    anna.WaitFor("1/5 is taken");
    anna.Tap("Quest 1");
    anna.WaitFor("Choose");
    EXPECT_TRUE(anna.Sees("Aarav")) << "in one of the quest's places";
}

/// An event, and what its main popup shows.
struct TeamEvent {
    const char* name;
    const char* main;
};

/// Anna, at level 50 and in no team, opens the event's first screen from its home button, draws a rival team of six at
/// random, joins it, and may then play.
class RandomTeamJourney : public testing::TestWithParam<TeamEvent> {};

TEST_P(RandomTeamJourney, APlayerWithoutATeamJoinsARandomOneFromTheEventsFirstScreenAndThenPlays) {
    const TeamEvent event = GetParam();
    Player anna;
    anna.StartAtHome(50);
    anna.Open("team_events_teamless");
    anna.WaitUntil("the home button", [&] { return anna.RevealSideButton(event.name); });
    anna.Tap(event.name);
    JoinRandomTeam(anna);

    anna.Tap(event.name);
    if (anna.CanTap("Play")) anna.Tap("Play");
    anna.WaitFor(event.main);
    EXPECT_FALSE(anna.Sees("Random Team")) << "she has a team now";
}

INSTANTIATE_TEST_SUITE_P(BothEvents, RandomTeamJourney,
    testing::Values(TeamEvent{"Rovad Uviredo", "0/5 is taken"}, TeamEvent{"Varev Avizerir", "/3000"}));

/// Anna, at level 50, and the gift boxes' popup, opened from the home button.
class TeamTreasureJourney : public testing::Test {
protected:
    TeamTreasureJourney() { anna.StartAtHome(50); }

    void OpenEvent() { TapEvent(anna, "Varev Avizerir"); }

    Player anna;
};

TEST_F(TeamTreasureJourney, AFourMemberTeamIsToldItNeedsFive) {
    anna.Open("team_treasure_four");
    OpenEvent();
    anna.WaitFor("Win 10 levels yourself to share every box.");
    anna.Tap("Play");
    anna.WaitFor("Your team must have at least 5 members to participate in the Team Treasure!");
    EXPECT_FALSE(anna.Sees("/3000"));
}

TEST_F(TeamTreasureJourney, ATeammatesRowOpensTheirProfileAndClosingItLeavesTheBoxesOnShow) {
    anna.Open("team_treasure_team");
    OpenAndPlay(anna, "Varev Avizerir");
    anna.WaitFor("490/3000");
    anna.Tap("Aarav");
    anna.WaitFor("Add Friend");
    EXPECT_TRUE(anna.Sees("Aarav"));
    anna.Tap("ProfilePopup/Popup/Dialog/Close");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("Add Friend"));
    EXPECT_TRUE(anna.Sees("490/3000"));
}

TEST_F(TeamTreasureJourney, TenStarsOfHerOwnShareTheFirstBoxOnceAcrossARestartAndClosingPaysTheNextInOneChest) {
    anna.Open("team_treasure_team");
    StartTheTreasure(anna, "490/3000");

    WinTreasureStars(anna, 10);
    EXPECT_EQ(anna.Get("TeamTreasureScore"), 10);
    OpenEvent();
    anna.WaitFor("500/3000");
    const int coins = anna.Coins();
    anna.Tap("Box 1");
    anna.WaitUntil("the box's share", [&] { return anna.Coins() == coins + 10; });
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 10);
    OpenEvent();
    anna.WaitFor("500/3000");
    anna.Tap("Box 1");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 10) << "claimed once";

    anna.Open("team_treasure_rich");
    const int before = anna.Coins(), hints = anna.Get("HintBoosterStorage");
    OpenEvent();
    anna.WaitFor("1500/3000");
    anna.Tap("Close");
    anna.WaitFor("Take Your Reward!");
    anna.WaitUntil("the second box's share", [&] { return anna.Coins() == before + 30; });
    EXPECT_EQ(anna.Get("HintBoosterStorage"), hints + 2);
}

TEST_F(TeamTreasureJourney, ABoxLeftUntakenInTheRoundIsPaidAfterItFromTheHomeButtonAndTheRoundEnds) {
    anna.Open("team_treasure_team");
    StartTheTreasure(anna, "490/3000");
    WinTreasureStars(anna, 10);

    anna.Skip(4 * Player::Day);
    anna.Restart();
    anna.WaitForScene("LevelScene");
    Settle(anna);
    EXPECT_EQ(anna.Get("TeamTreasureScore"), 10) << "kept for the box that waits";
    const int coins = anna.Coins();
    OpenEvent();
    anna.WaitFor("500/3000");
    anna.Tap("Close");
    anna.WaitFor("Take Your Reward!");
    // The box's share; the fifth place has no prize of its own.
    anna.WaitUntil("the box's share", [&] { return anna.Coins() == coins + 10; });
    EXPECT_TRUE(anna.Get("TeamTreasureDataKey").is_null()) << "the round is over";
}

TEST(TeamTreasureTwoDevicesJourney, ATeammatesWonLevelIsAStarOfTheTeamOnTheOthersDevice) {
    Player anna, aarav;
    anna.StartAtHome(50);
    aarav.StartAtHome(50);
    anna.Open("team_treasure_team");
    aarav.Open("team_treasure_teammate");

    // His round starts his stars afresh, and a won level is his first.
    OpenAndPlay(aarav, "Varev Avizerir");
    aarav.WaitFor("367/3000");
    aarav.Tap("Close");
    WinLevel(aarav);
    EXPECT_EQ(aarav.Get("TeamTreasureScore"), 1);

    OpenAndPlay(anna, "Varev Avizerir");
    anna.WaitFor("368/3000");
}

// Through the server, whose clock starts on the first day of a round of both events.

const DateTime Monday = DateTime::From(2026, 3, 2, 10);
constexpr int TeamLevel = 49;

/// Anna and Bert team up, and each of the others, a new player who signs in by her name, joins them; all have won
/// `TeamLevel` levels.
void TeamUpWith(Player& anna, Player& bert, std::initializer_list<std::pair<Player*, const char*>> others) {
    TeamUp(anna, bert, TeamLevel);
    for (auto [player, name] : others) {
        player->StartAtHome(TeamLevel);
        SignIn(*player, std::string(name) + "\tsecret");
        TakeIn(anna, *player, name);
    }
}

/// Taps the event's `reward` and kills the game at once. After the restart the event, showing `shown`, pays for it on a
/// second tap only what the first did not: in all the coins come to `paid`.
void ClaimOnceAcrossAKill(
    Player& player, const std::string& event, const std::string& shown, const std::string& reward, int paid) {
    player.Tap(reward);
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    TapEvent(player, event);
    player.WaitFor(shown);
    player.Tap(reward);
    player.Run(2);
    // A claim that the kill kept from the cloud is made now, and its chest opens.
    if (player.CanTap("Tap to claim")) player.Tap("Tap to claim");
    EXPECT_EQ(player.Coins(), paid) << "claimed once";
}

/// Taps `chest` and kills the game at once; after the restart a second tap pays nothing more. In all, the chest paid
/// `coins` and `boosters` of the booster kept under `booster`, once.
void ChestPaysOnceAcrossAKill(
    Player& player, const std::string& chest, int coins, const std::string& booster, int boosters) {
    const int coinsBefore = player.Coins(), boostersBefore = Held(player, booster);
    ClaimOnceAcrossAKill(player, "Rovad Uviredo", "is taken", chest, coinsBefore + coins);
    EXPECT_EQ(Held(player, booster), boostersBefore + boosters) << chest;
    player.Tap("Close");
}

/// To the team's chat on the community page, from wherever the player is.
void ToTeamChat(Player& player) {
    player.WaitUntil("the team's chat", [&] {
        // Once the pages have come to rest.
        player.Run(1);
        if (player.CanTap("ChatButton")) return true;
        if (player.CanTap("Community")) player.Tap("Community");
        return false;
    });
}

/// Taps the Help of the request of the teammate shown as `name`, of the several that the team's chat may show.
void HelpWith(Player& helper, const std::string& name) {
    helper.WaitUntil("the ask of " + name, [&] {
        const Player::Json look = helper.Do("look");
        std::optional<double> top;
        for (const Player::Json& text : look["texts"])
            if (text["text"] == name) top = text["rect"][1].get<double>();
        if (!top) return false;
        // The row's Help lies below its sender's name, before the next row's.
        std::optional<Player::Json> nearest;
        for (const Player::Json& button : look["buttons"]) {
            const double below = button["rect"][1].get<double>() - *top;
            if (button["reachable"] && button["name"] == "Help" && below >= 0 &&
                (!nearest || below < (*nearest)[1].get<double>() - *top))
                nearest = button["rect"];
        }
        if (nearest) helper.TapRect(*nearest);
        return nearest.has_value();
    });
}

/// Each asker asks for a life in the team's chat, and the helper gives them all. Each help is paid on both sides before
/// the next step counts coins: 5 to the helper, and 10 to the asker by the lives mail.
void GiveLives(Player& helper, const std::vector<std::pair<Player*, std::string>>& askers) {
    ToTeamChat(helper);
    for (const auto& [asker, name] : askers) {
        ToTeamChat(*asker);
        const int helpersCoins = helper.Coins(), askersCoins = asker->Coins();
        asker->Tap("AskLives");
        HelpWith(helper, name);
        helper.WaitUntil("the helper's five coins", [&] { return helper.Coins() == helpersCoins + 5; });
        helper.WaitUntil(
            "them on the top bar", [&] { return TopBarCoins(helper) == std::to_string(helpersCoins + 5); });
        asker->WaitUntil("the asker's ten coins", [&] { return asker->Coins() == askersCoins + 10; });
        asker->Tap("Home");
    }
    helper.Tap("Home");
}

/// Anna, Bert and Cara team up with two made-up teammates, whose quests done are worth four stars: Anna's first makes
/// five, the first chest's. The team's id.
std::string TeamWithFourStars(const CloudServer& server, Player& anna, Player& bert, Player& cara) {
    TeamUpWith(anna, bert, {{&cara, "cara"}});
    const std::string team = anna.Get("CurrentUser_TeamID");
    AddMadeUpTeammates(server, anna,
        {QuestsDone(server, team, {"TeamQuest_2", "TeamQuest_3"}), QuestsDone(server, team, {"TeamQuest_2"})});
    return team;
}

/// Bert plays on two games at once, signed in as himself on both, each on the team's chat. He asks for a life, and
/// Anna gives it: the help's mail reaches both of his games, and pays him once in all.
TEST(LivesTwoGamesJourney, AHelpHeardOnTwoGamesOfOnePlayerPaysOnce) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, TeamLevel);
    Player second(server.GameOptions());
    second.StartAtHome(TeamLevel);
    SignIn(second, "bert\tsecret");
    for (Player* game : {&anna, &bert, &second}) ToTeamChat(*game);
    const int helpersCoins = anna.Coins(), coins = CoinsOnBoth(bert, second);
    bert.Tap("AskLives");
    HelpWith(anna, "bert");
    anna.WaitUntil("the helper's five coins", [&] { return anna.Coins() == helpersCoins + 5; });
    ExpectPaidOnceOnBoth(bert, second, anna, coins, 10);
}

TEST(TeamQuestServerJourney, AQuestTakenOnOneGameIsTakenOnTheOthersItsHelpsCountThereAndItsChestPaysOnceAcrossAKill) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions()), cara(server.GameOptions());
    TeamWithFourStars(server, anna, bert, cara);
    anna.Tap("Home");
    bert.Tap("Home");

    OpenAndPlay(anna, "Rovad Uviredo");
    anna.WaitFor("0/5 is taken");
    anna.Tap("Quest 1");
    anna.Tap("Choose");
    anna.WaitFor("1/5 is taken");
    anna.Tap("Close");
    OpenAndPlay(bert, "Rovad Uviredo");
    bert.WaitFor("1/5 is taken");
    bert.WaitUntil("the team's stars", [&] { return LabelOf(bert, "Team Stars") == "4"; });
    bert.Tap("Close");

    // Bert and Cara each ask for a life in the team's chat, and Anna gives both.
    GiveLives(anna, {{&bert, "bert"}, {&cara, "cara"}});

    const int coins = anna.Coins();
    TapEvent(anna, "Rovad Uviredo");
    anna.WaitUntil("the quest's reward", [&] { return anna.Coins() == coins + 50; });
    anna.WaitUntil("the star on Anna's game", [&] { return LabelOf(anna, "Team Stars") == "5"; });
    TapEvent(bert, "Rovad Uviredo");
    bert.WaitUntil("Anna's star on Bert's game", [&] { return LabelOf(bert, "Team Stars") == "5"; });

    // The first chest, of 500 coins, of which each member's share is 10.
    ClaimOnceAcrossAKill(anna, "Rovad Uviredo", "1/5 is taken", "Chest 1", coins + 60);
}

TEST(TeamQuestServerJourney, TheSecondAndThirdChestsPayEachMemberWithAQuestDoneTheirShareOnceOnTheirOwnGames) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions()), cara(server.GameOptions()),
        dan(server.GameOptions());
    TeamUpWith(anna, bert, {{&cara, "cara"}, {&dan, "dan"}});
    // Thirteen stars of quests done by a made-up teammate: Anna's and Bert's quests make fifteen, the second chest's.
    const std::string team = anna.Get("CurrentUser_TeamID");
    AddMadeUpTeammates(server, anna,
        {QuestsDone(server, team, {"TeamQuest_7", "TeamQuest_6", "TeamQuest_5", "TeamQuest_4", "TeamQuest_2"})});
    for (Player* player : {&anna, &bert, &cara, &dan}) player->Tap("Home");

    TakeTheLivesQuest(anna);
    TakeTheLivesQuest(bert);
    GiveLives(anna, {{&bert, "bert"}, {&cara, "cara"}});
    GiveLives(bert, {{&anna, "anna"}, {&dan, "dan"}});
    // Each is paid for the quest done, which is then a star of the team.
    for (Player* member : {&anna, &bert}) {
        const int coins = member->Coins();
        TapEvent(*member, "Rovad Uviredo");
        member->WaitUntil("the quest's reward", [&] { return member->Coins() == coins + 50; });
        member->Tap("Close");
    }
    for (Player* member : {&anna, &bert}) {
        TapEvent(*member, "Rovad Uviredo");
        member->WaitUntil("the fifteenth star", [&] { return LabelOf(*member, "Team Stars") == "15"; });
        // The second chest holds 1000 coins and 100 hints, of which each member's share is a fiftieth.
        ChestPaysOnceAcrossAKill(*member, "Chest 2", 20, "HintBoosterStorage", 2);
    }

    // A member who joins with quests done on a game of his own makes thirty: the third chest's, of 2500 coins and 150
    // freezes of the clock.
    AddMadeUpTeammates(server, anna,
        {QuestsDone(
            server, team, {"TeamQuest_7", "TeamQuest_6", "TeamQuest_5", "TeamQuest_4", "TeamQuest_3", "TeamQuest_1"})},
        "q");
    for (Player* member : {&anna, &bert}) {
        TapEvent(*member, "Rovad Uviredo");
        member->WaitUntil("the thirtieth star", [&] { return LabelOf(*member, "Team Stars") == "30"; });
        ChestPaysOnceAcrossAKill(*member, "Chest 3", 50, "TimeFreezeBoosterStorage", 3);
    }
    // Cara, with no quest of her own done, shares no chest.
    const int freezes = Held(cara, "TimeFreezeBoosterStorage");
    OpenAndPlay(cara, "Rovad Uviredo");
    cara.WaitUntil("the team's stars", [&] { return LabelOf(cara, "Team Stars") == "30"; });
    EXPECT_EQ(LabelOf(cara, "Chest 3"), "30") << "not to be claimed";
    cara.Tap("Chest 3");
    cara.Run(2);
    EXPECT_EQ(Held(cara, "TimeFreezeBoosterStorage"), freezes);
}

TEST(TeamQuestServerJourney, AQuestThatTeammatesTakeOnTheirGamesCountsThemOnAnOpenPopup) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions()), cara(server.GameOptions());
    TeamUpWith(anna, bert, {{&cara, "cara"}});
    const std::string team = anna.Get("CurrentUser_TeamID");
    AddMadeUpTeammates(server, anna, {QuestsDone(server, team, {}), QuestsDone(server, team, {})});
    for (Player* player : {&anna, &bert, &cara}) player->Tap("Home");

    OpenAndPlay(anna, "Rovad Uviredo");
    anna.WaitFor("0/5 is taken");
    TakeTheLivesQuest(bert);
    anna.WaitFor("1/5 is taken");
    TakeTheLivesQuest(cara);
    anna.WaitFor("2/5 is taken");
    TapEvent(bert, "Rovad Uviredo");
    bert.WaitFor("2/5 is taken");
}

/// Anna plays on two games at once, signed in as herself on both, with a quest of hers done in the round and the
/// team's stars at five on each. Both show the first chest to be claimed, and she takes it on both, the second game
/// with its connection lost or not, and again once it is back: it pays her share once in all.
class TeamQuestTwoGamesJourney : public testing::TestWithParam<bool> {};

TEST_P(TeamQuestTwoGamesJourney, TheSameChestTakenOnTwoGamesOfOnePlayerAtOncePaysOnce) {
    const bool offline = GetParam();
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions()), cara(server.GameOptions());
    const std::string team = TeamWithFourStars(server, anna, bert, cara);
    // Her own quest of the round is done and paid, as her record holds it for her other games.
    const std::string id = anna.Get("UserUniqueIDForDataSave");
    const std::string wire = anna.Do("record", {{"user", id}, {"wire", true}})["wire"];
    CloudMap record = cloud::wire::DecodeFields(wire);
    record.insert_or_assign("TeamQuestPrefsDataString",
        Json{{"EventStartDate", server.Now().ticks}, {"currentTeamID", team},
            {"myDoneTasks", Json::array({"TeamQuest_1"})}, {"myRewardCollectedIds", Json::array({"TeamQuest_1"})}}
            .dump());
    anna.Quit();
    server.Put({{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record}});
    anna.Restart();
    anna.WaitForScene("LevelScene");
    Player second(server.GameOptions());
    second.StartAtHome(TeamLevel);
    SignIn(second, "anna\tsecret");
    for (Player* game : {&anna, &second}) {
        OpenAndPlay(*game, "Rovad Uviredo");
        game->WaitUntil("the team's stars", [&] { return LabelOf(*game, "Team Stars") == "5"; });
    }
    const int coins = anna.Coins() + second.Coins();
    if (offline) second.Do("online", {{"on", false}});
    anna.Tap("Chest 1");
    second.Tap("Chest 1");
    for (Player* game : {&anna, &second}) game->Run(3);
    if (offline) {
        second.Do("online", {{"on", true}});
        second.ForgiveErrors();
        second.Run(3);
        // Unless its chest was paid offline, where it shows now.
        if (second.CanTap("Chest 1")) second.Tap("Chest 1");
    }
    for (Player* game : {&anna, &second}) game->Run(3);
    // The first chest, of 500 coins, of which each member's share is 10.
    EXPECT_EQ(anna.Coins() + second.Coins(), coins + 10)
        << "one share of the chest, on one game or the other: " << anna.Coins() << " and " << second.Coins();
}

INSTANTIATE_TEST_SUITE_P(Second, TeamQuestTwoGamesJourney, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

TEST(TeamTreasureServerJourney, ATeammatesWonLevelRaisesTheScoreInTheOthersOpenPopupAndTheFirstBoxPaysOnceAcrossAKill) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, TeamLevel);
    const CloudMap stars = {{"TeamTrmScore", 163}, {"LastTeamTrmScoreUpdateDate", server.Now().ticks}};
    AddMadeUpTeammates(server, anna, {stars, stars, stars});
    anna.Tap("Home");
    bert.Tap("Home");

    OpenAndPlay(anna, "Varev Avizerir");
    anna.WaitFor("489/3000");
    OpenAndPlay(bert, "Varev Avizerir");
    bert.WaitFor("489/3000");
    bert.Tap("Close");
    // Her popup, open all the while, follows the team's score.
    WinLevel(bert);
    anna.WaitFor("490/3000");
    anna.Tap("Close");

    // Her tenth star of her own shares the boxes with her.
    WinTreasureStars(anna, 10);
    const int coins = anna.Coins();
    TapEvent(anna, "Varev Avizerir");
    anna.WaitFor("500/3000");
    ClaimOnceAcrossAKill(anna, "Varev Avizerir", "500/3000", "Box 1", coins + 10);
    TapEvent(bert, "Varev Avizerir");
    bert.WaitFor("500/3000");
}

/// Anna's team lists five, of whom three are players whose own records name another team: it has two members.
TEST(TeamTreasureServerJourney, ATeamWhoseListNamesPlayersOfAnotherTeamIsToldItNeedsFive) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, TeamLevel);
    const CloudMap elsewhere = {
        {"TeamID", "Elsewhere"}, {"TeamTrmScore", 163}, {"LastTeamTrmScoreUpdateDate", server.Now().ticks}};
    AddMadeUpTeammates(server, anna, {elsewhere, elsewhere, elsewhere});
    anna.Tap("Home");
    OpenAndPlay(anna, "Varev Avizerir");
    anna.WaitFor("Your team must have at least 5 members to participate in the Team Treasure!");
    EXPECT_FALSE(anna.Sees("/3000"));
}

/// Anna and Bert in a team with three made-up teammates, whose stars of the round make 490; Anna at home.
void TeamUpAtFourHundredNinety(CloudServer& server, Player& anna, Player& bert) {
    TeamUp(anna, bert, TeamLevel);
    const auto stars = [&](int count) {
        return CloudMap{{"TeamTrmScore", count}, {"LastTeamTrmScoreUpdateDate", server.Now().ticks}};
    };
    AddMadeUpTeammates(server, anna, {stars(164), stars(163), stars(163)});
    anna.Tap("Home");
}

/// The player's ten stars of her own bring the team's to 500, and the treasure's popup shows the first box in reach.
void OpenTheFirstBoxInReach(Player& player) {
    StartTheTreasure(player, "490/3000");
    WinTreasureStars(player, 10);
    TapEvent(player, "Varev Avizerir");
    player.WaitFor("500/3000");
}

/// Anna, in Owls with Bert and three made-up teammates whose stars make 490, takes the first box with her tenth star.
/// Her round of the team treasure then begins afresh: on a second game, signed in as herself, or on her own game after
/// a switch to another account and back. Her ten stars there bring the box within reach again, and it stays taken.
class TeamTreasureAfreshJourney : public testing::TestWithParam<bool> {};

TEST_P(TeamTreasureAfreshJourney, ABoxTakenInTheRoundIsNotPaidAgainToThePlayerWhoseRoundBeginsAfresh) {
    const bool switches = GetParam();
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUpAtFourHundredNinety(server, anna, bert);
    bert.Tap("Home");
    OpenTheFirstBoxInReach(anna);
    const int coins = anna.Coins();
    anna.Tap("Box 1");
    anna.WaitUntil("the box's share", [&] { return anna.Coins() == coins + 10; });
    anna.Tap("Tap to claim");
    anna.Tap("Close");
    anna.Run(2);

    std::optional<Player> second;
    if (switches) {
        Player cara(server.GameOptions());
        cara.StartAtHome(TeamLevel);
        SignIn(cara, "cara\tsecret");
        cara.Quit();
        for (const char* account : {"cara\tsecret", "anna\tsecret"}) {
            anna.Set("IsLoggedIn", 0);
            SignIn(anna, account);
        }
    } else {
        anna.Quit();
        second.emplace(server.GameOptions());
        second->StartAtHome(TeamLevel);
        SignIn(*second, "anna\tsecret");
    }
    Player& again = second ? *second : anna;
    OpenTheFirstBoxInReach(again);
    const int before = again.Coins();
    again.Tap("Box 1");
    again.Run(3);
    EXPECT_EQ(again.Coins(), before) << "the box was paid before";
    EXPECT_TRUE(TreasureBoxTaken(again, 0));
    again.Tap("Close");
    again.Run(2);
    EXPECT_EQ(again.Coins(), before) << "nor does closing the popup pay it";
}

INSTANTIATE_TEST_SUITE_P(Where, TeamTreasureAfreshJourney, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "AfterASwitchOfAccounts" : "OnASecondGame"; });

/// Anna plays on two games at once, signed in as herself on both, with her team's stars at 490 on each. Both show the
/// first box in reach, and she takes it on both, the second game with its connection lost or not: it pays once in all.
class TeamTreasureTwoGamesJourney : public testing::TestWithParam<bool> {};

TEST_P(TeamTreasureTwoGamesJourney, TheSameBoxTakenOnTwoGamesOfOnePlayerAtOncePaysOnce) {
    const bool offline = GetParam();
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUpAtFourHundredNinety(server, anna, bert);
    Player second(server.GameOptions());
    second.StartAtHome(TeamLevel);
    SignIn(second, "anna\tsecret");
    for (Player* game : {&anna, &second}) OpenTheFirstBoxInReach(*game);
    const int coins = anna.Coins() + second.Coins();
    if (offline) second.Do("online", {{"on", false}});
    anna.Tap("Box 1");
    second.Tap("Box 1");
    for (Player* game : {&anna, &second}) game->Run(3);
    if (offline) second.Do("online", {{"on", true}});
    for (Player* game : {&anna, &second}) game->Run(3);
    EXPECT_EQ(anna.Coins() + second.Coins(), coins + 10)
        << "one share of the box, on one game or the other: " << anna.Coins() << " and " << second.Coins();
}

INSTANTIATE_TEST_SUITE_P(Second, TeamTreasureTwoGamesJourney, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

/// Anna plays on two games, signed in as herself on both, in Owls with Bert and three made-up teammates, of whom one
/// scored 480 stars in the round. Her ten stars of her own bring the team's to 500 and her to the second place; she
/// leaves the first box untaken. After the round each game pays it, with her place's prize, as its popup closes: once
/// in all, and nothing more after a restart of each.
TEST(TeamTreasureTwoGamesJourney, TheBoxAndThePlaceOfARoundThatHasEndedPayOnceOnTwoGamesOfOnePlayer) {
    CloudServer server(Monday);
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, TeamLevel);
    const auto stars = [&](int count) {
        return CloudMap{{"TeamTrmScore", count}, {"LastTeamTrmScoreUpdateDate", server.Now().ticks}};
    };
    AddMadeUpTeammates(server, anna, {stars(480), stars(5), stars(5)});
    anna.Tap("Home");
    bert.Quit();
    Player second(server.GameOptions());
    second.StartAtHome(TeamLevel);
    SignIn(second, "anna\tsecret");
    for (Player* game : {&anna, &second}) {
        StartTheTreasure(*game, "490/3000");
        WinTreasureStars(*game, 10);
    }

    // The round is over.
    for (Player* game : {&anna, &second}) game->Quit();
    server.MoveClockTo(Monday + TimeSpan::FromDays(4));
    for (Player* game : {&anna, &second}) {
        game->RestartAt(server.Now());
        game->WaitForScene("LevelScene");
        Settle(*game);
    }
    const int coins = CoinsOnBoth(anna, second);
    for (Player* game : {&anna, &second}) {
        TapEvent(*game, "Varev Avizerir");
        game->WaitFor("500/3000");
    }
    anna.Tap("Close");
    second.Tap("Close");
    anna.WaitFor("Take Your Reward!");
    // The box's share and the second place's prize.
    constexpr int Paid = 10 + 90;
    anna.WaitUntil("the box and the place", [&] {
        second.Run(0.1);
        return CoinsOnBoth(anna, second) >= coins + Paid;
    });
    for (int round = 0; round < 3; ++round)
        for (Player* game : {&anna, &second}) game->Run(1);
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + Paid)
        << "one box and one place, on one game or the other: " << anna.Coins() << " and " << second.Coins();

    for (Player* game : {&anna, &second}) {
        game->Restart();
        game->WaitForScene("LevelScene");
        Settle(*game);
        game->Run(3);
    }
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + Paid) << "after a restart of each";
}

}  // namespace
}  // namespace dm
