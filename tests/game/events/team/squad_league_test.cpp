#include "game/events/team/squad_league/squad_league.hpp"

#include <cstdio>
#include <set>

#include "../events_test.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/schedule.hpp"
#include "game/events/team/squad_league/board.hpp"
#include "game/events/team/squad_league/league_claims.hpp"
#include "game/events/team/squad_league/league_hooks.hpp"
#include "game/events/team/squad_league/squad_league_layout.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/displays.hpp"
#include "support/held_cloud.hpp"
#include "support/thread_time.hpp"

namespace dm {
namespace {

using League = Qor_SquadLeagueManager;

/// Anna of the bakers, five of them, against the cooks, five too, on Friday in a league from Friday to Sunday.
class SquadLeagueTest : public EventsTest {
protected:
    SquadLeagueTest() {
        SPrefs::SetInt(Qor_DBKeys::Level, 40);
        GoTo("2026-03-06T10:00:00Z");
        auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Friday", "EndDay": "Sunday"})");
        entry.UnlockedAt = 36;
        check.timeScript = Spawn<Qor_WeekMonthlyEventTimer>(League::EventKey, entry);
        RunFrames();
        // The caches outlive a test.
        Qor_AllUsers::Users.clear();
        Qor_AllTeams::Teams.clear();
        SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, "me");
        SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, "bakers");
        Qor_GameUtilities::SetLogin();
        Qor_CurrentUser::SetCurrentUser(Member("me", "bakers", 0));
        for (const char* id : {"bea", "carl", "dan", "eve"}) Member(id, "bakers", 0);
        for (const char* id : {"f1", "f2", "f3", "f4", "f5"}) Member(id, "cooks", 0);
        for (const char* id : {"bakers", "cooks"}) {
            auto team = std::make_shared<Qor_TeamDetail>();
            team->TeamID = team->TeamName = id;
            team->Member = 5;
            team->TeamUserIDs = id == std::string("bakers") ? "me,bea,carl,dan,eve" : "f1,f2,f3,f4,f5";
            Qor_AllTeams::Teams[id] = team;
        }
        Qor_AllUsers::isUsersLoaded = Qor_AllTeams::isTeamsLoaded = true;
    }

    /// A member's points of now, in the cloud record.
    static UserRecord Member(const std::string& id, const std::string& team, int points) {
        auto user = Qor_AllUsers::GetUserDetail(id);
        if (!user) {
            user = std::make_shared<Qor_LBUserDetail>();
            user->ID = user->DisplayName = id;
            user->TeamID = team;
            Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        }
        for (const UserRecord& record : {user, id == "me" ? Qor_CurrentUser::User() : user}) {
            record->TeamTournamentScore = points;
            record->TeamTournamentScoreUpdatedDate = points > 0 ? Qor_GameUtilities::Now().ticks : 0;
        }
        // The player's own points are the device's, which reach the player's record.
        if (id == "me") SPrefs::SetInt(Qor_DBKeys::TeamTournamentScore, points);
        return user;
    }

    /// A week's league, played and over: the snapshot of Friday, the points of Sunday, the reckoning of Monday.
    League& PlayedWeek(int mine, int bakers, int cooks) {
        league.GenerateOrLoadTeamTournamentData();
        GoTo("2026-03-08T20:00:00Z");
        Member("me", "bakers", mine);
        Member("bea", "bakers", bakers);
        Member("f1", "cooks", cooks);
        GoTo("2026-03-09T10:00:00Z");
        check.timeScript->CheckEventIsActiveNew();
        league.GenerateOrLoadTeamTournamentData();
        return league;
    }

    /// The board, in a canvas of its own, past the league's information.
    Qor_SquadLeague_PlayAreaPopupController& OpenBoard() {
        Node& feature = Spawn(View("League").With<Canvas>());
        auto& board = feature.Add<Qor_SquadLeague_PlayAreaPopupController>();
        feature.Add(squad_league::Board(board, feature));
        Qor_SquadLeague_InfoPopupController::IsOpenOnce = true;
        RunFrames();
        board.OpenPopup();
        RunUntil([&] { return board.IsPopupActive; });
        return board;
    }

    Qor_SquadLeagueStartCheck& check = Spawn<Qor_SquadLeagueStartCheck>();
    League& league =
        Spawn<League>(Qor_SquadLeagueData{.TeamRewards = {{RewardTypes::Coin, 150}, {RewardTypes::Coin, 90}}});
};

