/*
 * Fills a cloud with 60 players and 30 teams, opens both top lists and reads the rows back through
 * their cells. The fixture's constructor does all of this, so each test begins with lists on
 * screen. Tests then change a stored document or the cache, or tap a row, and run the clock on so
 * that the change can reach the lists.
 */
#include "game/teams/ui/lists/top_lists.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/core/my_db.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/lists/top_lists_layout.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// Anna ("1") among 59 players of falling levels, and 30 teams of falling scores; the last is Anna's.
class TopLists : public OnlineTest {
protected:
    // The documents are stored between Connect and GoOnline, so they are already there when Anna
    // signs in and the lists open.
    TopLists() {
        Connect();
        // Levels fall in twos from 196 for player 2 to 80 for player 60. Anna's 141 therefore ties
        // with nobody: the 28 players from 2 to 29 have 142 or more, and player 30 has 140.
        for (int player = 2; player <= 60; ++player)
            PutUser(std::to_string(player), {{"ReachLevel", 200 - (2 * player)}, {"TeamID", TeamOf(player)}});
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", "t30"}});
        // 29th: the record follows the levels that this device has won.
        SPrefs::SetInt(Qor_DBKeys::Level, 141);
        for (int team = 1; team <= 30; ++team)
            Await(Paths::GetLBTeamData("t" + std::to_string(team))
                    ->Set({{Qor_TeamDetail::TeamID_Path, "t" + std::to_string(team)},
                        {Qor_TeamDetail::TeamName_Path, "Team " + std::to_string(team)},
                        {Qor_TeamDetail::TeamScore_Path, 1000 - team}, {Qor_TeamDetail::Member_Path, 2},
                        {Qor_TeamDetail::TeamUserIDs_Path, std::to_string(2 * team) + ",x"}}));
        GoOnline();
        // Tall enough to hold every row in view.
        Spawn(View("Lists").With<Canvas>().Children(
            TopPlayerList(false).Size(900, 12000).Into(players), TopTeamList(false).Size(900, 12000).Into(teams)));
        Run(1);
    }
    // Two players share a team: 2 and 3 are in t1, 58 and 59 in t29. Player 60 gives t30, which is
    // also Anna's.
    static std::string TeamOf(int player) { return "t" + std::to_string(std::min(30, player / 2)); }

    static RecyclingList& Rows(const Ref<kit::LiveList>& list) { return *list->rows; }
    // Counts cells from the top until a row has none. That equals the length of the list only
    // while every row is in view, since a recycling list keeps cells just for those.
    static int Shown(const Ref<kit::LiveList>& list) {
        int count = 0;
        while (Rows(list).CellOf(count)) ++count;
        return count;
    }
    // The row must be in view and carry a Row component, because both results are used without a
    // check.
    template <class Row>
    static Row& Cell(const Ref<kit::LiveList>& list, int index) {
        return *Rows(list).CellOf(index)->template Get<Row>();
    }
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }

    Ref<kit::LiveList> players, teams;
};

TEST_F(TopLists, ShowFiftyPlayersAndTwentyFiveTeamsBestFirstWithMedalsAndThePlayersOwnLit) {
    ASSERT_EQ(players->State(), LiveState::Ready);
    EXPECT_EQ(Shown(players), 50);
    EXPECT_EQ(Shown(teams), 25);
    // The first three places show a medal and no number; the fourth has no medal and shows "4".
    for (int place = 0; place < 4; ++place) {
        const kit::RankRow& rank = *Rows(players).CellOf(place)->Get<kit::RankRow>();
        EXPECT_EQ(static_cast<bool>(rank.medal->sprite), place < 3) << place;
        EXPECT_EQ(rank.rank->GetText(), place < 3 ? "" : std::to_string(place + 1)) << place;
    }
    EXPECT_EQ(Cell<Qor_TopPlayers_LBUserDetail>(players, 0).CurrentPrefabUser->ID, "2");
    EXPECT_EQ(Cell<Qor_TopTeam_LBTeamDetail>(teams, 0).teamDetail->TeamID, "t1");
    // Gathers all lit rows instead of checking only Anna's, so a second lit row would fail too.
    std::vector<std::string> lit;
    for (int place = 0; place < 50; ++place)
        if (Rows(players).CellOf(place)->Get<kit::RankRow>()->theme->ThemeIndex == 1)
            lit.push_back(Cell<Qor_TopPlayers_LBUserDetail>(players, place).CurrentPrefabUser->ID);
    EXPECT_EQ(lit, std::vector<std::string>{"1"});
}

TEST_F(TopLists, APlayersNameAndTeamStartWhereTheirRoomDoes) {
    const Qor_TopPlayers_LBUserDetail& row = Cell<Qor_TopPlayers_LBUserDetail>(players, 0);
    // The badge's position means something only while it is shown.
    ASSERT_TRUE(row.userblock.Team_icon->GetNode().IsActiveInHierarchy());
    const Rect name = row.userblock.DisplayName->GetNode().WorldRect();
    const Rect badge = row.userblock.Team_icon->GetNode().WorldRect();
    EXPECT_NEAR(badge.min.x, name.min.x, 0.01f * name.Width());
    // World y grows upwards, so the badge lies below when its top edge is under the name's bottom
    // edge.
    EXPECT_LT(badge.max.y, name.min.y) << "below it";
}

