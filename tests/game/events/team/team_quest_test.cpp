/*
 * Drives the team quest event from raised goals to paid rewards and the popups that show them.
 * Most cases share a fixture that clears the static caches, signs in one player and starts the
 * event in a known round; its helpers add teammates, open the screens or make the first chest
 * claimable. A member's progress is kept as JSON on her user record, so a test plays a restart by
 * putting an older string back and initializing the event again. Claims also pass through her
 * cloud record, where a token tells whose claim was taken. The last fixtures go through login and
 * loading.
 */
#include "game/events/team/team_quest/team_quest.hpp"

#include <functional>
#include <limits>

#include "../events_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/events/framework/data_manager.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/progress_animation.hpp"
#include "game/events/team/team_quest/screens.hpp"
#include "game/events/team/team_quest/team_quest_layout.hpp"
#include "game/events/team/team_quest/team_totals.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/online_test.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/install.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/install.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"
#include "support/held_cloud.hpp"
#include "support/thread_time.hpp"
#include "support/thread_work.hpp"

namespace dm {
namespace {

using Goal = Qor_TaskSingleQuestGoalData;
using enum EventGoalTarget;

// Every quest built here pays 50 coins, which is where the +50 in the payment checks comes from.
// `places` is how many members the quest has room for.
Qor_TeamSingleQuestData Quest(std::vector<Goal> goals, int stars = 1, int places = 5) {
    return {.questInfoString = "Quest",
        .starRewardOfQuest = stars,
        .questReward = {RewardTypes::Coin, 50},
        .taskSingleQuestGoalDatas = std::move(goals),
        .totalNumberOfTasks = places};
}

/// The caches outlive a test: the users and teams of one would be the next one's teammates, loaded already.
void ForgetTheCaches() {
    Qor_AllUsers::Users.clear();
    Qor_AllUsers::OnlineUsers.clear();
    Qor_AllUsers::isUsersLoaded = false;
    Qor_AllTeams::Teams.clear();
    Qor_AllTeams::isTeamsLoaded = false;
}

/// The event's entry in the calendar, from Monday to Thursday, for a player at level 50, who has unlocked it.
EventCalender_GoogleSheet AtLevel50() {
    // Writes the level as a side effect. The function is called as an argument of Spawn, so the
    // level is stored before the timer exists, and 50 passes the entry's unlock level of 45.
    SPrefs::SetInt(Qor_DBKeys::Level, 50);
    auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Monday", "EndDay": "Thursday"})");
    entry.UnlockedAt = 45;
    return entry;
}

/// Anna of the bakers, in a round that began on Monday at midnight.
class TeamQuestTest : public EventsTest {
protected:
    // The member initializers have already spawned `event` when this body runs. Everything that
    // the event judges by, namely the user, her team and the round, is put in place first, and
    // InitializeBasicEvent comes last.
    TeamQuestTest() {
        ForgetTheCaches();
        timer = &Spawn<Qor_WeekMonthlyEventTimer>(Qor_DBKeys::Qor_SquadMissionEvent, AtLevel50());
        RunFrames();
        auto me = std::make_shared<Qor_LBUserDetail>();
        me->ID = "me";
        me->DisplayName = "Anna";
        me->TeamID = "bakers";
        Qor_CurrentUser::SetCurrentUser(me);
        Qor_AllUsers::AddOrUpdateUserToAllUser(me);
        // The same object goes into the cache and stays in `bakers`; Teammate later edits it in
        // place without caching it again.
        bakers->TeamID = "bakers";
        bakers->TeamUserIDs = "me";
        bakers->Member = 1;
        Qor_AllTeams::AddOrUpdateTeamToAllTeam(bakers);
        event.eventStartDateTime = Round;
        event.InitializeBasicEvent();
    }

    // Quests are chosen by index from 0 but named from 1: index 2 is "TeamQuest_3". They give 1,
    // 2, 3 and 1 stars and have 5, 2, 5 and 1 places. The chests need 3 and 6 stars, so the third
    // quest alone reaches the first chest. The second quest has two goals of one kind, which the
    // same spending fills side by side.
    static Qor_SquadMissionData Data() {
        return {.teamQuestCheckPointRewardDatas = {{.goalToReach = 3, .rewardsOfChest = {{RewardTypes::Coin, 500}}},
                    {.goalToReach = 6, .rewardsOfChest = {{RewardTypes::Coin, 1000}}}},
            .teamSingleQuestDatas = {Quest({{sendHelp, 5}}), Quest({{spendCoin, 300}, {spendCoin, 1000}}, 2, 2),
                Quest({{sendHelp, 1}, {spendCoin, 10}}, 3), Quest({{spendCoin, 100}}, 1, 1)}};
    }

    /// A teammate whose record holds this state, whom the team lists.
    void Teammate(const std::string& id, const Qor_SquadMissionPlayerPrefs& state) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->TeamID = "bakers";
        // The state is stored as text, the form in which the totals read a teammate's progress.
        user->TeamQuestPrefsDataString = ToJson(state);
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        // Both the list and the record's TeamID must name the team for her to count. The member
        // number is then taken from the list again, so the two agree.
        bakers->TeamUserIDs += "," + id;
        bakers->Member = static_cast<int>(bakers->MemberIds().size());
    }
    // A state that matches the round and the team. Tests change one of the two fields afterwards
    // to get a state that must not count.
    Qor_SquadMissionPlayerPrefs OfRound(std::vector<std::string> done, std::string held = {}) const {
        return {.EventStartDate = Round.ToUtc().ticks,
            .currentTeamID = "bakers",
            .myDoneTasks = std::move(done),
            .myActiveTask = std::move(held)};
    }

    /// Her record in the cloud, where her claims are stored.
    void StoreHerRecord() {
        // The database has to be initialized before a path into it is used. The stored record
        // holds no claims yet.
        Await(Qor_FirebaseInit::InitFirebase());
        Await(online::Paths::GetLBUserData("me")->Set({{"ID", "me"}}));
    }

    // Reads through the event on each call, so a new state is picked up; the event must have a
    // state by then.
    const std::vector<int>& Progress() const { return event.PlayerPrefs()->myActiveTaskProgress; }

    TeamRecord bakers = std::make_shared<Qor_TeamDetail>();

    /// The event's screens in a scene that can block input, with the main popup open; `scene` is their root.
    Qor_SquadMissionController& OpenScreens(Node** scene = nullptr) {
        // The input blocker stands on a canvas of its own, outside the event's screens, so
        // switching the screens off does not switch the blocker off.
        View canvas("Canvas");
        canvas.Append(View().Hidden().Into(canvas.Add<Qor_UICanvasController>().InputBlocker));
        Spawn(std::move(canvas));
        Spawn<Qor_EventsDataManager>();
        Spawn<Qor_EventsStarterController>().AllMyOnlineEventsGameObject.push_back(event);
        View screens("Scene");
        auto& controller = screens.Add<Qor_SquadMissionController>();
        screens.Append(TeamQuestScreens(controller, Data(), *timer));
        Node& root = Spawn(std::move(screens));
        if (scene) *scene = &root;
        // The caches were filled by hand, so they are marked as loaded before the popup is asked
        // to open; the later frames let it finish opening.
        Qor_AllUsers::isUsersLoaded = Qor_AllTeams::isTeamsLoaded = true;
        controller.mainPopup->ShowPanel();
        RunFrames(5);
        return controller;
    }

    static inline const DateTime Round = DateTime::From(2026, 3, 2);
    Qor_SquadMissionEvent& event = Spawn<Qor_SquadMissionEvent>(Data());
    Qor_WeekMonthlyEventTimer* timer = nullptr;

    /// The screens open, with her record in the cloud, and the team's three stars of her quest at the first chest.
    Qor_SquadMissionController& AtTheFirstChest() {
        StoreHerRecord();
        Node* scene = nullptr;
        Qor_SquadMissionController& controller = OpenScreens(&scene);
        InstallRewardUi(*scene);
        // A chest waits only for a member who has done a quest, so the star count on the next line
        // would not be enough by itself. Three stars are exactly the first chest's goal.
        event.ForceCompleteQuestWithID(2);
        event.UpdateChestRewardState(3);
        EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_Chest_1"));
        return controller;
    }

    // Claims the first chest and does `meanwhile` while the claim is on its way: the claim that her record then holds
    // pays the chest's share once, as it is heard, and not again at the next start.
    void ExpectAChestClaimedMeanwhilePaysOnceAcrossAStart(const std::function<void()>& meanwhile) {
        // The amount is measured, not fixed, because the chest is shared out: the checks ask that
        // something was paid and that a new start adds nothing to it.
        Qor_SquadMissionController& controller = AtTheFirstChest();
        const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
        controller.OnClaimRewardBox(0);
        // Runs before the next frame, while the answer to the claim is still to come.
        meanwhile();
        RunFrames(10);
        const int paid = Qor_MyDB::GetRewardData(RewardTypes::Coin) - coins;
        EXPECT_GT(paid, 0) << "her record holds this game's claim";
        event.InitializeBasicEvent();
        RunFrames(10);
        EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + paid) << "once";
    }
};

