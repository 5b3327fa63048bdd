/*
 * Plays a two-second countdown in both display modes and checks its text, its running flag, and
 * how often its action and its completion event fire. Each mode gets a fresh panel, countdown and
 * pair of counters, so nothing carries over between them.
 */
#include "game/ads/features/countdown.hpp"
#include "engine/text/text.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using Countdown = UiTest;

TEST_F(Countdown, ItCountsDownInWholeSecondsOrTenthsAndCompletesOnce) {
    struct Case {
        bool wholeSeconds;
        const char *first, *later;
    };
    for (const auto& [wholeSeconds, first, later] : {Case{true, "2s", "1s"}, Case{false, "2.0s", "0.5s"}}) {
        Node& panel = Spawn(View("Panel").Hidden().Children(View("Seconds").With<Text>()));
        auto& countdown = Spawn<ScreenCountdownProgress>();
        countdown.countdownPanel = &panel;
        countdown.secondsText = panel.Child(0).Get<Text>();
        countdown.showOnlyWholeSeconds = wholeSeconds;
        int actions = 0, completions = 0;
        countdown.onCountdownCompleted.Add(countdown, [&] { ++completions; });

        countdown.PlayCountdown(2, [&] { ++actions; });
        EXPECT_EQ(countdown.secondsText->GetText(), first);
        EXPECT_TRUE(countdown.IsRunning());
        // Half a second remains after this: the tenths form shows 0.5s, and the whole-second form
        // still shows 1s, not 0s.
        RunSeconds(1.5f);
        EXPECT_EQ(countdown.secondsText->GetText(), later);
        RunSeconds(1);
        EXPECT_FALSE(countdown.IsRunning());
        EXPECT_EQ(std::pair(actions, completions), std::pair(1, 1));

        // A stop that does not complete drops the action; one of no time completes at once.
        countdown.PlayCountdown(2, [&] { ++actions; });
        countdown.StopCountdown();
        countdown.PlayCountdown(0, [&] { ++actions; });
        EXPECT_EQ(std::pair(actions, completions), std::pair(2, 2));
        // Three seconds outlast the stopped two-second countdown, so a run left over from it would
        // raise the counts here.
        RunSeconds(3);
        EXPECT_EQ(std::pair(actions, completions), std::pair(2, 2));
    }
}

}  // namespace
}  // namespace dm
