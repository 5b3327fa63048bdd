#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// From the home page after a league: claims the player's `share` on the board, and kills the game while the chest
/// shows. The share is paid once, and the league is over.
void ClaimAcrossAKill(Player& player, int share) {
    Settle(player);
    const int coins = player.Coins();
    OpenSquadLeague(player);
    player.WaitFor("Your team's place");
    player.Tap("Claim");
    player.WaitFor("Take Your Reward!");
    player.KillAndRestart();
    player.WaitForScene("LevelScene");
    EXPECT_EQ(player.Coins(), coins + share);
    OpenSquadLeague(player);
    player.WaitFor("This league is over.");
    EXPECT_EQ(player.Coins(), coins + share) << "paid once";
}

/// Anna at level 37 on Friday, the league's first day, in a team of six whose others scored 14 this week; Salt Cellar
/// has 25, Honey Jar 4.
class SquadLeagueJourney : public testing::Test {
protected:
    SquadLeagueJourney() {
        anna.StartAtHome(37);
        anna.Restart(4 * Player::Day);
        anna.WaitForScene("LevelScene");
        anna.Open("squad_league_team");
    }

    /// Joins the league from its information, scores `levels` levels, and comes back once it is over.
    void PlayTheWeek(int levels) {
        OpenSquadLeague(anna);
        anna.WaitFor("Win levels with your team and climb the league!");
        anna.Tap("League Play");
        anna.WaitFor("Your team's place");
        EXPECT_TRUE(anna.Sees("Salt Cellar"));
        anna.Tap("Close");
        anna.Tap("Home");
        for (int won = 1; won <= levels; ++won) {
            Settle(anna);
            WinLevel(anna);
            ASSERT_EQ(anna.Get("TeamTournamentScore"), won);
        }
        anna.Run(2);
        anna.Restart(3 * Player::Day);
        anna.WaitForScene("LevelScene");
    }

    Player anna;
};

TEST_F(SquadLeagueJourney, FivePointsInSecondPlaceClaimAThirdOfTheTeamsNinetyAndEndTheLeague) {
    PlayTheWeek(5);
    Settle(anna);
    const int coins = anna.Coins();
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    EXPECT_TRUE(anna.Sees("90"));
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    EXPECT_EQ(anna.Coins(), coins + 3);
    anna.Tap("Tap to claim");
    anna.Run(3);
    EXPECT_TRUE(anna.Get("TeamTournamentDataKey").is_null());
    EXPECT_EQ(anna.Coins(), coins + 3);
}

TEST_F(SquadLeagueJourney, AKillWhileTheChestShowsPaysTheShareOnce) {
    PlayTheWeek(5);
    ClaimAcrossAKill(anna, 3);
}

/// The claim that a close sends hears no answer, or is refused: the board goes all the same, and the league waits,
/// across a restart, for the next opening, which offers the share again and pays it once.
class SquadLeagueUnansweredClose : public SquadLeagueJourney, public testing::WithParamInterface<const char*> {};

TEST_P(SquadLeagueUnansweredClose, HidesTheBoardAndTheNextOpeningPaysTheShareOnce) {
    PlayTheWeek(5);
    Settle(anna);
    const int coins = anna.Coins();
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    anna.Fail(GetParam());
    anna.Tap("Close");
    anna.WaitFor("Something Went Wrong ! Please Try Again Later !");
    anna.ExpectError("A claim of the Squad League's share could not be recorded");
    anna.Run(3);
    EXPECT_FALSE(anna.Sees("Your team's place")) << "the board closes";
    EXPECT_EQ(anna.Coins(), coins);
    EXPECT_FALSE(anna.Get("TeamTournamentDataKey").is_null()) << "the league stays for the next opening";

    anna.Restart();
    anna.WaitForScene("LevelScene");
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    anna.Tap("Tap to claim");
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 3);
    EXPECT_TRUE(anna.Get("TeamTournamentDataKey").is_null());
}