TEST_F(TeamQuestTest, GoalsTakeOnlyTheirOwnKindUpToTheirAmountAndOnlyWhileTheRoundRuns) {
    ASSERT_EQ(event.currentTeamQuestEventState, TeamQuestEventState::ACTIVE_AND_RUNNING);
    // Index 1 is the quest that asks for 300 and for 1000 coins spent.
    event.OnChooseQuest(1);
    // Help sent is no goal of this quest, so both counts stay at 0.
    event.OnGoalRaised(sendHelp, 1);
    EXPECT_EQ(Progress(), (std::vector{0, 0}));
    event.OnGoalRaised(spendCoin, 250);
    EXPECT_EQ(Progress(), (std::vector{250, 250}));
    event.OnGoalRaised(spendCoin, 250);
    // Each goal stops at its own amount: 250 + 250 gives 300 for the first, which is full, and 500
    // for the second.
    EXPECT_EQ(Progress(), (std::vector{300, 500}));
    // The animation works on sums over the goals. Before this raise they stood at 250 + 250 = 500,
    // and the raise added 50 + 250 = 300.
    EXPECT_EQ(event.ProgressAnimation->previousScoreValue, 500);
    EXPECT_EQ(event.ProgressAnimation->totalAddedProgress, 300);
    EXPECT_FALSE(event.ProgressAnimation->isTaskCompleted);

    // Far more than is missing: the second goal takes 500 of it, and with both goals full the
    // quest's reward becomes pending.
    event.OnGoalRaised(spendCoin, 5000);
    EXPECT_EQ(Progress(), (std::vector{300, 1000}));
    EXPECT_TRUE(event.ProgressAnimation->isTaskCompleted);
    EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_2"));
    // The member's state reaches the member's record, where teammates read it.
    EXPECT_EQ(TeamQuestUtilities::ConvertPrefs(Qor_CurrentUser::User()->TeamQuestPrefsDataString)->myActiveTaskProgress,
        (std::vector{300, 1000}));

    // A Friday, past the round's end on Thursday. The state is worked out again by
    // InitializeBasicEvent, after which a raise, here a negative one, changes nothing.
    GoTo("2026-03-06T10:00:00Z");
    event.InitializeBasicEvent();
    event.OnGoalRaised(spendCoin, -50);
    EXPECT_EQ(Progress(), (std::vector{300, 1000}));
}

TEST_F(TeamQuestTest, TheLevelsReporterRaisesOneUnitOfAGoalAsAnySourceDoes) {
    // Index 2 has one goal of each kind, 1 help and 10 coins, so a single unit of each shows up as
    // 1 and 1.
    event.OnChooseQuest(2);
    Qor_InGameEventsHandler::TeamQuest().IncreaseScore(sendHelp);
    Qor_InGameEventsHandler::TeamQuest().IncreaseScore(spendCoin);
    EXPECT_EQ(Progress(), (std::vector{1, 1}));
}

TEST_F(TeamQuestTest, ACheckForATeamMakesTheStateThatWasMissingAndAnUpdateKeepsTheHeldQuest) {
    // Without a user ID the event makes no state at all, and PlayerPrefs is null.
    Qor_CurrentUser::User()->ID.clear();
    event.InitializeBasicEvent();
    ASSERT_FALSE(event.PlayerPrefs());
    Qor_CurrentUser::User()->ID = "me";
    // With the ID known, the check creates the missing state. The second check below finds the
    // same team and must not replace that state, or the held quest would be lost.
    event.CheckForTeamChange();
    ASSERT_TRUE(event.PlayerPrefs());
    event.OnChooseQuest(0);
    event.CheckForTeamChange();
    EXPECT_EQ(event.GetActiveTaskID(), "TeamQuest_1");
    event.UpdateEvent();
    EXPECT_EQ(event.GetActiveTaskID(), "TeamQuest_1") << "the round and the team are the same";
}

TEST_F(TeamQuestTest, TheLargestRaiseFillsAGoalPartlyDoneAndTheLowestEmptiesIt) {
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 4);
    // 4 plus the largest int does not fit in an int, so the sum has to be limited before it is
    // stored. The goal ends at 5, and the animation is told of 1 added, not of the raised amount.
    event.OnGoalRaised(sendHelp, std::numeric_limits<int>::max());
    EXPECT_EQ(Progress(), (std::vector{5}));
    EXPECT_EQ(event.ProgressAnimation->totalAddedProgress, 1);
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 3);
    // The other end: progress stops at 0 and never goes negative.
    event.OnGoalRaised(sendHelp, std::numeric_limits<int>::min());
    EXPECT_EQ(Progress(), (std::vector{0}));
}

TEST_F(TeamQuestTest, AStoredStateLastsWhileItsRoundAndTeamDoAndIsKeptUntilTheRoundIsKnown) {
    // Stores a state that began `hours` away from the round, initializes the event from it and
    // tells whether its done quest survived.
    const auto storedAt = [&](double hours, const char* team) {
        auto state = OfRound({"TeamQuest_1"});
        state.EventStartDate = Round.ToUtc().AddHours(hours).ticks;
        state.currentTeamID = team;
        Qor_CurrentUser::User()->TeamQuestPrefsDataString = ToJson(state);
        event.InitializeBasicEvent();
        return !event.PlayerPrefs()->myDoneTasks.empty();
    };
    // 20 hours off is within the slack of a day and two hours, 30 hours off is not. A different
    // team drops the state even when the start matches exactly.
    EXPECT_TRUE(storedAt(-20, "bakers"));
    EXPECT_FALSE(storedAt(-30, "bakers"));
    EXPECT_FALSE(storedAt(0, "cooks"));

    // Before the schedule has told the round, nothing can be judged, and nothing is thrown away.
    storedAt(-200, "bakers");
    // An empty start stands for a round that is not known yet. The state 200 hours off, which a
    // known round rejects, must now stay both in memory and on the user's record.
    event.eventStartDateTime = {};
    storedAt(-200, "bakers");
    EXPECT_FALSE(event.PlayerPrefs()->myDoneTasks.empty());
    EXPECT_NE(Qor_CurrentUser::User()->TeamQuestPrefsDataString.find("TeamQuest_1"), std::string::npos);
}

TEST_F(TeamQuestTest, OnlyTeammatesStatesOfThisRoundAndTeamCountTowardStarsAndPlaces) {
    // "TeamQuest_9" names no quest of the event and gives no stars. Carl below lists one quest
    // three times, which counts once, and also holds it as active although he has done it.
    Teammate("bea", OfRound({"TeamQuest_1", "TeamQuest_3", "TeamQuest_9"}, "TeamQuest_2"));
    Teammate("carl", OfRound({"TeamQuest_1", "TeamQuest_1", "TeamQuest_1"}, "TeamQuest_1"));
    auto lastWeek = OfRound({"TeamQuest_3", "TeamQuest_3"}, "TeamQuest_2");
    lastWeek.EventStartDate = Round.ToUtc().AddDays(-7).ticks;
    Teammate("dan", lastWeek);
    auto otherTeam = OfRound({"TeamQuest_3"}, "TeamQuest_2");
    otherTeam.currentTeamID = "cooks";
    Teammate("eve", otherTeam);
    auto broken = std::make_shared<Qor_LBUserDetail>();
    broken->ID = "fay";
    broken->TeamID = "bakers";
    // Both values have the wrong type and the closing brace is absent. Reading it must fail for
    // this member alone and leave the rest of the count intact.
    broken->TeamQuestPrefsDataString = R"({"myDoneTasks": 7, "EventStartDate": "soon")";
    Qor_AllUsers::AddOrUpdateUserToAllUser(broken);
    bakers->TeamUserIDs += ",fay";
    event.OnChooseQuest(1);

    const auto totals = TeamQuestEventCalculationData::Of(event);
    // All six listed members take part, Anna among them. Rewardable are the two whose valid state
    // holds a done quest, Bea and Carl.
    EXPECT_EQ(totals.eventAllParticipants.size(), 6u);
    EXPECT_EQ(totals.eventRewardableParticipants.size(), 2u);
    // Bea brings 1 + 3, Carl 1.
    EXPECT_EQ(totals.totalStarsCollected, 1 + 3 + 1);
    const auto& second = *totals.GetQuestCalculationDataOf("TeamQuest_2");
    EXPECT_EQ(second.runningQuestByParticipants, (std::vector<std::string>{"me", "bea"}));
    // The quest has two places, and Anna and Bea hold them.
    EXPECT_FALSE(second.CanTakeQuest());
    const auto& first = *totals.GetQuestCalculationDataOf("TeamQuest_1");
    EXPECT_EQ(first.completedQuestByParticipants, (std::vector<std::string>{"bea", "carl"}));
    // Carl has done this quest, so he stands among those who completed it and not among those
    // running it.
    EXPECT_TRUE(first.runningQuestByParticipants.empty());
}