TEST_F(TopLists, AWinElsewhereResortsTheOpenList) {
    // Player 50 starts at level 100, behind players 2 to 49 and Anna, and so in the last row, the
    // 50th. Level 199 beats the 196 at the top.
    Await(Paths::GetLBUserData("50")->Update(
        {{"ReachLevel", 199}, {"LastUpdateTime", clock.UtcNow().UnixSeconds() + 5}}));
    Run(1);
    EXPECT_EQ(Cell<Qor_TopPlayers_LBUserDetail>(players, 0).CurrentPrefabUser->ID, "50");
}

TEST_F(TopLists, APlayersTeamBlockShowsForAnyTeamIdEvenOneNotInTheCache) {
    const std::int64_t later = clock.UtcNow().UnixSeconds() + 5;
    // Levels 199 and 198 bring both players to the first two rows, where the cells are easy to
    // find. An unknown team id keeps the block but hides its icon; an empty id hides the block.
    Await(Paths::GetLBUserData("50")->Update({{"ReachLevel", 199}, {"TeamID", "gone"}, {"LastUpdateTime", later}}));
    Await(Paths::GetLBUserData("49")->Update({{"ReachLevel", 198}, {"TeamID", ""}, {"LastUpdateTime", later}}));
    Run(1);
    const Qor_TopPlayers_LBUserDetail& unknown = Cell<Qor_TopPlayers_LBUserDetail>(players, 0);
    ASSERT_EQ(unknown.CurrentPrefabUser->ID, "50");
    EXPECT_TRUE(unknown.userblock.TeamBlock->IsActiveSelf());
    EXPECT_FALSE(unknown.userblock.Team_icon->GetNode().IsActiveSelf());
    const Qor_TopPlayers_LBUserDetail& teamless = Cell<Qor_TopPlayers_LBUserDetail>(players, 1);
    ASSERT_EQ(teamless.CurrentPrefabUser->ID, "49");
    EXPECT_FALSE(teamless.userblock.TeamBlock->IsActiveSelf());
}

TEST_F(TopLists, ATeamRowShowsItsDescriptionAndMembersAndATapShowsTheScenesLoadingWhileTheyLoad) {
    Await(Paths::GetLBTeamData("t1")->Update({{"TeamDESC", "We bake at night"}, {"TeamUserIDs", "2,x,7"}}));
    Run(1);
    const Qor_TopTeam_LBTeamDetail& described = Cell<Qor_TopTeam_LBTeamDetail>(teams, 0);
    ASSERT_EQ(described.teamDetail->TeamID, "t1");
    EXPECT_EQ(described.Team_dec->GetText(), "We bake at night");
    EXPECT_TRUE(described.Team_dec->GetNode().IsActiveSelf());
    // The number comes from the pieces of the member list, "2,x,7", not from the stored Member
    // field, which is still 2.
    EXPECT_EQ(described.Members->GetText(), "3/30");
    const Qor_TopTeam_LBTeamDetail& plain = Cell<Qor_TopTeam_LBTeamDetail>(teams, 1);
    EXPECT_FALSE(plain.Team_dec->GetNode().IsActiveSelf());
    EXPECT_EQ(plain.Members->GetText(), "2/30");

    Node& scene = Spawn(View("SceneUi").Children(View("Loading").Hidden()));
    scene.Add<Qor_CommonLevelSceneUIManager>().loadingObject = scene.Find("Loading");
    // The manager has to run a frame before it is reached through Instance below.
    Run();
    const Ref<Node> loading = Qor_CommonLevelSceneUIManager::Instance->loadingObject;
    Cell<Qor_TopTeam_LBTeamDetail>(teams, 0).OnClick();
    EXPECT_TRUE(loading->IsActiveSelf());
    Run(1);
    EXPECT_FALSE(loading->IsActiveSelf());
}

TEST_F(TopLists, ATeamMissingFromTheCacheIsOnlySaidToBeGoneAndAnEmptyOneIsDeleted) {
    Qor_TopTeam_LBTeamDetail& row = Cell<Qor_TopTeam_LBTeamDetail>(teams, 0);
    // Only the cache forgets the team; its document stays, and the row still holds its record for
    // the tap.
    Qor_AllTeams::RemoveTeam("t1");
    row.OnClick();
    EXPECT_EQ(Toast(), "Team Is Deleted And All User of Team Left!");
    Run(0.5f);
    EXPECT_FALSE(Stored(Paths::GetLBTeamData("t1")).fields.empty()) << "a team that was not loaded was deleted";

    Qor_TopTeam_LBTeamDetail& second = Cell<Qor_TopTeam_LBTeamDetail>(teams, 1);
    ASSERT_EQ(second.teamDetail->TeamID, "t2");
    // Empties the row's record only, while the stored document still lists two members. The tap
    // goes by the record and deletes the document.
    second.teamDetail->TeamUserIDs.clear();
    second.OnClick();
    Run(0.5f);
    EXPECT_TRUE(Stored(Paths::GetLBTeamData("t2")).fields.empty());
}

}  // namespace
}  // namespace dm
