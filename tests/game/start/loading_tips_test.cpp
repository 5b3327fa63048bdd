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

}  // namespace
}  // namespace dm
