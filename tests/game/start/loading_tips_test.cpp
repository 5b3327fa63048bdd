/*
 * Checks the random draw of tips, where the last one drawn is left out of the next draw if there
 * is another.
 */
#include <gtest/gtest.h>

#include "game/start/loading_tips.hpp"

namespace dm {
namespace {

TEST(LoadingTipsTest, OneTipComesEveryTimeTwoAlternateAndNoneGivesNothing) {
    Qor_LoadingTipsData none, one{{"a"}}, two{{"a", "b"}};
    EXPECT_EQ(none.GetRandomLoadingTip(), "");
    std::string last = two.GetRandomLoadingTip();
    for (int draw = 0; draw < 6; ++draw) {
        EXPECT_EQ(one.GetRandomLoadingTip(), "a");
        const std::string next = two.GetRandomLoadingTip();
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST(LoadingTipsTest, ATextThatStandsTwiceIsRememberedWhereItFirstStands) {
    Qor_LoadingTipsData tips{{"a", "b", "a"}};
    bool twiceRunning = false;
    std::string last;
    for (int draw = 0; draw < 60; ++draw) {
        const std::string tip = tips.GetRandomLoadingTip();
        // A draw of the second "a" is remembered as index 0, so the index stays below 2. The next
        // draw then leaves out 0 alone, and the "a" at 2 can follow.
        EXPECT_LT(tips.LastGeneratedLoadingTipIndex, 2);
        twiceRunning = twiceRunning || tip == last;
        last = tip;
    }
    EXPECT_TRUE(twiceRunning);
}

}  // namespace
}  // namespace dm