TEST_F(TeamQuestTest, TeammatesWhoseRecordsListThousandsOfQuestsCountOnlyTheQuestsThereAre) {
    // The longest state that a record may hold, of ids that are all different.
    std::vector<std::string> done;
    // Each id costs its digits plus three characters in the JSON, two quotes and a comma. The step
    // reads the element that the body has just added, so back() is never called on an empty
    // vector. The loop ends with 4588 ids.
    for (size_t bytes = 0; bytes < 31'000; bytes += done.back().size() + 3) done.push_back(std::to_string(done.size()));
    for (int mate = 0; mate < 10; ++mate) Teammate("mate" + std::to_string(mate), OfRound(done));
    const auto totals = TeamQuestEventCalculationData::Of(event);
    const auto mates = std::ranges::count_if(
        totals.eventRewardableParticipants, [](const UserRecord& user) { return user->ID.starts_with("mate"); });
    // A done list with entries makes a member rewardable even if no entry names a quest; the
    // stars, checked next, stay at 0.
    EXPECT_EQ(mates, 10);
    EXPECT_EQ(totals.GetTotalStarsEarnedBy(*totals.GetUserData("mate0")), 0) << "none of the ids names a quest";
}

// Thirty members whose records hold the longest states there are, on the open popup's list of members: a burst of
// their changes is taken in once, in the frame after it, which reads again only the states that changed.
TEST_F(TeamQuestTest, ABurstOfTeammatesChangesIsTakenInOnceInTheFrameAfterItReadingOnlyTheStatesThatChanged) {
    std::vector<std::string> done{"TeamQuest_1"};
    for (size_t bytes = 0; bytes < 31'000; bytes += done.back().size() + 3) done.push_back(std::to_string(done.size()));
    // 29 teammates, who make thirty members together with Anna.
    for (int mate = 1; mate < 30; ++mate) Teammate("mate" + std::to_string(mate), OfRound(done));
    Qor_SquadMissionMainPopUp& popup = *OpenScreens().mainPopup;
    popup.EnableTeamMembersScrollView();
    RunFrames(2);
    size_t bytes = BytesAllocatedHere();
    // One full count over all the states. What it allocates is the yardstick for the limits below,
    // which therefore scale with the size of the states and not with the machine's speed.
    const auto totals = TeamQuestEventCalculationData::Of(event);
    const size_t reading = BytesAllocatedHere() - bytes;
    ASSERT_EQ(totals.eventRewardableParticipants.size(), 29u);
    int changes = 0;
    // Replaces the cached record with a changed copy and then tells the listeners. The held quest
    // alternates between two, so every change really gives a different state.
    const auto change = [&] {
        auto changed = std::make_shared<Qor_LBUserDetail>(*Qor_AllUsers::GetUserDetail("mate1"));
        // She takes another quest.
        changed->TeamQuestPrefsDataString = ToJson(OfRound(done, ++changes % 2 ? "TeamQuest_2" : "TeamQuest_3"));
        Qor_AllUsers::AddOrUpdateUserToAllUser(changed);
        Qor_LeaderBoardUserDelegates::onUpdateUser(changed);
    };
    // What one change costs, and the frame after it.
    bytes = BytesAllocatedHere();
    change();
    double start = ThreadMilliseconds();
    RunFrames(1);
    const double frame = ThreadMilliseconds() - start;
    // Covers the change itself, including writing its large JSON, and the frame that takes it in.
    const size_t one = BytesAllocatedHere() - bytes;
    // One state of 29 is a small part of a full reading, so a quarter leaves room for the change
    // and the redraw, while reading every state again would exceed it.
    EXPECT_LT(one, reading / 4) << "the other states are read no more";
    bytes = BytesAllocatedHere();
    start = ThreadMilliseconds();
    for (int burst = 0; burst < 5; ++burst) change();
    const double burst = ThreadMilliseconds() - start;
    // Taken before the next frame runs, so it holds what the listeners do at once, without the
    // pass that follows.
    const size_t heard = BytesAllocatedHere() - bytes;
    RunFrames(1);
    const size_t five = BytesAllocatedHere() - bytes;
    EXPECT_LT(heard, reading / 4) << "a change is only noted as it is heard";
    // Five separate passes would cost far more than one pass plus half a full reading.
    EXPECT_LT(five, one + reading / 2) << "five changes of one frame cost one pass";
    // The times and the load are only reported. Nothing is asserted about them, as they depend on
    // the machine.
    double load[3] = {};
    getloadavg(load, 3);
    RecordProperty("frame_ms_after_a_change", std::to_string(frame));
    std::cout << "30 teammates of 32 KiB states: the frame after a change " << frame
              << " ms, five changes as they are heard " << burst
              << " ms, of the main thread's processor time; the load " << load[0] << '\n';
}

TEST_F(TeamQuestTest, AQuestPaysOnceAndChestsWaitOnlyForMembersWhoDidAQuest) {
    // Ten stars reach both chests, yet Anna has done no quest, so neither waits for her.
    event.UpdateChestRewardState(10);
    EXPECT_FALSE(event.IsAnyRewardCollectionPending());

    event.OnChooseQuest(2);
    event.OnGoalRaised(sendHelp, 1);
    // She does not hold this quest, and her own still lacks its second goal; a claim for it
    // returns false and changes nothing.
    EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_1"));
    event.OnGoalRaised(spendCoin, 10);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    EXPECT_TRUE(event.OnQuestEventDataClaim("TeamQuest_3"));
    // The second claim is refused, and the coins below have risen by one reward of 50.
    EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_3"));
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    EXPECT_EQ(event.PlayerPrefs()->myDoneTasks, (std::vector<std::string>{"TeamQuest_3"}));
    EXPECT_FALSE(event.DoIHaveAnyActiveTask());

    // Five stars lie between the goals of 3 and 6: the first chest opens, the second does not.
    event.UpdateChestRewardState(5);
    EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_Chest_1"));
    EXPECT_FALSE(event.IsRewardCollectionPending("TeamQuest_Chest_2"));
    EXPECT_TRUE(event.OnQuestChestDataClaim(0));
    EXPECT_FALSE(event.OnQuestChestDataClaim(0));
    // Raising the stars again must not offer the claimed first chest a second time.
    event.UpdateChestRewardState(6);
    EXPECT_FALSE(event.IsRewardCollectionPending("TeamQuest_Chest_1"));
    EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_Chest_2"));
}

TEST_F(TeamQuestTest, AClaimWhoseRecordNeverReachedTheCloudIsNotPaidAgainWhenTheOlderRecordIsReadBack) {
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    // What the cloud holds while the game is offline, or once it is killed before its write goes out.
    const std::string unsent = Qor_CurrentUser::User()->TeamQuestPrefsDataString;
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    ASSERT_TRUE(event.OnQuestEventDataClaim("TeamQuest_1"));
    // Makes the first chest pending, so that the string saved next holds a paid quest and a chest
    // that is owed but not yet claimed.
    event.UpdateChestRewardState(3);
    const std::string chestUnsent = Qor_CurrentUser::User()->TeamQuestPrefsDataString;
    ASSERT_TRUE(event.OnQuestChestDataClaim(0));

    // Two older records: one from before the quest's claim, one from before the chest's. Neither
    // shows the claim that followed it, so the refusal has to come from what the device itself
    // kept.
    for (const std::string& stored : {unsent, chestUnsent}) {
        Qor_CurrentUser::User()->TeamQuestPrefsDataString = stored;
        event.InitializeBasicEvent();
        EXPECT_FALSE(event.IsAnyRewardCollectionPending());
        EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_1"));
        EXPECT_FALSE(event.OnQuestChestDataClaim(0));
        EXPECT_TRUE(event.PlayerPrefs()->HasDone("TeamQuest_1")) << "the quest still counts for the team";
        // The old record still has the quest as held and filled. It has to be turned into a done
        // one, or she could never choose another.
        EXPECT_FALSE(event.DoIHaveAnyActiveTask());
        // Just the quest's 50: OnQuestChestDataClaim marks the chest as claimed and adds no coins
        // itself.
        EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    }
    EXPECT_TRUE(
        TeamQuestUtilities::ConvertPrefs(Qor_CurrentUser::User()->TeamQuestPrefsDataString)->HasDone("TeamQuest_1"))
        << "and the record that goes out next holds it";

    // A new round owes nothing to the claims of the last.
    GoTo("2026-03-09T10:00:00Z");
    // Moving the clock is not enough; the event judges states by this start, which has to move to
    // the next Monday as well. The same quest ID can then be done and paid again.
    event.eventStartDateTime = DateTime::From(2026, 3, 9);
    event.InitializeBasicEvent();
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    EXPECT_TRUE(event.OnQuestEventDataClaim("TeamQuest_1"));
}

TEST_F(TeamQuestTest, AClaimTheCloudNeverHeardOfStaysPaidAfterAnotherAccountOnTheDeviceClaims) {
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    // Offline, her record never goes up with the claim, and a sign-out forgets it.
    const std::string unsent = Qor_CurrentUser::User()->TeamQuestPrefsDataString;
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    ASSERT_TRUE(event.OnQuestEventDataClaim("TeamQuest_1"));
    // Plays a sign-in with the given stored state: the device's saved user ID, the current user
    // and the cached record are all switched before the event reads them.
    const auto signIn = [&](const std::string& id, const std::string& team, const std::string& state) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->TeamID = team;
        user->TeamQuestPrefsDataString = state;
        SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, id);
        Qor_CurrentUser::SetCurrentUser(user);
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        event.InitializeBasicEvent();
    };

    // Bea signs in on the device and is paid her own quest.
    signIn("bea", "cooks", "");
    // Bea completes and claims a quest with the same ID as Anna's, in another team. Paid claims
    // kept for one account at a time would lose Anna's here.
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    ASSERT_TRUE(event.OnQuestEventDataClaim("TeamQuest_1"));

    // Back on the device with her record as the cloud holds it, Anna finds her quest paid.
    signIn("me", "bakers", unsent);
    EXPECT_FALSE(event.IsRewardCollectionPending("TeamQuest_1"));
    EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_1"));
    EXPECT_TRUE(event.PlayerPrefs()->HasDone("TeamQuest_1"));
    // The balance belongs to the device: 50 for Anna and 50 for Bea, and nothing for Anna's second
    // try.
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 100);
}

