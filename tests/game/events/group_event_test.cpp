/*
 * Runs group events, their boards and their bots against a clock that the tests move by hand. The
 * group fixture schedules an event from Monday to Wednesday and activates it; after that GoTo
 * changes the time, SPrefs holds the player's score, and UpdateEventUsers brings the rows up to
 * date with both. The board tests rename a team while a board is open. The rest cover score
 * counters, bot scores, events unlocked by a level win and the reading of sheets.
 */
#include "game/events/framework/group/group_event.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "events_test.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/bots/bots.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/event_rewards.hpp"
#include "game/events/framework/group/board.hpp"
#include "game/events/framework/group/board_row.hpp"
#include "game/events/framework/group/group_layout.hpp"
#include "game/events/framework/sheets/sheet_rows.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/rush/score_counters.hpp"
#include "game/events/solo/star_rush/star_rush_layout.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

class GroupEventTest : public EventsTest {
protected:
    GroupEventTest() {
        Schedule(R"({"StartDay": "Monday", "EndDay": "Wednesday"})");
        group.ActivateEvent(true);
    }

    int BestBot() const {
        // The player's row is projected to 0, so a high score of the player cannot pass for a
        // bot's.
        return std::ranges::max(group.EventClass->eventGrpUsers, {}, [](const EventUsers& row) {
            return row.IsPlayer() ? 0 : row.EventScore;
        }).EventScore;
    }

    Qor_CommonEventController& group =
        Spawn<Qor_CommonEventController>(GroupEventData{"Group", "Score", Key, 1500, 1600});
};

TEST_F(GroupEventTest, BotsClimbForTwoHoursAndOnlyTheLeaderOfAFinishedGroupClaims) {
    EXPECT_EQ(group.GetRank("Guest"), -1);
    GoTo("2026-03-02T11:00:00Z");
    group.UpdateEventUsers();
    EXPECT_GE(BestBot(), 2 * 3);
    EXPECT_LE(BestBot(), 2 * 5);

    GoTo("2026-03-04T23:00:00Z");
    // Repeated refreshes must not push a bot beyond 20. The rest of the test builds on that exact
    // figure, hence the assertion that ends the test if it is wrong.
    for (int refresh = 0; refresh < 50; ++refresh) group.UpdateEventUsers();
    ASSERT_EQ(BestBot(), 20);
    SPrefs::SetInt("Score", 20);
    group.UpdateEventUsers();
    // At 20 each the player wins the tie and takes rank 0, the top. The claim still has to wait,
    // since the whole of Wednesday belongs to the event.
    EXPECT_EQ(group.GetRank("Guest"), 0);
    EXPECT_FALSE(group.CheckIsClaimRewardAvalible());

    GoTo("2026-03-05T00:00:00Z");
    EXPECT_TRUE(group.CheckIsClaimRewardAvalible());
    // One point short puts a bot ahead, and the claim that was open a moment ago is gone once the
    // rows are updated.
    SPrefs::SetInt("Score", 19);
    group.UpdateEventUsers();
    EXPECT_FALSE(group.CheckIsClaimRewardAvalible());
}

/// Anna, signed in, of the Bakers.
TeamRecord SignInToTheBakers() {
    Qor_GameUtilities::SetLogin();
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = "bakers";
    team->TeamName = "Bakers";
    // The map key, the team's TeamID and the user's TeamID have to be the same text: the user's
    // record carries only the id, so the team's name has to be found through it.
    Qor_AllTeams::Teams["bakers"] = team;
    auto me = std::make_shared<Qor_LBUserDetail>();
    me->ID = "me";
    me->DisplayName = "Anna";
    me->TeamID = "bakers";
    Qor_CurrentUser::SetCurrentUser(me);
    // The caller gets the record that was put in the map, so Rename changes the very team the
    // boards look up.
    return team;
}

/// Renames the team as a change heard from the cloud would.
void Rename(const TeamRecord& team, const std::string& name) {
    team->TeamName = name;
    // The name is changed before the event is raised, so a listener that reads the record sees the
    // new one.
    Qor_LeaderBoardTeamDelegates::onUpdateTeam(team);
}

