#include "journeys/chat_lines.hpp"
#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"

namespace dm {
namespace {

std::string TeamField(Player& player, const std::string& team, const std::string& field) {
    return player.Do("team", {{"team", team}})["fields"].value(field, "");
}

/// Anna, at level 25, founds the private team "Owls", which asks for level 21; returns its id.
std::string FoundOwls(Player& anna) {
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    anna.Tap("TypeRight");
    for (int level = 4; level < 21; ++level) anna.Tap("LevelUp");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.WaitFor("Congratulations, You have created a New team");
    return anna.Get("CurrentUser_TeamID");
}

/// From the join tab, with `typed` in its search field, Bert finds the team by its name and opens it.
void FindOwls(Player& bert, const std::string& typed = "") {
    bert.TypeInto("FindTeamField", std::string("Owls").substr(typed.size()));
    bert.Tap("SearchTeams");
    bert.WaitFor("1/30");
    bert.Tap("JoinTeamRow");
    bert.WaitFor("We bake at night");
}

class JoinJourney : public MeetingJourney {};

TEST_P(JoinJourney, APrivateTeamTakesInTheOneWhoAskedWhoIsPromotedThenKickedAndTheLastToLeaveEndsTheTeam) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 25, Account("anna"));
    StartSignedIn(bert, 20, Account("bert"));
    const std::string team = FoundOwls(anna);
    ASSERT_FALSE(team.empty());

    bert.Tap("Community");
    bert.Tap("JoinTab");
    bert.TypeInto("FindTeamField", "Ow");
    bert.Tap("SearchTeams");
    bert.WaitFor("Please Enter at least 3 characters!");
    FindOwls(bert, "Ow");
    bert.Tap("JoinThisTeam");
    bert.WaitFor("Your level is not enough for this team");

    bert.Set("CurrentLevelActiveNo", 22);
    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.Tap("JoinTab");
    FindOwls(bert);
    bert.Tap("JoinThisTeam");
    bert.WaitFor("Requested");
    bert.Tap("Close");
    bert.Tap("JoinTeamRow");
    bert.Tap("JoinRequested");
    bert.WaitFor("You already requested to join team!!");
    bert.Tap("Close");

    // Anna sees the request in her team's chat; Bert, who is in no team, sees it in no chat of his.
    anna.WaitFor("bert wants to join");
    bert.Tap("WorldTab");
    bert.Run(2);
    EXPECT_FALSE(bert.Sees("wants to join")) << "the world chat";
    if (bert.CanTap("TeamChatTab")) {
        bert.Tap("TeamChatTab");
        bert.Run(2);
        EXPECT_FALSE(bert.Sees("wants to join")) << "the team chat tab";
    }
    anna.Tap("Accept");
    anna.WaitUntil("Bert in the team", [&] { return TeamField(anna, team, "Member") == "2"; });
    bert.WaitFor("bert has joined the Team");
    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.WaitFor("Owls");
    EXPECT_EQ(bert.Get("CurrentUser_TeamID"), team);
    bert.WaitUntil("a member's tabs across the restart", [&] { return bert.CanTap("MyTeamTab"); });

    anna.Tap("MyTeamTab");
    anna.Tap("bert");
    // His name and his level stay in sight beside what she may do.
    EXPECT_TRUE(anna.CanTap("Promote"));
    EXPECT_TRUE(anna.Sees("bert") && anna.Sees("22")) << anna.Describe();
    anna.Tap("Promote");
    anna.WaitFor("User has been promoted by you");
    EXPECT_EQ(TeamField(anna, team, "CoLeader"), bert.Get("UserUniqueIDForDataSave").get<std::string>());
    anna.Tap("MyTeamTab");
    anna.WaitFor("Co-Leader");

    anna.Tap("bert");
    EXPECT_FALSE(anna.CanTap("Promote")) << "the co-leader can only be demoted";
    anna.Tap("Kick");
    anna.WaitFor("User has been removed");
    // The kick takes Bert out as his stored record says, which takes Anna's game a few frames.
    anna.WaitUntil("the kick in the team's record", [&] { return TeamField(anna, team, "Member") == "1"; });
    bert.WaitFor("A team costs 100 coins.");
    EXPECT_EQ(TeamField(anna, team, "CoLeader"), "");
    const std::string bertId = bert.Get("UserUniqueIDForDataSave").get<std::string>();
    EXPECT_EQ(anna.Do("record", {{"user", bertId}})["fields"].value("TeamID", "?"), "");
    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.WaitFor("A team costs 100 coins.");
    EXPECT_FALSE(bert.CanTap("MyTeamTab")) << "no member's tabs after the restart";
    const Player::Json kept = bert.Get("CurrentUser_TeamID");
    EXPECT_TRUE(kept.is_null() || kept.get<std::string>().empty()) << kept;

    anna.Tap("MyTeamTab");
    anna.WaitFor("1/30");
    EXPECT_FALSE(anna.Sees("bert")) << "the kicked member's row";
    anna.Tap("LeaveTeam");
    anna.Tap("LeaveYes");
    anna.WaitFor("A team costs 100 coins.");
    anna.WaitUntil("the team to go", [&] { return !anna.Do("team", {{"team", team}})["exists"].get<bool>(); });
}