TEST_F(SquadLeagueTest, TiesKeepTheListsOrderSoThePlayerAndTheOwnTeamLeadThem) {
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(league.GetRank("me"), 0);
    EXPECT_EQ(league.GetMyTeamRank(), 1);
    Member("bea", "bakers", 3);
    Member("f1", "cooks", 3);
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(league.GetRank("bea"), 0);
    EXPECT_EQ(league.GetRank("me"), 1);
    EXPECT_EQ(league.GetMyTeamRank(), 1) << "the bakers lead the cooks on equal totals";
}

TEST_F(SquadLeagueTest, InAFinishedLeagueEveryTeamIsCountedByTheSameRule) {
    PlayedWeek(5, 2, 9);
    ASSERT_FALSE(league.IsNewRecord);
    const auto teams = league.GetSortedParticipantTeams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].TeamID, "cooks");
    EXPECT_EQ(teams[0].ReachScore, 9);
    EXPECT_EQ(teams[1].ReachScore, 7);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->TrmScore, 9) << "the totals go back to the team records";
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("bakers")->TrmScore, 7);
}

TEST_F(SquadLeagueTest, TeammatesClaimingHugeScoresCannotTurnTheOwnTotalNegative) {
    league.GenerateOrLoadTeamTournamentData();
    Member("bea", "bakers", INT32_MAX);
    Member("carl", "bakers", INT32_MAX);
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(league.GetTeamScore(), INT32_MAX);
    EXPECT_EQ(league.GetMyTeamRank(), 1);
}

// Bea's and f1's records say -2,000,000,000 points of this league, which any player may write of her own.
TEST_F(SquadLeagueTest, AMemberBelowNothingTakesNothingFromHerTeamOnAnyDevice) {
    league.GenerateOrLoadTeamTournamentData();
    Member("me", "bakers", 5);
    Member("carl", "bakers", 10);
    Member("f2", "cooks", 3);
    for (const char* id : {"bea", "f1"}) Member(id, "", 1)->TeamTournamentScore = -2'000'000'000;
    league.GenerateOrLoadTeamTournamentData();
    std::map<std::string, int> totals;
    for (const TeamTournamentTeam& team : league.GetSortedParticipantTeams()) totals[team.TeamID] = team.ReachScore;
    EXPECT_EQ(totals, (std::map<std::string, int>{{"bakers", 15}, {"cooks", 3}}));
    EXPECT_EQ(league.GetTeamScore(), 15);
    // The cooks' devices count the bakers as the bakers do.
    EXPECT_EQ(Qor_AllTeams::TournamentTotalOf(Qor_AllUsers::GetUsersInTeam("bakers"), false), 15);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->TrmScore, 3);
}

TEST_F(SquadLeagueTest, AStoredStartBelowZeroCannotWrapAHugeScoreIntoNothing) {
    league.GenerateOrLoadTeamTournamentData();
    (*league.teamTournamentUsersClass->eventGrpUsers)[1].StartScore = -1;
    league.SaveDataKey();
    Member("bea", "bakers", INT32_MAX);
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(league.GetRank("bea"), 0);
    EXPECT_EQ(league.GetSortedParticipantUsers().front().Contribution(), int64_t{INT32_MAX} + 1);
}

// Mallory's team lists the bakers and the cooks as its own, and her record names the bakers, who do not list her; Bert
// writes a member count of 1 into the cooks' record, which anybody may.
TEST_F(SquadLeagueTest, PointsCountOnlyForATeamThatListsTheMemberWhoseRecordNamesItAndTheListCountsTheMembers) {
    auto mallorys = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::Teams["cooks"]);
    mallorys->TeamID = mallorys->TeamName = "mallorys";
    mallorys->TeamUserIDs = "me,bea,carl,dan,eve,f1,f2,f3,f4,f5";
    Qor_AllTeams::Teams["mallorys"] = mallorys;
    Qor_AllTeams::Teams["cooks"]->Member = 1;
    Member("mallory", "bakers", 1000);
    Member("bea", "bakers", 4);
    Member("f1", "cooks", 6);
    Qor_AllTeams::Teams["bakers"]->TrmScore = 4;
    Qor_AllTeams::Teams["cooks"]->TrmScore = 6;
    league.GenerateOrLoadTeamTournamentData();
    league.GenerateOrLoadTeamTournamentData();

    EXPECT_EQ(league.GetIndexOfTeamtreasureUser("mallory"), -1) << "she is no baker";
    std::map<std::string, int> totals;
    for (const TeamTournamentTeam& team : league.GetSortedParticipantTeams()) totals[team.TeamID] = team.ReachScore;
    EXPECT_EQ(totals, (std::map<std::string, int>{{"bakers", 4}, {"cooks", 6}, {"mallorys", 0}}));
    EXPECT_EQ(league.GetMyTeamRank(), 2);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("bakers")->Member, 5) << "the count written back is of the listed";
}