INSTANTIATE_TEST_SUITE_P(SquadLeagueJourney, SquadLeagueUnansweredClose,
    testing::Values("cloud.write", "cloud.refusal"), [](const testing::TestParamInfo<const char*>& info) {
        return std::string(info.param) == "cloud.write" ? "NoAnswer" : "Refused";
    });

TEST_F(SquadLeagueJourney, FourPointsEarnNoShareAndTheLeagueSaysItIsFinished) {
    PlayTheWeek(4);
    Settle(anna);
    const int coins = anna.Coins();
    OpenSquadLeague(anna);
    anna.WaitFor("This league is over.");
    EXPECT_TRUE(anna.Sees("Finished"));
    anna.Tap("League Play");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("Please join the team!"));
    EXPECT_EQ(anna.Coins(), coins);
}

/// Anna, in no team on the league's first day, takes the fullest team that the league's information proposes, and
/// then plays in it.
TEST(SquadLeagueRandomTeamJourney, ATeamlessPlayerJoinsTheProposedTeamFromTheInformationAndThenSeesHerTeamsPlace) {
    Player anna;
    anna.StartAtHome(37);
    anna.Restart(4 * Player::Day);
    anna.WaitForScene("LevelScene");
    anna.Open("squad_league_teamless");
    OpenSquadLeague(anna);
    JoinRandomTeam(anna);

    OpenSquadLeague(anna);
    if (anna.CanTap("League Play")) anna.Tap("League Play");
    anna.WaitFor("Your team's place");
    EXPECT_FALSE(anna.Sees("Random Team")) << "she has a team now";
}

// Through the server, whose clock starts in the last hour of a league, and is moved past its end.

/// The league's total of the team of that id, as the game's copy of its record says.
std::string TotalOf(Player& player, const std::string& team) {
    return player.Do("team", {{"team", team}})["fields"].value("TrmScore", "");
}

TEST(SquadLeagueServerJourney, TwoTeamsAgreeOnTheirTotalsOnBothGamesAndTheEndedLeaguePaysTheShareOnceAcrossAKill) {
    // Time enough for the games' clocks, which run ahead of the server's while the journey plays, to found the teams
    // and win the levels inside the league.
    CloudServer server(LeagueEnd - TimeSpan::FromHours(1));
    // Two phones draw different numbers, and so different team ids.
    std::vector<std::string> second = server.GameOptions();
    second.insert(second.end(), {"--seed", "2"});
    Player anna(server.GameOptions()), bert(second);
    const std::string owls = FoundALeagueTeam(server, anna, "anna\tsecret", "Owls", "o", {5, 4, 3, 2});
    const std::string larks = FoundALeagueTeam(server, bert, "bert\tsecret", "Larks", "l", {6, 5, 4, 3});

    // Both join the league, which counts the levels won from then on.
    for (Player* player : {&anna, &bert}) JoinSquadLeague(*player);
    for (int won = 1; won <= 5; ++won) {
        WinLevel(anna);
        EXPECT_EQ(anna.Get("TeamTournamentScore"), won);
    }
    for (int won = 1; won <= 2; ++won) WinLevel(bert);

    // Owls have 14 and Anna's 5, Larks 18 and Bert's 2: each game writes the totals back, and both agree.
    for (Player* player : {&anna, &bert}) {
        OpenSquadLeague(*player);
        player->WaitFor("Your team's place");
        player->WaitFor("Owls");
        player->WaitFor("Larks");
        EXPECT_FALSE(player->Sees("Finished")) << "the league still runs";
        player->Tap("Close");
    }
    for (Player* player : {&anna, &bert}) {
        player->WaitUntil("Owls' total", [&] { return TotalOf(*player, owls) == "19"; });
        player->WaitUntil("Larks' total", [&] { return TotalOf(*player, larks) == "20"; });
    }

    // Past the league's end, Anna's five points in second place claim a thirtieth of its 90 coins.
    anna.Quit();
    bert.Quit();
    server.MoveClockTo(LeagueEnd + TimeSpan::FromMinutes(1));
    anna.RestartAt(server.Now());
    anna.WaitForScene("LevelScene");
    ClaimAcrossAKill(anna, 3);

    // Bert's two points earn no share.
    bert.RestartAt(server.Now());
    bert.WaitForScene("LevelScene");
    Settle(bert);
    const int berts = bert.Coins();
    OpenSquadLeague(bert);
    bert.WaitFor("This league is over.");
    EXPECT_EQ(bert.Coins(), berts);
}