// What a device kept under the one key of every account is read for the player that it names, and for no other.
TEST_F(TeamQuestTest, AClaimKeptUnderTheDevicesFormerKeyStaysPaidForItsOwnPlayerAlone) {
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    const std::string unsent = Qor_CurrentUser::User()->TeamQuestPrefsDataString;
    // The kept claim carries its user, team and round, and has to fit on all three before it
    // counts as paid.
    const std::string former = ToJson(TeamQuestPaidClaims{
        .userID = "me", .currentTeamID = "bakers", .EventStartDate = Round.ToUtc().ticks, .ids = {"TeamQuest_1"}});
    SPrefs::SetString(Qor_SquadMissionEvent::PaidClaimsKey, former);
    // Bea comes first on purpose of the check: her start must neither accept Anna's claim nor use
    // up the entry that Anna's start reads next.
    for (const std::string id : {"bea", "me"}) {
        Qor_CurrentUser::User()->ID = id;
        Qor_CurrentUser::User()->TeamQuestPrefsDataString = unsent;
        event.InitializeBasicEvent();
        EXPECT_EQ(event.IsRewardCollectionPending("TeamQuest_1"), id == "bea") << id;
    }
    EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_1"));
    // Read for her, it went under her own key, where her next claim joins it.
    EXPECT_FALSE(SPrefs::HasKey(Qor_SquadMissionEvent::PaidClaimsKey));
    event.OnChooseQuest(2);
    event.OnGoalRaised(sendHelp, 1);
    event.OnGoalRaised(spendCoin, 10);
    ASSERT_TRUE(event.OnQuestEventDataClaim("TeamQuest_3"));
    // Puts the record from before both claims back, so the two collected rewards below can come
    // only from the device's own store.
    Qor_CurrentUser::User()->TeamQuestPrefsDataString = unsent;
    event.InitializeBasicEvent();
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_1"));
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_3"));
}

// After the round the quest's three stars reach the first chest, which is owed from the claim on: a close at once,
// or a start from the record sent before the claim, leaves it owed, and the round closes once it is paid.
TEST_F(TeamQuestTest, TheRoundClosesWhenItIsOverAndOwesNothingNotEvenTheChestThatTheLastClaimReached) {
    // The third quest, whose goals are 1 and 10: forcing 10 completes both.
    event.OnChooseQuest(2);
    event.ForceAddProgress(10);
    GoTo("2026-03-06T10:00:00Z");
    event.InitializeBasicEvent();
    EXPECT_EQ(event.currentTeamQuestEventState, TeamQuestEventState::QUEST_RESULT);
    // The unclaimed quest keeps the round open, though its time is over.
    event.OnCheckForEventOver();
    EXPECT_EQ(event.currentTeamQuestEventState, TeamQuestEventState::QUEST_RESULT);
    const std::string unsent = Qor_CurrentUser::User()->TeamQuestPrefsDataString;
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    ASSERT_TRUE(event.OnQuestEventDataClaim("TeamQuest_3"));
    // The first pass tries to close right after the claim; the second goes back to the record from
    // before it and starts again.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Qor_CurrentUser::User()->TeamQuestPrefsDataString = unsent;
            event.InitializeBasicEvent();
            EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_3"));
        }
        // The test never calls UpdateChestRewardState here, so the claim of the quest must itself
        // have made the chest owed.
        EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_Chest_1")) << restarted;
        event.OnCheckForEventOver();
        EXPECT_EQ(event.currentTeamQuestEventState, TeamQuestEventState::QUEST_RESULT) << restarted;
        // 0 means that the round has not been closed.
        EXPECT_EQ(event.PlayerPrefs()->EventFinishedDate, 0) << restarted;
    }
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    // The last debt: once the chest is claimed, the same check that held back above closes the
    // round.
    ASSERT_TRUE(event.OnQuestChestDataClaim(0));
    event.OnCheckForEventOver();
    EXPECT_EQ(event.currentTeamQuestEventState, TeamQuestEventState::EVENT_FINISHED);
}

TEST_F(TeamQuestTest, TapsComeBackWhenTheProgressAnimationIsStoppedPartway) {
    Node* scene = nullptr;
    Qor_SquadMissionController& controller = OpenScreens(&scene);
    Node& screens = *scene;

    // Two of five steps, so the quest is not complete and no star follows; the pause of 0.2
    // seconds lands inside the filling.
    controller.mainPopup->teamQuestMainPopUpUIAnimation->OnPlayProgressAnimation(
        {.taskID = "TeamQuest_1", .totalAddedProgress = 2, .totalTargetProgress = 5});
    RunSeconds(0.2f);
    ASSERT_FALSE(Qor_UICanvasController::CanInteractWithUi()) << "blocked while the row fills";
    // Switching the screens off cuts the animation short before it gets to release the input. The
    // blocker lives on another canvas and would stay up, and the player could tap nothing.
    screens.SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi());
}

TEST_F(TeamQuestTest, ACompletedQuestsStarFliesToTheTeamsBarOnceTheRowHasFilledAndOnlyThenIsTheQuestPaid) {
    // The quest is claimed through the cloud, so her record must be there before the star lands.
    StoreHerRecord();
    Qor_SquadMissionController& controller = OpenScreens();
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    ASSERT_TRUE(event.ProgressAnimation && event.ProgressAnimation->isTaskCompleted);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);

    const Qor_SquadMissionMainPopUpUIAnimation& animation = *controller.mainPopup->teamQuestMainPopUpUIAnimation;
    controller.mainPopup->teamQuestMainPopUpUIAnimation->OnPlayProgressAnimation(*event.ProgressAnimation);
    // The checks sample the sequence at 1, 2.8 and 4.3 seconds: the row filling with input
    // blocked, the star flying with input free, then the star gone and the reward paid.
    RunSeconds(1);
    EXPECT_FALSE(Qor_UICanvasController::CanInteractWithUi()) << "blocked while the row fills";
    EXPECT_FALSE(animation.starObject->IsActiveSelf());
    RunSeconds(1.8f);
    EXPECT_TRUE(Qor_UICanvasController::CanInteractWithUi()) << "free once the row has filled";
    EXPECT_TRUE(animation.starObject->IsActiveSelf()) << "the star is on its way";
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins) << "nothing is paid before the star lands";
    RunSeconds(1.5f);
    EXPECT_FALSE(animation.starObject->IsActiveSelf());
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    EXPECT_TRUE(event.PlayerPrefs()->HasDone("TeamQuest_1"));
}