// This device has read only two of the cooks: the count that the league writes back is their list's all the same, as
// every game counts a team, and not the cooks that it knows.
TEST_F(SquadLeagueTest, TheCountThatTheLeagueWritesBackIsTheTeamsListsAndNotOfTheMembersThisDeviceKnows) {
    for (const char* id : {"f3", "f4", "f5"}) Qor_AllUsers::Users.erase(id);
    Qor_AllTeams::Teams["cooks"]->Member = 2;
    league.GenerateOrLoadTeamTournamentData();
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->Member, 5);
}

// Anybody may pad a team's list with blanks, as many as its document holds.
TEST_F(SquadLeagueTest, ARivalsListPaddedWithAMegabyteOfBlanksCostsTheLeaguesReckoningNoLongFrame) {
    std::string cooks;
    for (int id = 1; id <= 30; ++id) {
        Member("f" + std::to_string(id), "cooks", id);
        cooks += (id > 1 ? "," : "") + std::string("f") + std::to_string(id);
    }
    Qor_AllTeams::Teams["cooks"]->TeamUserIDs = cooks + std::string(1 << 20, ' ');
    league.GenerateOrLoadTeamTournamentData();
    const double start = ThreadMilliseconds();
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_LT(ThreadMilliseconds() - start, 100);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->Member, 30);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->TrmScore, 30 * 31 / 2);
}

// A thousand rival teams of five, each member with points of this league: 5,010 players in the cache.
TEST_F(SquadLeagueTest, AReckoningOfAThousandTeamsTakesAFrameOfLittle) {
    for (int rival = 0; rival < 1000; ++rival) {
        auto team = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::Teams["cooks"]);
        team->TeamID = team->TeamName = "rival" + std::to_string(rival);
        team->TeamUserIDs.clear();
        for (int member = 0; member < 5; ++member) {
            const std::string id = team->TeamID + "-" + std::to_string(member);
            Member(id, team->TeamID, 1 + (rival * 7 + member) % 13);
            team->TeamUserIDs += (member ? "," : "") + id;
        }
        Qor_AllTeams::Teams[team->TeamID] = team;
    }
    league.GenerateOrLoadTeamTournamentData();
    league.GenerateOrLoadTeamTournamentData();
    // The open board's work of a frame after a change, and an opening's, which reads the stored snapshot first.
    double start = ThreadMilliseconds();
    league.UpdatedMembersAndTeams();
    const double reckoning = ThreadMilliseconds() - start;
    start = ThreadMilliseconds();
    league.GenerateOrLoadTeamTournamentData();
    const double opening = ThreadMilliseconds() - start;
    RecordProperty("reckoning_ms", std::to_string(reckoning));
    std::printf("Of 1,002 teams and 5,010 players: a reckoning took %.1f ms of the thread, an opening %.1f ms\n",
        reckoning, opening);
    // Of a build that leaves the game unoptimised, on a busy machine: a pass over every player for each team took
    // seconds.
    EXPECT_LT(reckoning, 100);
    const std::vector<TeamTournamentTeam> ranked = league.GetSortedParticipantTeams();
    ASSERT_EQ(ranked.size(), 1002u);
    for (int place = 0; place < std::ssize(ranked); ++place)
        ASSERT_EQ(ranked[place].Rank, place) << ranked[place].TeamID;
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("rival0")->TrmScore, 1 + 2 + 3 + 4 + 5);
}

// The home page armed the points on Friday, for the rest of the run.
TEST_F(SquadLeagueTest, AWinCountsWhileTheLeagueOfTheSnapshotRunsAndNeitherBeforeItsOpeningNorAfterItsEnd) {
    TeamTournamentScoreCollect::IsEventActiveAndUnlocked = true;
    TeamTournamentScoreCollect::IncreaseScore(1);
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore), 0) << "its opening would start them again";
    league.GenerateOrLoadTeamTournamentData();
    TeamTournamentScoreCollect::IncreaseScore(1);
    TeamTournamentScoreCollect::IncreaseScore(1);
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore), 2);
    GoTo("2026-03-09T10:00:00Z");
    TeamTournamentScoreCollect::IncreaseScore(1);
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore), 2) << "the ended league's total stands";
}