/// Anna plays on two games at once, signed in as herself on both, and opened the board on each while the league ran.
/// Past its end her five points in first place claim a thirtieth of its 150 coins on one game: the other, before and
/// after a restart, pays her nothing more.
TEST(SquadLeagueServerJourney, TwoGamesOfOnePlayerPayHerShareOnce) {
    CloudServer server(LeagueEnd - TimeSpan::FromHours(1));
    Player anna(server.GameOptions()), second(server.GameOptions());
    FoundALeagueTeam(server, anna, "anna\tsecret", "Owls", "o", {5, 4, 3, 2});
    second.StartAtHome(40);
    SignIn(second, "anna\tsecret");
    for (Player* game : {&anna, &second}) JoinSquadLeague(*game);
    for (int won = 1; won <= 5; ++won) WinLevel(anna);
    anna.Run(2);

    anna.Quit();
    second.Quit();
    server.MoveClockTo(LeagueEnd + TimeSpan::FromMinutes(1));
    for (Player* game : {&anna, &second}) {
        game->RestartAt(server.Now());
        game->WaitForScene("LevelScene");
        Settle(*game);
    }
    const int coins = CoinsOnBoth(anna, second);
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    anna.Tap("Claim");
    anna.WaitFor("Take Your Reward!");
    anna.Tap("Tap to claim");
    anna.Run(3);
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 5);

    for (int opening = 0; opening < 2; ++opening) {
        OpenSquadLeague(second);
        second.Run(2);
        if (second.CanTap("Claim")) {
            second.Tap("Claim");
            second.Run(3);
            if (second.CanTap("Tap to claim")) second.Tap("Tap to claim");
            second.Run(2);
        }
        EXPECT_EQ(CoinsOnBoth(anna, second), coins + 5) << "paid once, on one game of hers";
        second.Restart();
        second.WaitForScene("LevelScene");
        Settle(second);
    }
}

/// The texts on the line of the first text that is `name`, on the player's screen.
std::vector<std::string> LineOf(Player& player, const std::string& name) {
    const Json texts = player.Do("look")["texts"];
    const auto named = std::ranges::find_if(texts, [&](const Json& text) { return text["text"] == name; });
    if (named == texts.end()) return {};
    const double top = (*named)["rect"][1].get<double>(), height = (*named)["rect"][3].get<double>();
    std::vector<std::string> line;
    for (const Json& text : texts) {
        const double middle = text["rect"][1].get<double>() + text["rect"][3].get<double>() / 2;
        if (middle > top - height && middle < top + 2 * height) line.push_back(text["text"]);
    }
    return line;
}

bool OnLineOf(Player& player, const std::string& name, const std::string& text) {
    const std::vector<std::string> line = LineOf(player, name);
    return std::ranges::find(line, text) != line.end();
}

/// The top of the first text on the player's screen that is `text`, or 0.
double TopOf(Player& player, const std::string& text) {
    const Json texts = player.Do("look")["texts"];
    const auto found = std::ranges::find_if(texts, [&](const Json& shown) { return shown["text"] == text; });
    return found == texts.end() ? 0.0 : (*found)["rect"][1].get<double>();
}