/// Her record as another game of hers left it, holding these claims of the round, by their tokens.
CloudMap ClaimsOfTheRound(const std::vector<std::pair<std::string, std::string>>& claims, int64_t round) {
    // The claims are kept in one field as a JSON list, beside the ID, and all of them belong to
    // the bakers here. A claim whose token is not this device's was made by another game.
    std::vector<TeamQuestClaims::Claim> held;
    for (const auto& [id, token] : claims) held.push_back({"bakers", round, id, token});
    return {{"ID", "me"}, {TeamQuestClaims::Field, ToJson(held)}};
}

// Her claims of a round stay in her record however often she switched teams in it, so that a team whose chest she
// claimed before her switches pays her nothing again once she is back in it; a round older than the slack goes whole.
TEST_F(TeamQuestTest, HerRecordKeepsEveryClaimOfTheRoundAcrossSwitchesOfTeamAndDropsOlderRounds) {
    using enum TeamQuestClaims::Outcome;
    StoreHerRecord();
    const int64_t round = Round.ToUtc().ticks, lastWeek = Round.ToUtc().AddDays(-7).ticks;
    // One claim of this round, one of the week before and, from the loop, 6 * 10 = 60 of other
    // teams in this round: 62 in all.
    std::vector<TeamQuestClaims::Claim> held{
        {"bakers", round, "TeamQuest_Chest_1", "first"}, {"bakers", lastWeek, "TeamQuest_1", "last week's"}};
    for (int team = 0; team < 6; ++team) {
        for (int quest = 1; quest <= 10; ++quest)
            held.push_back({"team" + std::to_string(team), round, "TeamQuest_" + std::to_string(quest), "theirs"});
    }
    Await(online::Paths::GetLBUserData("me")->Set({{"ID", "me"}, {TeamQuestClaims::Field, ToJson(held)}}));
    // Builds the full name of a reward for Anna; a start of 0 stands for the current round.
    const auto names = [&](std::string id, int64_t start = 0) {
        return TeamQuestClaims::Names{
            .userID = "me", .currentTeamID = "bakers", .EventStartDate = start ? start : round, .id = std::move(id)};
    };
    // The quest is not claimed in the record for this team. Claims of "TeamQuest_2" by the other
    // teams do not count against it, because the team is part of the name.
    EXPECT_EQ(Await(TeamQuestClaims::Send(names("TeamQuest_2"))), Won);
    const auto stored =
        TeamQuestClaims::Read(Await(online::Paths::GetLBUserData("me")->Get())[TeamQuestClaims::Field].ToString());
    // Still 62: last week's claim was dropped and the new one added.
    EXPECT_EQ(stored.size(), held.size());
    EXPECT_TRUE(TeamQuestClaims::Find(stored, names("TeamQuest_Chest_1")));
    EXPECT_FALSE(TeamQuestClaims::Find(stored, names("TeamQuest_1", lastWeek)));
    // The record already holds this chest under the token "first", so a new claim loses to it even
    // after all the claims made in other teams.
    EXPECT_EQ(Await(TeamQuestClaims::Send(names("TeamQuest_Chest_1"))), Lost);
    // Last week's claims went: a claim of that round that another game still offers pays nothing, and stores nothing.
    EXPECT_EQ(Await(TeamQuestClaims::Send(names("TeamQuest_1", lastWeek))), Lost);
    // The refused claims left the list as it was.
    EXPECT_EQ(TeamQuestClaims::Read(Await(online::Paths::GetLBUserData("me")->Get())[TeamQuestClaims::Field].ToString())
                  .size(),
        held.size());
    // These claims were sent without the event, which would otherwise settle them, so the entries
    // that wait for an answer are removed by hand.
    TeamQuestClaims::Awaited().Forget(names("TeamQuest_2"));
    TeamQuestClaims::Awaited().Forget(names("TeamQuest_Chest_1"));
}

// Her other game claimed the quest first: this one's claim finds it, pays nothing and takes it as claimed; a claim of
// its own pays in the frame that hears it stored, and the record keeps it with this device's token.
TEST_F(TeamQuestTest, AClaimPaysOnlyWhereTheRecordTakesThisDevicesClaimAndNotWhereAnotherGameClaimedFirst) {
    StoreHerRecord();
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    // Writes the other game's claim after Anna has filled the quest, so her own state still offers
    // the reward.
    Await(online::Paths::GetLBUserData("me")->Set(ClaimsOfTheRound({{"TeamQuest_1", "theirs"}}, Round.ToUtc().ticks)));
    EXPECT_EQ(Await(event.SendClaim("TeamQuest_1")), TeamQuestClaims::Outcome::Lost);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins);
    // A lost claim still ends the matter here: the reward counts as collected, and the row cannot
    // offer it again.
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_1"));
    EXPECT_FALSE(event.IsRewardCollectionPending("TeamQuest_1"));
    // Lost is a definite answer, so the device has nothing left to wait for. The key itself goes
    // once no claim is awaited.
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));

    event.OnChooseQuest(3);
    event.OnGoalRaised(spendCoin, 100);
    EXPECT_EQ(Await(event.SendClaim("TeamQuest_4")), TeamQuestClaims::Outcome::Won);
    // Paid as the answer is heard.
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    // SendClaim has paid already; the direct claim must find that and refuse.
    EXPECT_FALSE(event.OnQuestEventDataClaim("TeamQuest_4"));
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));
    const auto stored =
        TeamQuestClaims::Read(Await(online::Paths::GetLBUserData("me")->Get())[TeamQuestClaims::Field].ToString());
    // The other game's claim is kept, and this one is added after it.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].id, "TeamQuest_4");
    EXPECT_FALSE(stored[1].token.empty());
    // Nothing is sent for a reward that is collected already, so the outcome is neither won nor
    // lost.
    EXPECT_EQ(Await(event.SendClaim("TeamQuest_4")), TeamQuestClaims::Outcome::Unheard) << "it is claimed already";
}

// The popup closes while a quest's claim is on its way, and its row with it: the answer pays the quest as it arrives,
// once, and the next start pays nothing more.
TEST_F(TeamQuestTest, AQuestClaimAnsweredAfterItsPopupClosedPaysAsTheAnswerArrivesAndOnce) {
    StoreHerRecord();
    Qor_SquadMissionController& controller = OpenScreens();
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    controller.mainPopup->EnableTasksScrollView();
    RunFrames(2);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    // The row has to exist and be set up before it can be tapped, hence the task list and the
    // frames before this.
    const Ref<Qor_SingleSquadMissionInfoUI> row = controller.mainPopup->GetSingleQuestUIOfIndex("TeamQuest_1");
    ASSERT_TRUE(row);
    row->OnButtonClick_ShowQuest();
    controller.mainPopup->HidePanel();
    // As the popup's slide out ends, which a slow answer comes after.
    row->GetNode().SetActive(false);
    // Proves that the row went away first. If the coins had already come, the test would show
    // nothing about a late answer.
    ASSERT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins) << "the answer is on its way";
    RunFrames(10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_1"));
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));
    // A new start looks at the claims still awaited; the paid one must not be among them.
    event.InitializeBasicEvent();
    RunFrames(10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
}

// A run sent claims and heard no answer: the next start pays the one that the record holds with this device's token,
// takes the one that another game's token holds as claimed, and offers again the one that the record lacks.
TEST_F(TeamQuestTest, AClaimWhoseAnswerWasLostPaysAtTheNextStartOnlyWhereTheRecordHoldsThisDevicesToken) {
    StoreHerRecord();
    const int64_t round = Round.ToUtc().ticks;
    Await(online::Paths::GetLBUserData("me")->Set(
        ClaimsOfTheRound({{"TeamQuest_1", "mine"}, {"TeamQuest_2", "theirs"}}, round)));
    // Notes on the device that an answer is due for a claim sent with the token "mine", as a run
    // that stopped too early would leave it.
    const auto awaited = [&](const char* id) { TeamQuestClaims::Awaited().Await({"me", "bakers", round, id}, "mine"); };
    for (const char* id : {"TeamQuest_1", "TeamQuest_2", "TeamQuest_3"}) awaited(id);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    // The first start settles all three claims, so the second has nothing to pay. Of the three,
    // just "TeamQuest_1" carries this device's token, which makes one reward of 50.
    for (int start = 0; start < 2; ++start) {
        event.InitializeBasicEvent();
        RunFrames(10);
        EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50) << "once";
    }
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_1"));
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_2"));
    // The record knows nothing of this claim, so it never arrived and the quest must stay open to
    // her.
    EXPECT_FALSE(event.IsRewardCollected("TeamQuest_3"));
}