TEST_F(SquadLeagueTest, TheHomeButtonsPlaceIsTheOwnTeamsInTheStoredSnapshotOfThePlayer) {
    EXPECT_EQ(League::StoredTeamRank(), 0) << "no snapshot yet";
    Member("f1", "cooks", 9);
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(League::StoredTeamRank(), 2);
    SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, "someone else");
    EXPECT_EQ(League::StoredTeamRank(), 0);
}

TEST_F(SquadLeagueTest, AShareTakesFivePointsAPlaceWithARewardAndAnEndedLeagueAndIsClaimedOnce) {
    struct Case {
        int mine, cooks;
        bool claim;
    };
    for (const Case& week : {Case{4, 0, false}, Case{5, 0, true}, Case{5, 9, true}}) {
        SPrefs::DeleteKey(Qor_DBKeys::TeamTournamentDataKey);
        GoTo("2026-03-06T10:00:00Z");
        check.timeScript->CheckEventIsActiveNew();
        league.teamTournamentUsersClass.reset();
        PlayedWeek(week.mine, 0, week.cooks);
        EXPECT_EQ(league.HasClaimAvailable("me"), week.claim) << week.mine << " against " << week.cooks;
    }
    league.OnClaimed();
    EXPECT_FALSE(league.HasClaimAvailable("me"));
    EXPECT_EQ(league.MemberShare(2)->Amount, 3);
    EXPECT_FALSE(league.MemberShare(3));
}

TEST_F(SquadLeagueTest, AClaimLeavesThePointsOfTheEndedLeagueInTheRecordForTeammatesUntilTheNextLeague) {
    PlayedWeek(5, 2, 6);
    ASSERT_TRUE(league.HasClaimAvailable("me"));
    league.OnClaimed();
    league.ClearDataKeys();
    EXPECT_EQ(Qor_CurrentUser::User()->TeamTournamentScore, 5) << "the bakers' 7 still lead the cooks' 6";
    EXPECT_FALSE(league.HasClaimAvailable("me"));

    GoTo("2026-03-13T10:00:00Z");
    check.timeScript->CheckEventIsActiveNew();
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_TRUE(league.IsNewRecord);
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore), 0) << "the next league starts afresh";
}

TEST_F(SquadLeagueTest, WhileTheLeagueRunsNobodyClaims) {
    league.GenerateOrLoadTeamTournamentData();
    Member("me", "bakers", 50);
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_TRUE(league.IsNewRecord);
    EXPECT_FALSE(league.HasClaimAvailable("me"));
}

TEST_F(SquadLeagueTest, AfterARestartTheStoredLeagueStillOffersItsClaim) {
    PlayedWeek(5, 0, 0);
    league.teamTournamentUsersClass.reset();
    league.IsNewRecord = true;
    ASSERT_TRUE(league.LoadStoredIfNeeded());
    EXPECT_TRUE(league.HasClaimAvailable("me"));
}

TEST_F(SquadLeagueTest, ASnapshotOfAnotherTeamIsReplacedAndThePointsStartAgain) {
    league.GenerateOrLoadTeamTournamentData();
    SPrefs::SetInt(Qor_DBKeys::TeamTournamentScore, 7);
    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, "cooks");
    Qor_CurrentUser::User()->TeamID = "cooks";
    league.GenerateOrLoadTeamTournamentData();
    EXPECT_EQ(league.teamTournamentUsersClass->TeamId, "cooks");
    EXPECT_EQ(SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore), 0);
}