// A request to join that a row takes away builds the team's chat again: the leader who declines it far up the chat is
// taken down to its newest line once her finger has left the row.
TEST_P(JoinJourney, ALeaderWhoDeclinesARequestFarUpTheChatIsTakenToItsNewestLine) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 25, Account("anna"));
    StartSignedIn(bert, 22, Account("bert"));
    FoundOwls(anna);
    bert.Tap("Community");
    bert.Tap("JoinTab");
    FindOwls(bert);
    bert.Tap("JoinThisTeam");
    bert.WaitFor("Requested");
    anna.WaitFor("bert wants to join");

    // Fewer than the server takes from one player in a few seconds.
    constexpr int Lines = 8;
    for (int line = 1; line <= Lines; ++line) Say(anna, Line(line));
    // Her own lines come back from the cloud, and each takes her down to it.
    anna.Run(2);
    WaitForChatAtRest(anna);
    const std::set<int> atEnd = NumbersShown(anna);
    ASSERT_TRUE(atEnd.contains(Lines)) << anna.Describe();
    std::map<std::string, double> widths = LineWidths(anna);
    ASSERT_NO_FATAL_FAILURE(ScrollFarUp(anna, atEnd));
    ASSERT_TRUE(anna.Sees("bert wants to join")) << anna.Describe();
    anna.Run(1);
    widths.merge(LineWidths(anna));

    anna.Tap("Decline");
    anna.WaitUntil("the chat's newest line", [&] { return NumbersShown(anna).contains(Lines); }, 10);
    WaitForChatAtRest(anna);
    EXPECT_TRUE(NumbersShown(anna).contains(Lines)) << anna.Describe();
    EXPECT_FALSE(anna.Sees("wants to join"));
    // Each line as wide as it was first drawn, once the chat holds still: no row is caught growing in again.
    for (const auto& [line, width] : LineWidths(anna)) {
        if (widths.contains(line)) EXPECT_NEAR(width, widths[line], 1) << "built again: " << line;
    }
    // Up at its top again, the chat holds its lines in their order with no request among them.
    WheelChatAtFullWidth(anna, 60, widths);
    EXPECT_FALSE(anna.Sees("wants to join")) << anna.Describe();
    EXPECT_TRUE(NumbersShown(anna).contains(1)) << anna.Describe();
}

TEST_P(JoinJourney, APlayerWhoChangesTeamsIsListedInTheOpenOneAndTheTeamHeLeftAloneEnds) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 25, Account("anna"));
    StartSignedIn(bert, 25, Account("bert"));
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.WaitFor("Congratulations, You have created a New team");
    const std::string owls = anna.Get("CurrentUser_TeamID");
    bert.Tap("Community");
    bert.WaitFor("Create Team");
    FoundTeam(bert, "Hawks", "We fry at dawn");
    bert.WaitFor("Congratulations, You have created a New team");
    const std::string hawks = bert.Get("CurrentUser_TeamID");

    bert.Tap("Rankings");
    bert.Tap("TeamsButton");
    bert.Tap("Owls");
    bert.WaitFor("We bake at night");
    bert.Tap("JoinThisTeam");
    bert.WaitFor("Change Team");
    bert.Tap("ChangeYes");
    bert.WaitFor("bert has joined the Team");
    const std::string bertId = bert.Get("UserUniqueIDForDataSave");
    anna.WaitUntil("Bert in the team's record", [&] {
        return TeamField(anna, owls, "TeamUserIDs") ==
               anna.Get("UserUniqueIDForDataSave").get<std::string>() + "," + bertId;
    });
    EXPECT_EQ(TeamField(anna, owls, "Member"), "2");
    bert.WaitUntil(
        "the team he left alone to go", [&] { return !bert.Do("team", {{"team", hawks}})["exists"].get<bool>(); });
    EXPECT_EQ(anna.Do("record", {{"user", bertId}})["fields"].value("TeamID", "?"), owls);
    anna.WaitFor("bert has joined the Team");

    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.WaitFor("Owls");
    bert.WaitFor("bert has joined the Team");
    EXPECT_EQ(bert.Get("CurrentUser_TeamID"), owls);
}

// The leader's game wrote her record as she founded the team, a moment before the joiner's game first read it: she is
// in the game, and his header counts her so from his join on, before she changes anything.
TEST_P(JoinJourney, TheJoinersHeaderCountsTheLeaderWhoPlaysOnlineFromHisJoinOn) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 25, Account("anna"));
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.WaitFor("Congratulations, You have created a New team");
    anna.WaitFor("Online : 1/1");
    StartSignedIn(bert, 25, Account("bert"));
    bert.Tap("Community");
    bert.Tap("JoinTab");
    FindOwls(bert);
    bert.Tap("JoinThisTeam");
    bert.WaitFor("bert has joined the Team");
    bert.WaitFor("Online : 2/2");
    for (int look = 0; look < 10; ++look) {
        bert.Run(0.5);
        ASSERT_FALSE(bert.Sees("Online : 1/2")) << bert.Describe();
    }
    anna.WaitFor("Online : 2/2");
}

TEST_P(JoinJourney, BeforeSearchingAPlayerSeesTheTeamsOfHerLevelAndTheRandomButtonShowsOne) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 25, Account("anna"));
    StartSignedIn(bert, 20, Account("bert"));
    ASSERT_FALSE(FoundOwls(anna).empty());

    // Owls asks for level 21.
    bert.Tap("Community");
    bert.Tap("JoinTab");
    bert.WaitFor("No teams yet. Found the first!");
    EXPECT_FALSE(bert.Sees("Owls"));

    bert.Set("CurrentLevelActiveNo", 22);
    bert.Restart();
    bert.WaitForScene("LevelScene");
    bert.Tap("Community");
    bert.Tap("JoinTab");
    bert.WaitFor("1/30");
    EXPECT_TRUE(bert.Sees("Owls"));
    bert.Tap("RandomTeam");
    bert.WaitFor("Required Level");
    bert.WaitUntil("the team to join", [&] { return bert.CanTap("JoinThisTeam"); });
}

INSTANTIATE_TEST_SUITE_P(, JoinJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
