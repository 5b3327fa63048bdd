/*
 * Checks a trial's score at 21 minutes and pace 4: one bot gives 5, which is 21 / 4 rounded down,
 * the other 84, which is 21 * 4.
 */
#include "game/events/framework/bots/bot_trial.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using BotTrialTest = UiTest;

TEST_F(BotTrialTest, PlaysTheBotAtTheTrialsPace) {
    const BotTrial trial{.pace = 4, ._TstMinutes = 21};
    EXPECT_EQ(trial.GetScore(Qor_CarRaceBot()), 5);
    EXPECT_EQ(trial.GetScore(Qor_ZivevozorEdoruBot()), 84);
}

}  // namespace
}  // namespace dm