TEST_F(GroupEventTest, TheOpenBoardShowsThePlayersTeamAsItsRecordChanges) {
    const TeamRecord team = SignInToTheBakers();
    Node& canvas = Spawn(View("Canvas").With<Canvas>().Children(GroupEventScreens(group, {.title = "Race"}, {})));
    Qor_CommonEventPlayAreaPop& board = *canvas.GetInChildren<Qor_CommonEventPlayAreaPop>();
    // Finds the row by her display name and gives a telling text if there is none, so a failed
    // comparison says why.
    const auto playersTeam = [&] {
        for (const auto& row : board.UserList)
            if (row->User_name->GetText() == "Anna") return row->Team_name->GetText();
        return std::string("no row of hers");
    };
    board.OpenPlayAreaPopup();
    RunFrames(2);
    EXPECT_EQ(playersTeam(), "Bakers");

    Rename(team, "Crusty Bakers");
    // The board is not opened again; the raised event alone must bring the new name to the row.
    RunFrames(2);
    EXPECT_EQ(playersTeam(), "Crusty Bakers") << "while the board shows";
}

TEST_F(EventsTest, RariZivasOpenBoardShowsThePlayersTeamAsItsRecordChanges) {
    const TeamRecord team = SignInToTheBakers();
    auto& timer = Schedule(R"({"StartDay": "Monday", "EndDay": "Sunday"})");
    Node& canvas = Spawn(View("Canvas").With<Canvas>());
    auto& popup = canvas.Add<Qor_StarRushPlayAreaPopup>();
    // The board and the badge are both built from the popup, so it is given its timer, and the
    // timer its button, before either is made.
    popup.timeScript = timer;
    timer.UnlockedButton = canvas.Add(View("Home Button"));
    canvas.Add(StarRushBoard(popup, canvas));
    canvas.Add(StarRushRankBadge(popup));
    const auto playersTeam = [&] {
        // The node is looked up at each call, so it does not matter whether the row is rebuilt in
        // between.
        const Ref<Node> shown = canvas.Find("Team");
        return shown ? shown->GetInChildren<Text>()->GetText() : std::string("no team on her row");
    };
    popup.OpenPopup();
    RunFrames(2);
    EXPECT_EQ(playersTeam(), "Bakers");

    Rename(team, "Crusty Bakers");
    RunFrames(2);
    EXPECT_EQ(playersTeam(), "Crusty Bakers") << "while the board shows";
}

TEST_F(GroupEventTest, BotsCatchUpBeforeAGroupThatWasLeftAloneIsJudged) {
    SPrefs::SetInt("Score", 1);
    group.UpdateEventUsers();
    GoTo("2026-03-05T00:00:00Z");
    // No refresh comes after the jump in time, so the check has to move the bots on by itself;
    // judged on Monday's rows, a single point might still lead.
    EXPECT_FALSE(group.CheckIsClaimRewardAvalible());
}

TEST_F(GroupEventTest, AGroupOfTheWrongSizeIsDroppedAndAnUnreadableOneReplacedAtOnce) {
    // Both are copies of the full group of five, taken before one loses a row and the other gains
    // one, which makes four and six.
    EventUserClass few = *group.EventClass, many = few;
    few.eventGrpUsers.pop_back();
    many.eventGrpUsers.emplace_back();
    const struct {
        std::string stored;
        bool replaced;
    } cases[] = {{ToJson(few), false}, {ToJson(many), false}, {"[1", true}, {"null", true}};
    for (const auto& [stored, replaced] : cases) {
        SPrefs::SetInt("Score", 7);
        SPrefs::SetString("Group", stored);
        // With false, a group of the wrong size is dropped and its key goes, while text that
        // cannot be read as a group is replaced straight away. Either way the score of 7 falls to
        // 0.
        group.ActivateEvent(false);
        EXPECT_EQ(group.HasDataKey(), replaced) << stored;
        EXPECT_EQ(SPrefs::GetInt("Score"), 0) << stored;
        SPrefs::SetString("Group", stored);
        // With true, each of the four cases ends in a full group of five.
        group.ActivateEvent(true);
        EXPECT_EQ(group.GetSortedParticipantDatas().size(), 5u) << stored;
    }
}

TEST_F(EventsTest, ZirevUzizBanksAWinAtTheNextAndALossLeavesNothingToFlyIn) {
    using Counter = Qor_MagicRushScoreCollect;
    // A win first banks the point still pending from the win before, then makes a new one pending.
    const auto win = [] {
        Counter::CollectIncreasedScore();
        Counter::IncreaseScore(1);
    };
    win();
    // The loss throws away the pending point, so the second win banks nothing and the stored score
    // stays 0. The third win banks the second's point, and both values then read 1.
    Counter::ResetCollectedScore();
    EXPECT_EQ(Counter::LastResetedScore, 0);
    win();
    EXPECT_EQ(SPrefs::GetInt("BlastFeverScore"), 0);
    win();
    EXPECT_EQ(SPrefs::GetInt("BlastFeverScore"), 1);
    EXPECT_EQ(Counter::LastResetedScore, 1);
}