TEST_F(SquadLeagueTest, RandomTeamsStartWithTheFullestAndNeverOfferAClosedOrFullOne) {
    Qor_AllTeams::Teams.clear();
    auto& info = Spawn<Qor_SquadLeague_InfoPopupController>();
    EXPECT_FALSE(info.ProposeTeam()) << "no team at all";
    const auto team = [](const std::string& id, int members, int level = 0, const char* type = "Public") {
        auto record = std::make_shared<Qor_TeamDetail>();
        record->TeamID = record->TeamName = id;
        record->Member = members;
        for (int member = 0; member < members; ++member)
            record->TeamUserIDs += (member ? "," : "") + id + std::to_string(member);
        record->RequiredLevel = level;
        record->TeamType = type;
        Qor_AllTeams::Teams[id] = record;
    };
    team("full", 30);
    team("closed", 29, 0, "Private");
    team("above", 29, 41);
    EXPECT_FALSE(info.ProposeTeam()) << "a full, a private and a too high team";
    EXPECT_EQ(info.RandomClick, 0) << "nothing was proposed";
    team("twenty", 20);
    team("five", 5);
    team("also twenty", 20);
    team("twenty-eight", 28, 40);
    std::vector<std::string> proposed;
    for (int proposal = 0; proposal < 7; ++proposal) proposed.push_back(info.ProposeTeam()->TeamID);
    EXPECT_EQ(proposed[0], "twenty-eight");
    EXPECT_EQ(proposed[3], "five") << "the fourth proposal takes the fourth place";
    EXPECT_EQ(proposed[6], "five") << "and the seventh the last one";
    for (const std::string& id : proposed) EXPECT_TRUE(id != "full" && id != "closed" && id != "above") << id;
}

TEST_F(SquadLeagueTest, TheBoardGivesEveryMemberWithPointsEnoughTheShareOfTheOwnPlaceAndPlacesBeyondTheTableNoReward) {
    auto grill = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::Teams["cooks"]);
    grill->TeamID = grill->TeamName = "grill";
    grill->TeamUserIDs = "g1,g2,g3,g4,g5";
    Qor_AllTeams::Teams["grill"] = grill;
    Member("bea", "bakers", 5);
    Member("carl", "bakers", 4);
    for (const char* id : {"g1", "g2", "g3", "g4", "g5"}) Member(id, "grill", 0);
    // The team records agree with the league already, which has nothing to write back.
    Qor_AllTeams::Teams["bakers"]->TrmScore = 9;
    Qor_SquadLeague_PlayAreaPopupController& board = OpenBoard();
    Node& feature = board.GetNode();
    RunFrames(2);
    // The rows that show, in view.
    const auto shown = [&](const auto& row) { return row->GetNode().IsActiveInHierarchy(); };

    // Two places have a reward: the third team's row keeps its reward's place, without a reward.
    std::map<int, Ref<Qor_SquadLeague_TeamDetails>> teams;
    for (const auto& row : feature.GetAllInChildren<Qor_SquadLeague_TeamDetails>())
        if (shown(row)) teams[row->index + 1] = row;
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[1]->RewardAmountText->GetText(), "150");
    EXPECT_TRUE(teams[1]->RewardAmountImg->GetNode().IsActiveSelf());
    EXPECT_TRUE(teams[3]->RewardParent->IsActiveSelf());
    EXPECT_FALSE(teams[3]->RewardAmountImg->GetNode().IsActiveSelf());

    // Bea's 5 points earn her a share, a thirtieth of the bakers' 150 coins for the first place; Carl's 4 do not.
    board.MyTeanButtonClick();
    RunFrames(2);
    std::map<std::string, Ref<Qor_SquadLeague_LBUserDetails>> members;
    for (const auto& row : feature.GetAllInChildren<Qor_SquadLeague_LBUserDetails>())
        if (shown(row) && row->userdetail && row->GetNode().name != "Pinned") members[row->userdetail->ID] = row;
    ASSERT_TRUE(members["bea"] && members["carl"]);
    EXPECT_TRUE(members["bea"]->RewardAmountImg->GetNode().IsActiveSelf());
    EXPECT_EQ(members["bea"]->RewardAmountText->GetText(), "5");
    EXPECT_FALSE(members["carl"]->RewardParent->IsActiveSelf());
    // The fixture's cloud holds no record of the player to take the new league's date.
    ExpectError("There is no document to update: FBLeaderBoard/LeaderBoard/LBData/me");
}

