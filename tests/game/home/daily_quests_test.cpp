/*
 * Checks how a day's quest set is drawn, how its progress is counted, claimed and stored, and how
 * counts gathered during a run reach it. The spawned Qor_DailyQuests holds the set, while
 * Qor_DailyQuest keeps static counters that a raised delegate turns into progress. A test that
 * uses a set calls SetUpDailyQuest before reporting to it.
 */
#include "game/home/daily_quests/daily_quests.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using DailyQuestsTest = ServicesTest;
using enum QuestID;

Qor_QuestScriptable Quest(QuestID id, int target) {
    return {.taskId = id, .requiredAmount = target};
}

// With fewer quests than a day holds the set is smaller, and a swap finds nothing to draw; neither waits for ever.
TEST_F(DailyQuestsTest, TooFewQuestsMakeASmallerSetThatKeepsItsProgressThroughASwap) {
    auto& quests = Spawn<Qor_DailyQuests>(DailyQuestsConfig{{Quest(spendCoin, 500), Quest(useHint, 3)}});
    quests.SetUpDailyQuest();
    ASSERT_EQ(quests.ActiveQuests().size(), 2u);

    quests.CollectedTarget(spendCoin, 300);
    // Both quests are in the set already, so the swap leaves spendCoin there with its 300.
    quests.RefreshQuest(spendCoin);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Active);
    // 300 + 400 passes the target of 500 and completes the quest; the amount stored further down
    // is held at 500.
    quests.CollectedTarget(spendCoin, 400);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Completed);

    EXPECT_TRUE(quests.ClaimedTaskReward(spendCoin));
    // A reward is paid once, and only for a completed quest, which useHint is not.
    EXPECT_FALSE(quests.ClaimedTaskReward(spendCoin));
    EXPECT_FALSE(quests.ClaimedTaskReward(useHint));
    const auto stored = FromJson<DailyQuestData>(Qor_MyDB::GetStringData(Qor_DBKeys::dailyQuestData));
    ASSERT_TRUE(stored);
    // The claimed quest is stored behind the one still open.
    EXPECT_EQ(stored->storedRunningEvents.front().id, useHint);
    EXPECT_EQ(stored->storedRunningEvents.back().collectedAmount, 500);
    EXPECT_EQ(quests.ClaimableCount(), 0);
}

TEST_F(DailyQuestsTest, AKindThatReportsATotalTakesTheLatestAmount) {
    // The second list names the kinds that report totals. For them 300 and then 200 leaves 200,
    // where adding would give 500 and complete the quest.
    auto& quests = Spawn<Qor_DailyQuests>(DailyQuestsConfig{{Quest(spendCoin, 500)}, {spendCoin}});
    quests.SetUpDailyQuest();
    quests.CollectedTarget(spendCoin, 300);
    quests.CollectedTarget(spendCoin, 200);
    EXPECT_EQ(quests.ActiveQuests().front().collectedAmount, 200);
    quests.CollectedTarget(spendCoin, 900);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Completed);
    quests.ResetTaskData(spendCoin);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Active);
    EXPECT_EQ(quests.ActiveQuests().front().collectedAmount, 0);
}

TEST_F(DailyQuestsTest, WinsCountAStreakOfFiveFirstTriesAndAFailedTryStartsItAgain) {
    for (int win = 0; win < 5; ++win) Qor_DailyQuest::IncreaseScore(true);
    EXPECT_EQ(Qor_DailyQuest::completeLevelsWithoutFail, 1);
    EXPECT_EQ(Qor_DailyQuest::levelWinInSequnce, 0);
    // The first five wins made one streak and returned the running count to 0. These four raise it
    // to 4, and the next win, not a first try, sets it to 1 instead of 0. All ten count as
    // completed levels.
    for (int win = 0; win < 4; ++win) Qor_DailyQuest::IncreaseScore(true);
    Qor_DailyQuest::IncreaseScore(false);
    EXPECT_EQ(Qor_DailyQuest::levelWinInSequnce, 1);
    EXPECT_EQ(Qor_DailyQuest::completeLevelsWithoutFail, 1);
    EXPECT_EQ(Qor_DailyQuest::CompleteLevels, 10);
}

// Boosters are counted for the run; a quest of their kind takes the count when the screen opens, and the rest wait.
TEST_F(DailyQuestsTest, CountsOfTheRunBecomeProgressOnlyForTheKindsOfTheSet) {
    auto& quests = Spawn<Qor_DailyQuests>(DailyQuestsConfig{{Quest(useHint, 3), Quest(completeLevels, 5)}});
    quests.SetUpDailyQuest();
    Qor_DailyQuest::IncreaseScore(Qor_InGameEventGoal::Hint);
    Qor_DailyQuest::IncreaseScore(Qor_InGameEventGoal::Hint);
    Qor_DailyQuest::IncreaseScore(Qor_InGameEventGoal::MagicWand);
    Qor_DailyQuest::IncreaseScore(false);
    EXPECT_EQ(quests.ActiveQuests().front().collectedAmount, 0);

    Qor_GameDelegates::Raise_DailyQuestDataAdded();
    // The set may be drawn in either order, so the place of useHint is looked up.
    EXPECT_EQ(quests.ActiveQuests()[quests.ActiveQuests()[0].id == useHint ? 0 : 1].collectedAmount, 2);
    // Counters that fed a quest return to 0, while the wand's stays at 1 because no quest of the
    // set takes it.
    EXPECT_EQ(Qor_DailyQuest::UseHint, 0);
    EXPECT_EQ(Qor_DailyQuest::CompleteLevels, 0);
    EXPECT_EQ(Qor_DailyQuest::UseMagicWand, 1);
}

// The clock counts nothing until it runs out, and each start of the events begins it again.
TEST_F(DailyQuestsTest, StayingActiveCompletesWhenItsMinutesRunOutAndARestartBeginsThemAgain) {
    auto& quests = Spawn<Qor_DailyQuests>(DailyQuestsConfig{{Quest(stayActive, 2)}});
    quests.SetUpDailyQuest();
    EXPECT_EQ(quests.GetRemaningTime(), std::nullopt);
    int minutes = 0;
    quests.onMiniutePass.Add(quests, [&] { ++minutes; });
    quests.StartEvent();
    Run(90);
    EXPECT_EQ(quests.GetRemaningTime(), 1);
    EXPECT_EQ(quests.ActiveQuests().front().collectedAmount, 0);
    // A level win begins the two minutes again. Without that, 90 + 90 seconds would already have
    // used them up.
    Qor_GameDelegates::onLevelWin();
    Run(90);
    EXPECT_EQ(quests.GetRemaningTime(), 1);
    Run(40);
    EXPECT_EQ(quests.StatusOf(stayActive), QuestStatus::Completed);
    // One full minute passed before the win and two after it, which makes three calls.
    EXPECT_EQ(minutes, 3);
    quests.StartEvent();
    EXPECT_EQ(quests.GetRemaningTime(), std::nullopt);
}

}  // namespace
}  // namespace dm
