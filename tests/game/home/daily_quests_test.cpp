#include "game/home/daily_quests/daily_quests.hpp"
#include "game/core/my_db.hpp"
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
    auto& quests = Spawn<Qor_DailyQuests>(std::vector{Quest(spendCoin, 500), Quest(useHint, 3)});
    quests.SetUpDailyQuest();
    ASSERT_EQ(quests.ActiveQuests().size(), 2u);

    quests.CollectedTarget(spendCoin, 300);
    quests.RefreshQuest(spendCoin);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Active);
    quests.CollectedTarget(spendCoin, 400);
    EXPECT_EQ(quests.StatusOf(spendCoin), QuestStatus::Completed);

    EXPECT_TRUE(quests.ClaimedTaskReward(spendCoin));
    EXPECT_FALSE(quests.ClaimedTaskReward(spendCoin));
    EXPECT_FALSE(quests.ClaimedTaskReward(useHint));
    const auto stored = FromJson<DailyQuestData>(Qor_MyDB::GetStringData(Qor_DBKeys::dailyQuestData));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->storedRunningEvents.front().id, useHint);
    EXPECT_EQ(stored->storedRunningEvents.back().collectedAmount, 500);
    EXPECT_EQ(quests.ClaimableCount(), 0);
}

}  // namespace
}  // namespace dm