// F1 of the cooks wins a level on her game every frame for three seconds while Anna's board is open.
TEST_F(SquadLeagueTest, AnOpenBoardIsReckonedAgainAtMostOnceASecondHoweverOftenItsPlayersChange) {
    Member("f1", "cooks", 1);
    OpenBoard();
    RunSeconds(2);
    std::set<int> totals;
    for (int frame = 0, points = 2; frame < 180; ++frame, ++points) {
        Qor_LeaderBoardUserDelegates::onUpdateUser(Member("f1", "cooks", points));
        RunFrames();
        totals.insert(Qor_AllTeams::GetTeamDetail("cooks")->TrmScore);
    }
    EXPECT_GE(totals.size(), 2u) << "it follows them";
    EXPECT_LE(totals.size(), 4u) << "a reckoning a second at most";
    RunSeconds(1.1f);
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("cooks")->TrmScore, 181) << "the last change is reckoned too";
    ExpectError("There is no document to update: FBLeaderBoard/LeaderBoard/LBData/me");
}

TEST_F(SquadLeagueTest, AStoredStartBelowZeroCannotWrapARivalsHugeTotalIntoNothingOnTheBoard) {
    league.GenerateOrLoadTeamTournamentData();
    for (TeamTournamentTeam& team : *league.teamTournamentUsersClass->eventGrpTeams) team.StartScore = -1;
    league.SaveDataKey();
    league.teamTournamentUsersClass.reset();
    Member("f1", "cooks", INT32_MAX);
    Qor_AllTeams::Teams["cooks"]->TrmScore = INT32_MAX;
    Node& feature = OpenBoard().GetNode();
    RunFrames(2);
    Ref<Qor_SquadLeague_TeamDetails> cooks;
    for (const auto& row : feature.GetAllInChildren<Qor_SquadLeague_TeamDetails>())
        if (row->GetNode().IsActiveInHierarchy() && row->teamDetail->TeamID == "cooks") cooks = row;
    ASSERT_TRUE(cooks);
    EXPECT_EQ(cooks->index, 0);
    EXPECT_NE(cooks->row->score->GetText(), "0") << "the cooks' total shows as it is";
    ExpectError("There is no document to update: FBLeaderBoard/LeaderBoard/LBData/me");
}

TEST_F(SquadLeagueTest, TheBoardOpensAgainWithItsListsAtTheTop) {
    for (int rival = 1; rival <= 8; ++rival) {
        auto team = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::Teams["cooks"]);
        team->TeamID = team->TeamName = "rival" + std::to_string(rival);
        Qor_AllTeams::Teams[team->TeamID] = team;
        team->TeamUserIDs.clear();
        for (int member = 1; member <= 5; ++member) {
            Member(team->TeamID + "-" + std::to_string(member), team->TeamID, 0);
            team->TeamUserIDs += (member > 1 ? "," : "") + team->TeamID + "-" + std::to_string(member);
        }
    }
    auto& board = OpenBoard();
    RunFrames(30);
    ASSERT_GT(board.TeamScrollView->MaxOffset(), 300) << "ten teams are more than the list shows";
    board.TeamScrollView->JumpTo(300);
    board.ClosePopup();
    board.OpenPopup();
    RunUntil([&] { return board.IsPopupActive; });
    RunFrames(60);
    EXPECT_NEAR(board.TeamScrollView->Offset(), 0, 1);
    ExpectError("There is no document to update: FBLeaderBoard/LeaderBoard/LBData/me");
}

/// Claims of the Squad League's shares in her record, of the leagues that start `weeks` after this Friday's.
class SquadLeagueClaimsTest : public SquadLeagueTest {
protected:
    using Outcome = SquadLeagueClaims::Outcome;

    static int64_t Week(int weeks) { return DateTime::From(2026, 3, 6, 10).AddDays(7 * weeks).ticks; }
    static SquadLeagueClaims::Names Names(int weeks) {
        return {.userID = "me", .StartDate = Week(weeks), .share = {RewardTypes::Coin, 3}};
    }
    void Hold(const std::vector<SquadLeagueClaims::Claim>& claims) {
        Await(Qor_FirebaseInit::InitFirebase());
        Await(online::Paths::GetLBUserData("me")->Set(
            {{"ID", "me"}, {Qor_LBUserDetail::SquadLeagueClaims_Path, ToJson(claims)}}));
    }
    std::vector<SquadLeagueClaims::Claim> Held() {
        return SquadLeagueClaims::Read(
            Await(online::Paths::GetLBUserData("me")->Get())[Qor_LBUserDetail::SquadLeagueClaims_Path].ToString());
    }
    Outcome Send(int weeks) { return Await(SquadLeagueClaims::Send(Names(weeks), take)); }