// The cloud refuses her claim of the chest, as a flood of writes: nothing of it was written. She is paid nothing, and
// her game waits for no answer; the chest is hers to claim still, and claimed again pays once across a start.
TEST_F(TeamQuestTest, AChestWhoseClaimTheCloudRefusesWaitsForNoAnswerAndClaimedAgainPaysOnceAcrossAStart) {
    Qor_SquadMissionController& controller = AtTheFirstChest();
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    Faults::Get().Arm("cloud.refusal");
    // The fault is armed after the helper has stored her record, so the write that it hits is the
    // claim.
    controller.OnClaimRewardBox(0);
    RunFrames(10);
    ExpectError("Too many writes");
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins);
    EXPECT_TRUE(event.IsRewardCollectionPending("TeamQuest_Chest_1"));
    // A refusal is an answer. An entry left here would let the next start go looking for a claim
    // that was never written.
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));
    EXPECT_TRUE(
        TeamQuestClaims::Read(Await(online::Paths::GetLBUserData("me")->Get())[TeamQuestClaims::Field].ToString())
            .empty());

    // The fault does not repeat, so this claim goes through.
    controller.OnClaimRewardBox(0);
    RunFrames(10);
    const int paid = Qor_MyDB::GetRewardData(RewardTypes::Coin) - coins;
    EXPECT_GT(paid, 0);
    event.InitializeBasicEvent();
    RunFrames(10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + paid) << "once";
    EXPECT_FALSE(event.IsRewardCollectionPending("TeamQuest_Chest_1"));
}

// Her game claims the quest, and its event starts again before the cloud has read her record for the claim. The new
// event's claim of the same quest, whose write the cloud would refuse, goes nowhere beside the first, which pays as its
// answer arrives, once.
TEST_F(TeamQuestTest, AClaimOutlivesTheEventThatSentItAndNoClaimOfTheSameRewardGoesBesideIt) {
    using enum TeamQuestClaims::Outcome;
    StoreHerRecord();
    // The event is registered with the starter, which is how the answer can reach whichever event
    // is running when it comes.
    Spawn<Qor_EventsStarterController>().AllMyOnlineEventsGameObject.push_back(event);
    event.OnChooseQuest(0);
    event.OnGoalRaised(sendHelp, 5);
    const int coins = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    const CloudDocument record = *online::Paths::GetLBUserData("me");
    HeldCloud held(CloudDatabase::Get());
    // Holds back reads of her record, and below commits that write the claims field; the test
    // decides when each goes on.
    held.reads = [record](const CloudDocument& read) { return read.Path() == record.Path(); };
    held.commits = [](const std::vector<CloudWrite>& writes) {
        return std::ranges::any_of(
            writes, [](const CloudWrite& write) { return write.fields.contains(TeamQuestClaims::Field); });
    };
    const Task<TeamQuestClaims::Outcome> first = event.SendClaim("TeamQuest_1");
    // Waits until the first claim is stuck at its read, the earliest point at which it can be
    // overtaken.
    RunUntil([&] { return held.Kept() == 1; });

    auto& again = Spawn<Qor_SquadMissionEvent>(Data());
    again.eventStartDateTime = Round;
    // The new event takes the old one's place before the old one is destroyed, so the starter
    // never points to a dead event. From here on the fixture's `event` must not be used; the rest
    // works on `again`.
    Qor_EventsStarterController::instance->AllMyOnlineEventsGameObject = {again};
    event.GetNode().DestroyNow();
    again.InitializeBasicEvent();
    // The new event sees the reward as unclaimed, because the user's record does not show the
    // claim that is under way. Without this the second claim would be no test.
    ASSERT_TRUE(again.IsRewardCollectionPending("TeamQuest_1"));
    const Task<TeamQuestClaims::Outcome> second = again.SendClaim("TeamQuest_1");
    // The calls kept go on in turn, but for a second claim's write.
    for (int commits = 0; held.Kept() > 0; RunFrames(2)) {
        // commits goes up only when the next call is a commit, as && stops early otherwise. The
        // first commit (count 0) passes, and a second (count 1) would be refused. Two frames after
        // each step let the next call arrive.
        if (held.NextIsCommit() && commits++ == 1)
            held.Refuse();
        else
            held.Pass();
    }
    RunFrames(10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50);
    EXPECT_TRUE(again.IsRewardCollected("TeamQuest_1"));
    EXPECT_FALSE(SPrefs::HasKey(TeamQuestClaims::AwaitedKey));
    ASSERT_TRUE(first.Succeeded() && second.Succeeded());
    EXPECT_EQ(first.Result(), Won);
    // The second may end in any way but Won, since two wins would mean two payments.
    EXPECT_NE(second.Result(), Won);
    again.InitializeBasicEvent();
    RunFrames(10);
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), coins + 50) << "once";
}

// A switch of quests drops the rewards she has not claimed.
TEST_F(TeamQuestTest, AChestWhoseClaimIsHeardAfterASwitchOfQuestDroppedItPaysOnceAcrossAStart) {
    ExpectAChestClaimedMeanwhilePaysOnceAcrossAStart([&] {
        // Drops the pending chest while its claim is on its way, so the answer arrives for a
        // reward that the state no longer offers.
        event.ClearColletIds();
        event.OnChooseQuest(1);
    });
    EXPECT_TRUE(event.IsRewardCollected("TeamQuest_Chest_1"));
}

TEST_F(TeamQuestTest, AChestWhoseClaimIsHeardInTheNextRoundPaysOnceAcrossAStart) {
    ExpectAChestClaimedMeanwhilePaysOnceAcrossAStart([&] {
        // Moves the event into the next round and starts it anew. The claim's own round differs
        // from the event's when the answer comes, and it still has to pay.
        event.eventStartDateTime = Round.AddDays(7);
        event.InitializeBasicEvent();
    });
}

TEST_F(TeamQuestTest, MadeUpMembersJoinTheParticipantsAndThoseWithADoneQuestTheRewardableOnes) {
    Teammate("bea", OfRound({"TeamQuest_1"}));
    auto& controller = OpenScreens();
    // A reference into the controller, so the sizes read after AddFakeData are the new ones; the
    // counts to compare with are copied beforehand.
    const auto& totals = controller.teamQuestEventCalculationData;
    const size_t all = totals.eventAllParticipants.size(), rewardable = totals.eventRewardableParticipants.size();
    const int stars = totals.totalStarsCollected;
    for (const auto& [id, done] : {std::pair{"fay", true}, {"gus", false}}) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->TeamID = "bakers";
        user->TeamQuestPrefsDataString =
            ToJson(OfRound(done ? std::vector<std::string>{"TeamQuest_2"} : std::vector<std::string>{}));
        controller.fakeLBUserDetails.push_back(user);
    }
    // A null entry has to be skipped; the count below grows by two, not three.
    controller.fakeLBUserDetails.push_back(nullptr);
    controller.AddFakeData();
    EXPECT_EQ(totals.eventAllParticipants.size(), all + 2);
    EXPECT_EQ(totals.eventRewardableParticipants.size(), rewardable + 1);
    EXPECT_EQ(totals.eventRewardableParticipants.back()->ID, "fay");
    // Fay's done quest makes her rewardable but adds no stars to the team.
    EXPECT_EQ(totals.totalStarsCollected, stars);
}