TEST(Bots, ScoresRepeatForASeedAndNeverFall) {
    // Dereferencing into auto copies each bot, so seeding it here does not touch the manager's
    // own.
    auto racer = *Qor_BotManager::Instance().GetBotOfType<Qor_CarRaceBot>(0);
    auto spring = *Qor_BotManager::Instance().GetBotOfType<Qor_SpringSeasonBot>(0);
    racer.InitializeBot(3, 42);
    spring.InitializeBot(7, 42);
    for (int minutes = 0; minutes < 200; ++minutes) {
        const int levels = racer.GetBotScore(minutes);
        // The two functions must agree as inverses: the goal of the current score has been reached
        // by now, and the goal one level further has not.
        EXPECT_LE(racer.GetMinutesTakenToReachGoal(levels), minutes);
        EXPECT_GT(racer.GetMinutesTakenToReachGoal(levels + 1), minutes);
        EXPECT_LE(spring.GetBotScore(minutes), spring.GetBotScore(minutes + 1));
        EXPECT_EQ(spring.GetBotScore(minutes) % 5, 0);
    }
    EXPECT_GT(spring.GetBotScore(200), 0);
    EXPECT_FALSE(Qor_BotManager::Instance().GetBotOfType<Qor_ZivevozorEdoruBot>(4));
}

/// Runs from level 21.
class LateEvent : public Qor_IBasicEvent, public Qor_ILevelWinDependentEvent, public ILevelProgressFetcher {
public:
    int wins = 0;

    // The level is read only here, so a level gained later changes nothing until the event is
    // initialised again.
    void InitializeBasicEvent() override { running_ = Qor_MyDB::ReachedLevel() > 20; }
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::santaFortune; }
    void CollectEventRewards() override {}
    bool IsEventRunning() override { return running_; }
    bool CanCollectProgress() override { return running_; }
    std::optional<EventStateData> GetEventStateData(int added) override {
        return EventStateData{.addedProgress = added};
    }
    void OnLevelWin() override { ++wins; }
    int FetchEventProgress() override { return wins; }

private:
    bool running_ = false;
};

TEST_F(EventsTest, TheWinThatUnlocksAnEventReachesIt) {
    auto& manager = Spawn<Qor_EventsDataManager>();
    auto& starter = Spawn<Qor_EventsStarterController>();
    auto& event = starter.Install<LateEvent>("Late");
    // With no server-time controller, the starter waits ten seconds for one to appear.
    Run(10.5f);
    // Below its level the event is initialised all the same, but it is not running, so the win
    // raised next does not reach it.
    EXPECT_TRUE(event.isInitialize);
    Qor_EventsDataManager::RaiseOnLevelWinEventCallback();
    EXPECT_EQ(event.wins, 0);

    SPrefs::SetInt(Qor_DBKeys::Level, 21);
    Qor_GameDelegates::RaiseOnLevelWin();
    // The level win comes first and the event callback second. In between, the manager has no
    // state to give; after the callback the event has counted this win and the manager lists one
    // entry.
    EXPECT_TRUE(manager.GetEventStateDataOfRunningEvent().empty());
    Qor_EventsDataManager::RaiseOnLevelWinEventCallback();
    EXPECT_EQ(starter.GetEvent<LateEvent>()->wins, 1);
    EXPECT_EQ(manager.GetEventStateDataOfRunningEvent().size(), 1u);
}

TEST(SheetModels, ReadRowsAndGroups) {
    using namespace GoogleSheet;
    // A quest's target stays text, while the reward type in the sheet below is turned into its
    // enum value.
    EXPECT_EQ(
        ParseJson<TeamQuestJsonModelRoot>(R"({"QuestGoalList": [{"TaskTarget": "Hint"}]})").QuestGoalList[0].TaskTarget,
        "Hint");
    const auto sheet = ParseJson<CommonEventReward_GoogleSheet>(
        R"({"list": [{"Rank": 1, "rewardList": [{"SelectRewardType": "Coin", "Amount": 5}]}]})");
    EXPECT_EQ(sheet.list[0].rewardList, (Rewards{{RewardTypes::Coin, 5}}));
}

}  // namespace
}  // namespace dm