    std::vector<Outcome> taken;
    /// Keeps the answer, as the league stores it.
    SquadLeagueClaims::Take take = [this](const SquadLeagueClaims::Names& names, Outcome outcome) {
        SquadLeagueClaims::Awaited().Forget(names);
        taken.push_back(outcome);
    };
};

// Her record keeps the claims of the newest eight leagues: a league no newer than those, whose claim may be one that
// went, pays nothing, and a newer one goes in and pushes out the oldest, never itself.
TEST_F(SquadLeagueClaimsTest, AClaimOfALeagueNoNewerThanTheEightKeptPaysNothingAndANewerOneIsKept) {
    using enum SquadLeagueClaims::Outcome;
    std::vector<SquadLeagueClaims::Claim> held;
    for (int weeks = 8; weeks >= 1; --weeks) held.push_back({Week(weeks), "another game's"});
    Hold(held);
    EXPECT_EQ(Send(0), Lost);
    EXPECT_EQ(ToJson(Held()), ToJson(held));
    EXPECT_EQ(Send(9), Won);
    const std::vector<SquadLeagueClaims::Claim> kept = Held();
    ASSERT_EQ(kept.size(), SquadLeagueClaims::MostClaims);
    EXPECT_TRUE(SquadLeagueClaims::Find(kept, Week(9)));
    EXPECT_FALSE(SquadLeagueClaims::Find(kept, Week(1)));
    EXPECT_EQ(taken, (std::vector{Lost, Won}));
}

// Unknown, the schedule cannot tell one league from another: no claim goes in beside another game's of the same
// league, and a claim whose answer was lost stays awaited until the schedule is known.
TEST_F(SquadLeagueClaimsTest, WhileTheLeaguesScheduleIsUnknownNoClaimIsSentOrSettled) {
    Hold({{Week(0), "another game's"}});
    SquadLeagueClaims::Awaited().Await(Names(1), "an answer that was lost");
    EventStore::SetTimerType(Qor_DBKeys::TeamTournamentEvent, TimerType::None);
    EXPECT_EQ(Send(0), Outcome::Unheard);
    EXPECT_FALSE(Await(SquadLeagueClaims::Settle("me", take)));
    EXPECT_EQ(Held().size(), 1u);
    EXPECT_TRUE(SquadLeagueClaims::Awaited().TokenOf(Names(1)));
    EXPECT_TRUE(taken.empty());
    ExpectError("The Squad League's schedule is unknown");
}

// Her claim of this week's share goes while an earlier run's claim of last week's awaits its settling. The settling
// reads her record before the cloud stores the claim, whose answer her game gave up on: the claim stays awaited, and
// the next settling pays it, once.
TEST_F(SquadLeagueClaimsTest, AClaimStoredAfterASettlingReadTheRecordStaysAwaitedAndPaysAtTheNextSettling) {
    using enum SquadLeagueClaims::Outcome;
    Hold({{Week(0), "an earlier run's"}});
    SquadLeagueClaims::Awaited().Await(Names(0), "an earlier run's");
    HeldCloud held(CloudDatabase::Get());
    held.commits = [](const std::vector<CloudWrite>&) { return true; };
    const Task<Outcome> send = SquadLeagueClaims::Send(Names(1), take);
    RunUntil([&] { return held.Kept() == 1; });
    held.commits = [](const std::vector<CloudWrite>&) { return false; };
    held.reads = [](const CloudDocument&) { return true; };
    const Task<bool> settling = SquadLeagueClaims::Settle("me", take);
    RunUntil([&] { return held.Kept() == 2; });
    held.reads = [](const CloudDocument&) { return false; };
    held.LoseAnswer();
    EXPECT_EQ(Await(send), Unheard);
    held.Pass();
    EXPECT_TRUE(Await(settling));
    EXPECT_EQ(taken, std::vector{Won}) << "last week's";
    EXPECT_TRUE(SquadLeagueClaims::Find(Held(), Week(1))) << "stored after the settling's read";
    EXPECT_TRUE(SquadLeagueClaims::Awaited().TokenOf(Names(1)));
    EXPECT_TRUE(Await(SquadLeagueClaims::Settle("me", take)));
    EXPECT_FALSE(Await(SquadLeagueClaims::Settle("me", take)));
    EXPECT_EQ(taken, (std::vector{Won, Won}));
    ExpectError("A claim of the Squad League's share could not be recorded: The cloud's answer never came");
}

}  // namespace
}  // namespace dm