/// Anna's board stays open while Bert, of another team, wins levels on his game: the Larks' total and place move on
/// her board without her reopening it.
TEST(SquadLeagueServerJourney, AnOpenBoardFollowsTheLevelsThatAnotherGameWins) {
    CloudServer server(LeagueEnd - TimeSpan::FromHours(1));
    std::vector<std::string> second = server.GameOptions();
    second.insert(second.end(), {"--seed", "2"});
    Player anna(server.GameOptions()), bert(second);
    FoundALeagueTeam(server, anna, "anna\tsecret", "Owls", "o", {5, 4, 3, 7});
    FoundALeagueTeam(server, bert, "bert\tsecret", "Larks", "l", {6, 5, 4, 3});
    for (Player* player : {&anna, &bert}) JoinSquadLeague(*player);

    // Owls 19, Larks 18.
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    anna.WaitUntil("the Larks' 18", [&] { return OnLineOf(anna, "Larks", "18"); });
    EXPECT_TRUE(OnLineOf(anna, "Owls", "19"));
    EXPECT_LT(TopOf(anna, "Owls"), TopOf(anna, "Larks"));
    for (int won = 1; won <= 3; ++won) WinLevel(bert);
    anna.WaitUntil("the Larks' 21 on her open board", [&] { return OnLineOf(anna, "Larks", "21"); }, 20);
    anna.WaitUntil("the Larks above the Owls", [&] { return TopOf(anna, "Larks") < TopOf(anna, "Owls"); });
    EXPECT_TRUE(OnLineOf(anna, "Owls", "19"));
}

/// Anna and Bert of one team, with three made-up teammates who scored 9 in this league, play on two games at once
/// through the server. Bert restarts his game between his two wins and plays on at once, with no screen of teams
/// opened: each game still counts the other's wins into the team's total.
TEST(SquadLeagueServerJourney, TwoGamesOfOneTeamCountEachOthersWinsAcrossARestartAndAgreeOnTheTotal) {
    CloudServer server(LeagueEnd - TimeSpan::FromHours(3));
    std::vector<std::string> second = server.GameOptions();
    second.insert(second.end(), {"--seed", "2"});
    Player anna(server.GameOptions()), bert(second);
    TeamUp(anna, bert, 40);
    for (Player* player : {&anna, &bert}) player->Tap("Home");
    const auto scored = [&](int points) {
        return CloudMap{{"TrmScore", points}, {"LastTrmScoreUpdatedDate", server.Now().ticks}};
    };
    AddMadeUpTeammates(server, anna, {scored(5), scored(4), scored(0)}, "o");
    const std::string owls = anna.Get("CurrentUser_TeamID");

    // The league's card, past what the home page pays as it settles, such as a finished menu of the week.
    const auto open = [](Player& player) {
        Settle(player);
        ClearTheWayTo(player, "Events", true);
        TapEventCard(player, "Squad League Card");
        player.Run(2);
    };
    for (Player* player : {&anna, &bert}) {
        open(*player);
        player->WaitFor("Win levels with your team and climb the league!");
        player->Tap("League Play");
        player->WaitFor("Your team's place");
        player->Tap("Close");
        player->Tap("Home");
    }
    for (int won = 1; won <= 3; ++won) {
        WinLevel(anna);
        if (won < 3) WinLevel(bert);
        if (won == 1) {
            bert.Restart();
            bert.WaitForScene("LevelScene");
        }
    }
    EXPECT_EQ(anna.Get("TeamTournamentScore"), 3);
    EXPECT_EQ(bert.Get("TeamTournamentScore"), 2);

    // 9, Anna's 3 and Bert's 2, as each game reckons it, the first before the second has opened the league again.
    for (Player* player : {&anna, &bert}) {
        open(*player);
        player->WaitFor("Your team's place");
        player->WaitUntil("the Owls' total", [&] { return TotalOf(*player, owls) == "14"; });
        player->Tap("Close");
    }
}

}  // namespace
}  // namespace dm
