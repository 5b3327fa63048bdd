/*
 * Plays the claim animation on a claimer node and follows its pooled children over time. Each
 * reward gets one child, which starts at the target's height, rises when its turn comes, and is
 * hidden at the end but kept for the next claim. The checks sit between timed runs, so their order
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.hpp"
#include "game/economy/season_pass/season_pass_claimer.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using Claimer = Qor_DazirPassRewardsClaimer;

class PassClaimer : public UiTest {
protected:
    // A child is in use while it is active; the hidden ones wait in the pool.
    std::vector<Ref<Node>> Shown() const {
        std::vector<Ref<Node>> shown;
        for (const auto& object : claimer.GetNode().Children()) {
            if (object->IsActiveSelf()) shown.emplace_back(object.get());
        }
        return shown;
    }

    Node& target = Show(View("Track").Size(200, 200).At(0, -300));
    Claimer& claimer = *Show(View("Claimer").Stretch().With<Claimer>()).Get<Claimer>();
    const Rewards four{
        {RewardTypes::Coin, 10}, {RewardTypes::Hint, 1}, {RewardTypes::MagicWand, 1}, {RewardTypes::TimeFreeze, 2}};
};

TEST_F(PassClaimer, RewardsRiseFromTheTargetOneAfterAnotherAndThenHide) {
    EXPECT_EQ(claimer.GetNode().Children().size(), Claimer::defaultGenerationCount);
    EXPECT_TRUE(Shown().empty());

    const Tween flights = claimer.OnPlayClaimAnimation(four, target);
    // The pool grows by the one more that is asked for at once.
    ASSERT_EQ(Shown().size(), four.size());
    RunSeconds(0.1f);
    const float start = target.Position().y;
    for (const Ref<Node>& object : Shown()) EXPECT_LE(std::abs(object->Position().y - start), 0.5f);
    const Ref<Node> last = Shown().back();
    const float lastStart = last->Position().y;

    // The fourth object waits three delays, so by now it has just set off: it is visible and above
    // where it stood.
    RunSeconds(Claimer::delayBetweenTwoObjects * 3 + 0.05f);
    EXPECT_GT(Shown().front()->Position().y, start);
    EXPECT_GT(last->Get<CanvasGroup>()->alpha, 0);
    EXPECT_GT(last->Position().y, lastStart);

    RunSeconds(3);
    EXPECT_FALSE(flights.IsActive());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(claimer.GetNode().Children().size(), four.size());

    // One reward needs no new object, so the pool stays at four.
    claimer.OnPlayClaimAnimation({four.front()}, target);
    EXPECT_EQ(claimer.GetNode().Children().size(), four.size());
}

}  // namespace
}  // namespace dm