TEST_F(TeamQuestTest, MembersWhoDidNoQuestFollowTheOthersWithTheirPlaceAndNoMedal) {
    // Bea has a done quest; Carl and Anna have none. Carl gets no display name, which is why his
    // row reads " 3" at the end.
    Teammate("bea", OfRound({"TeamQuest_3"}));
    Teammate("carl", OfRound({}));
    Qor_AllUsers::GetUserDetail("bea")->DisplayName = "Bea";
    Qor_SquadMissionMainPopUp& popup = *OpenScreens().mainPopup;
    popup.EnableTeamMembersScrollView();
    RunFrames(2);
    std::vector<std::string> shown;
    TeamMemberList& members = *popup.members;
    for (int index = 0; index < members.rows.Count(); ++index) {
        // The list keeps cells just for the rows in view, so a missing cell has to stop the test
        // before it is used.
        const Ref<Node> cell = members.list->rows->CellOf(index);
        ASSERT_TRUE(cell) << "row " << index << " of a few is in view";
        // The strip is a row of its own between members with a share and those without. It takes a
        // list index but no rank: Anna is third in the list after it and still has place 2.
        if (members.rows.At(index) == RankedRows::Strip) {
            shown.emplace_back("strip");
            continue;
        }
        const Ref<kit::RankRow> rank = cell->Child(0).Get<kit::RankRow>();
        shown.push_back(rank->name->GetText() + (rank->medal->sprite ? " medal" : " " + rank->rank->GetText()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Bea medal", "strip", "Anna 2", " 3"}));
}

TEST_F(TeamQuestTest, AQuestRowThatCannotBeSetUpIsLeftOutAndTheOthersShow) {
    Qor_SquadMissionMainPopUp& popup = *OpenScreens().mainPopup;
    const auto& rows = popup.generatedTeamQuestInfoObjects;
    // There are four quests, so index 7 fails while the row is set up.
    rows[1]->questIndex = 7;
    event.OnChooseQuest(2);
    popup.EnableTasksScrollView();
    // The failure is caught and logged for each row. If it ended the loop, the third row, checked
    // below, would stay without its progress bar.
    ExpectError("TeamQuestInfoPrefab Exception: ");
    EXPECT_FALSE(rows[1]->GetNode().IsActiveSelf());
    EXPECT_TRUE(rows[2]->GetNode().IsActiveSelf());
    EXPECT_TRUE(rows[2]->progressGameObject->IsActiveSelf()) << "the row after the failed one is set up";
}

/// The names in the quest popup's places, in the order in which they stand.
std::vector<std::string> Places(const Qor_SquadMissionEventQuestInfoPopUp& popup) {
    std::vector<std::string> names;
    // The slots are siblings of the player's own one. Inactive slots are left out, and an active
    // slot without a name gives "", a free place.
    for (const auto& slot : popup.myQuestBGImage->GetNode().Parent()->Children())
        if (slot->IsActiveSelf()) names.push_back(slot->GetInChildren<Text>()->GetText());
    return names;
}

TEST_F(TeamQuestTest, TheQuestPopupShowsTheTakenPlacesFirstAndAQuestForOneItsTakerInThePlayersPlace) {
    // Done and running both take a place, so Bea and Carl fill two of the first quest's five.
    Teammate("bea", OfRound({"TeamQuest_1"}));
    Teammate("carl", OfRound({}, "TeamQuest_1"));
    Teammate("dora", OfRound({}, "TeamQuest_4"));
    for (const auto& [id, name] : {std::pair{"bea", "Bea"}, {"carl", "Carl"}, {"dora", "Dora"}})
        Qor_AllUsers::GetUserDetail(id)->DisplayName = name;
    Qor_SquadMissionEventQuestInfoPopUp& popup = *OpenScreens().mainPopup->questPopup;

    popup.ShowPanel(0);
    EXPECT_EQ(Places(popup), (std::vector<std::string>{"Bea", "Carl", "", "", ""})) << "Anna's free place follows";
    // Anna takes the quest that the popup shows, which is index 0; shown again, it has her first
    // and the others after her.
    popup.OnChooseSelectedTask();
    popup.ShowPanel(0);
    EXPECT_EQ(Places(popup), (std::vector<std::string>{"Anna", "Bea", "Carl", "", ""}));
    popup.ShowPanel(3);
    // One place, held by Dora. It is drawn in the slot that is Anna's elsewhere, and no second
    // slot appears.
    EXPECT_EQ(Places(popup), (std::vector<std::string>{"Dora"}));
}

TEST_F(TeamQuestTest, ATeamTakesPartOnlyWithFiveMembersWhoseOwnRecordsNameItWhateverItsLeaderLists) {
    // The refusals are read from the toast, which belongs to the shared screens and has to be
    // there first.
    View shared("Shared");
    InstallSharedUi(shared.GetNode());
    Show(std::move(shared));
    Qor_GameUtilities::SetLogin();
    event.InitializeBasicEvent();
    ASSERT_TRUE(event.PlayerPrefs());
    // With Anna these make exactly five, the least that may play.
    for (const char* id : {"bea", "carl", "dan", "eve"}) Teammate(id, OfRound({}));
    // Cora's own record names the cooks, Nat's no team.
    for (const char* id : {"cora", "nat"}) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->TeamID = id == std::string("cora") ? "cooks" : "";
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    }
    Qor_SquadMissionController& controller = OpenScreens();
    // As the game holds it: the player's team is the record that the team cache holds.
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(bakers);
    // The start check and the controller refer to each other, so both links are set before the
    // check is used.
    auto& check = Spawn<Qor_SquadMissionEventStartCheck>();
    check.controller = controller;
    controller.startCheck = check;
    controller.mainPopup->HidePanel();
    RunFrames(2);
    // Reads the text shown last. Each check first shows an empty toast, so an old message cannot
    // pass for a new one.
    const auto told = [] { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); };
    struct Case {
        const char* listed;
        bool known;
        bool plays;
    };
    // The first list has five entries but Anna is the one real member: she is named twice, Cora
    // and Nat do not name the team, and "ghost" has no record. The second comes to four, as Cora
    // does not count. The third comes to five. The last repeats it with the members not loaded.
    for (const Case& c : {Case{"me,cora,nat,ghost,me", true, false}, Case{"me,bea,carl,dan,cora", true, false},
             Case{"me,bea,carl,dan,eve", true, true}, Case{"me,bea,carl,dan,eve", false, false}}) {
        bakers->TeamUserIDs = c.listed;
        // The stored number says 5 in every case, so a check that relied on it would let the first
        // two teams in.
        bakers->Member = 5;
        Qor_LoadTeamUsersFromFirebase::IsUsersOfTeamsDataLoaded = c.known;
        Qor_ToastMessageController::ShowToastMessage("");
        controller.CheckForEventPopUpShow();
        RunFrames(2);
        // Members that could not be loaded are no refusal: the player is told what failed, and plays again.
        EXPECT_EQ(told(), c.plays   ? ""
                          : c.known ? "Your Team Should Have At Least 5 Members to Participate In Team Quest!"
                                    : "Something Went Wrong ! Please Try Again Later !")
            << c.listed;
        if (!c.known) {
            EXPECT_TRUE(controller.infoPopup->panelDetector->GetNode().IsActiveSelf()) << "its play tries again";
            // With members still unknown, being offline gives its own message. The connection is
            // restored before the next step, since the device outlives this case.
            Device::Get().SetOnline(false);
            controller.CheckForEventPopUpShow();
            RunFrames(2);
            EXPECT_EQ(told(), "Please Check Your Internet Connection!");
            Device::Get().SetOnline(true);
            continue;
        }
        // The information popup's play button is stopped by the same count.
        Qor_ToastMessageController::ShowToastMessage("");
        // The popup's button has to apply the same count again, with a different message from that
        // of the start check.
        controller.infoPopup->OnButtonClick_Play();
        EXPECT_EQ(
            told(), c.plays ? "" : "Your team must have at least 5 members to participate in the Team Tournament!")
            << c.listed;
        // Closes whatever the case opened, so the next one starts from closed popups.
        controller.infoPopup->HidePanel();
        controller.mainPopup->HidePanel();
        RunFrames(2);
    }
}

TEST(TeamQuestScrollTest, TheListScrollsToTheScreenOfThreeRowsBeforeTheQuestsAndNoFurtherThanItsEnd) {
    using Animation = Qor_SquadMissionMainPopUpUIAnimation;
    // With three quests to a screen of 200, the target is the screen before the quest's own: index
    // 9 is on screen 9 / 3 = 3, so (3 - 1) * 200 = 400, and index 4 gives 0. The result is cut to
    // the largest offset, 400 to 300 in the sixth case. A negative largest offset, from content
    // shorter than its view, still gives 0.
    const struct {
        int index;
        float maxOffset, expected;
    } cases[] = {{0, 900, 0}, {4, 900, 0}, {6, 900, 200}, {8, 900, 200}, {9, 900, 400}, {9, 300, 300}, {6, -50, 0}};
    for (const auto& [index, maxOffset, expected] : cases)
        EXPECT_FLOAT_EQ(Animation::ScrollTargetFor(index, 200, maxOffset), expected) << index << " " << maxOffset;
}

TEST_F(TeamQuestTest, AChestBouncesWhileTheMemberMayClaimItAndStandsOpenOnceClaimed) {
    Qor_SquadMissionMainPopUp& popup = *OpenScreens().mainPopup;
    // Her own done quest lets the chest wait for her; the three stars passed to both calls below
    // reach its goal but not the second chest's 6.
    event.ForceCompleteQuestWithID(2);
    event.UpdateChestRewardState(3);
    popup.SetUI(3);
    const TeamChestMark &first = *popup.teamQuestRewardChestUIs[0], &second = *popup.teamQuestRewardChestUIs[1];
    EXPECT_EQ(first.State(), TeamEvents::ChestState::Claimable);
    EXPECT_EQ(first.claimGiftBoxAnimator->State(), first.claimAnimationName);
    EXPECT_TRUE(first.claimObjectParent->IsActiveSelf());
    EXPECT_EQ(second.State(), TeamEvents::ChestState::InProgress);
    EXPECT_EQ(second.claimGiftBoxAnimator->State(), TeamChestMark::DefaultState);

    ASSERT_TRUE(event.OnQuestChestDataClaim(0));
    // Claiming changes the event's state, not the screen; the marks are redrawn by SetUI.
    popup.SetUI(3);
    EXPECT_EQ(first.State(), TeamEvents::ChestState::Claimed);
    EXPECT_TRUE(first.openedChestParent->IsActiveSelf());
    EXPECT_FALSE(first.closedChestParent->IsActiveSelf());
    EXPECT_TRUE(first.claimedObjectParent->IsActiveSelf());
    // The bounce has to be stopped as well, or an opened chest would go on asking to be claimed.
    EXPECT_EQ(first.claimGiftBoxAnimator->State(), TeamChestMark::DefaultState);
}

TEST(TeamQuestBarTest, StarsFillTheBarPieceByPieceBetweenTheChests) {
    using Chest = Qor_SquadMissionCheckPointRewardData;
    // Each chest names how full the bar is at its goal, and the stars between two goals fill the
    // stretch between them evenly.
    const std::vector<Chest> chests{
        {.goalToReach = 10, .targetFillAmount = 0.3f}, {.goalToReach = 30, .targetFillAmount = 1}};
    EXPECT_FLOAT_EQ(Qor_SquadMissionMainPopUp::FillFor(0, chests), 0);
    // Half of the way to the first chest: 5 / 10 * 0.3 = 0.15.
    EXPECT_FLOAT_EQ(Qor_SquadMissionMainPopUp::FillFor(5, chests), 0.15f);
    // Past the first chest by 10 of the 20 stars to the second: 0.3 + 0.5 * 0.7 = 0.65. Stars
    // beyond the last goal, as the 99 below, leave the bar at 1.
    EXPECT_FLOAT_EQ(Qor_SquadMissionMainPopUp::FillFor(20, chests), 0.65f);
    EXPECT_FLOAT_EQ(Qor_SquadMissionMainPopUp::FillFor(99, chests), 1);
    // Two chests at one goal leave a stretch of no stars, which must not be divided by. At 10 the
    // first chest's fill applies.
    const std::vector<Chest> twins{
        {.goalToReach = 10, .targetFillAmount = 0.5f}, {.goalToReach = 10, .targetFillAmount = 0.8f}};
    EXPECT_FLOAT_EQ(Qor_SquadMissionMainPopUp::FillFor(10, twins), 0.5f);
}

class TeamQuestLoading : public OnlineTest {
protected:
    TeamQuestLoading() { ForgetTheCaches(); }
};

TEST_F(TeamQuestLoading, TheOverlayNamesTheEventsDataWhileItLoadsAndLeavesSomebodyElsesAsItWas) {
    Connect();
    LogIn("1", "Anna");
    Qor_LoaderController& overlay = *Qor_LoaderController::THIS;
    // The task is kept and not awaited yet, so the overlay can be looked at while the load is
    // still running.
    const Task<> load = Qor_SquadMissionController::LoadEventData(false);
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_EQ(overlay.loadingString->GetText(), "Loading Event Data...");
    Await(load);
    EXPECT_TRUE(Qor_APIHandler::IsLoadedUsersAndTeams());
    EXPECT_FALSE(overlay.IsActive());
    // The load puts the usual text back when it closes the overlay, so the next user does not show
    // this one's.
    EXPECT_EQ(overlay.loadingString->GetText(), "Loading...");

    // Here the overlay is already up with another's text. The load must neither change that text
    // nor take the overlay down at its end.
    overlay.SetDynamicText("Saving...");
    overlay.On();
    Await(Qor_SquadMissionController::LoadEventData(false));
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_EQ(overlay.loadingString->GetText(), "Saving...");
}

TEST_F(TeamQuestLoading, TheMainPopupWaitsUnderTheOverlayForTheFriendsDataAndAMomentBeforeItOpens) {
    Connect();
    LogIn("1", "Anna");
    View lasting("Lasting");
    // The friends manager has to exist in the scene, since the popup waits for its data too.
    InstallFriends(lasting.GetNode());
    Spawn(std::move(lasting));
    auto entry = ParseJson<EventCalender_GoogleSheet>(R"({"StartDay": "Monday", "EndDay": "Thursday"})");
    auto& timer = Spawn<Qor_WeekMonthlyEventTimer>(Qor_DBKeys::Qor_SquadMissionEvent, entry);
    View scene("Scene");
    auto& controller = scene.Add<Qor_SquadMissionController>();
    scene.Append(TeamQuestScreens(controller, Qor_SquadMissionData{}, timer));
    Spawn(std::move(scene));
    Run();
    const Qor_LoaderController& overlay = *Qor_LoaderController::THIS;
    const auto shown = [&] { return controller.mainPopup->panelDetector->IsActiveSelf(); };

    // As at a start whose friends have not been heard yet.
    Qor_GameFriendsManager& friends = *Qor_GameFriendsManager::Instance;
    // Makes the friends' data unheard again, so the popup cannot open on what the login has
    // already brought.
    friends.ClearManagerData();

    controller.mainPopup->ShowPanel();
    // The waits come in turn: the players and teams first, then the friends. After each the
    // overlay must still be up, which shows that neither alone opens the popup.
    RunUntil(Qor_APIHandler::IsLoadedUsersAndTeams);
    EXPECT_TRUE(overlay.IsActive());
    RunUntil([&] { return friends.isInitialized; });
    EXPECT_TRUE(overlay.IsActive());
    // The extra moment is bracketed: still covered 0.5 seconds after the friends were heard, open
    // by 0.8.
    Run(0.5f);
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_FALSE(shown());
    Run(0.3f);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_TRUE(shown());
}

/// Anna of a team of five that the cloud holds, on a game that has just started in the round, and the event's
/// screens as the home scene holds them.
class TeamQuestStartTest : public OnlineTest {
protected:
    // The event, the controller and the start check are spawned by their member initializers
    // before this body, in the order in which they are declared. The body links them and puts the
    // screens in the scene.
    TeamQuestStartTest() {
        ForgetTheCaches();
        auto& timer = Spawn<Qor_WeekMonthlyEventTimer>(Qor_DBKeys::Qor_SquadMissionEvent, AtLevel50());
        Spawn<Qor_EventsDataManager>();
        Spawn<Qor_EventsStarterController>().AllMyOnlineEventsGameObject.push_back(event);
        View scene("Scene");
        scene.Append(View().Hidden().Into(scene.Add<Qor_UICanvasController>().InputBlocker));
        scene.Append(TeamQuestScreens(controller, event.teamQuestData, timer));
        Spawn(std::move(scene));
        check.controller = controller;
        check.timeScript = timer;
        controller.startCheck = check;
        // The round is set by hand, before the frames that let the objects start.
        event.eventStartDateTime = DateTime::From(2026, 3, 2);
        Run();
        Connect();
        // The team has to be in the cloud before the login, which reads her data. Its five
        // members, Anna being "1", are just enough to take part.
        PutTeam("bakers", {"1", "2", "3", "4", "5"});
        LogIn("1", "Anna");
    }

    Qor_SquadMissionEvent& event =
        Spawn<Qor_SquadMissionEvent>(Qor_SquadMissionData{.teamSingleQuestDatas = {Quest({{sendHelp, 5}})}});
    Qor_SquadMissionController& controller = Spawn<Qor_SquadMissionController>();
    Qor_SquadMissionEventStartCheck& check = Spawn<Qor_SquadMissionEventStartCheck>();
};

TEST_F(TeamQuestStartTest, APlayWhoseLoadFailsSaysSoAndTheNextTapLoadsAgainAndPlays) {
    const auto shown = [](const Ref<Qor_PopOnOffHelper>& panel) { return panel->GetNode().IsActiveSelf(); };
    // The start's read of her own record fails, and with it the load of the players and the teams.
    Faults::Get().Arm("cloud.read");
    // Tapped gives the message that the tap brought up; an empty one, as further down, means that
    // nothing was refused.
    EXPECT_EQ(Tapped([&] { check.UnlockedBtnClick(); }), "Something Went Wrong ! Please Try Again Later !");
    ExpectError("The cloud database failed");
    // A failed load must open neither popup. It must also not count as a finished one, or the next
    // tap would go on without any data.
    EXPECT_FALSE(shown(controller.infoPopup->panelDetector)) << "her round's state is not known";
    EXPECT_FALSE(shown(controller.mainPopup->panelDetector));

    // The next tap loads again, once the loader lets a new start go, and shows the round's information; its play
    // opens the quests.
    Run(1.1f);
    EXPECT_EQ(Tapped([&] { check.UnlockedBtnClick(); }), "");
    // The count comes from the team as read from the cloud, so this shows that the second load
    // really took place.
    EXPECT_EQ(TeamEvents::MemberCount(), 5);
    EXPECT_TRUE(shown(controller.infoPopup->panelDetector));
    EXPECT_EQ(Tapped([&] { controller.infoPopup->OnButtonClick_Play(); }), "");
    EXPECT_TRUE(shown(controller.mainPopup->panelDetector));
}

}  // namespace
}  // namespace dm
