/*
 * Plays the secret box, a game of picking cans in which a bomb must be answered or the winnings
 * given up. The fixture opens the home page with 5000 coins, two hours before midnight, so a test
 * can cross into a new day and its free play. A play runs through Enter, ClearFirstStep and
 * PickOn, in that order, and ends by leaving, collecting or claiming. Board and PaidBy give sets
 * that can be compared directly: what the screen promised and what the balances gained.
 */
#include <set>

#include "journeys/player.hpp"

namespace dm {
namespace {

// How far below its heading a number still counts as part of the board; other numbers on the
// screen lie outside this band.
constexpr double BoardHeight = 120;

// Every test gets a new fixture, and so a device of its own with the day's free play unused.
class SecretBoxJourney : public testing::Test {
protected:
    SecretBoxJourney() {
        player.StartAtHome(34);
        player.Set("CoinsStorage", 5000);
    }

    // Starts from the home page and returns once the board shows, by which time a paid play has
    // been charged.
    void Enter(const std::string& button) {
        player.Tap("SecretBox");
        player.Tap(button);
        player.WaitFor("Your Rewards");
    }
    void Leave() {
        player.Tap("Close");
        player.Tap("Leave");
    }
    void Relaunch() {
        player.Restart();
        player.WaitForScene("LevelScene");
    }

    /// Past midnight, and past the new day's welcome.
    void NextDay(double seconds) {
        // Moves the clock while the game keeps running, unlike a restart, so an open panel lives
        // through midnight.
        player.Skip(seconds);
        player.Run(1);
        if (player.Sees("Tap to claim")) player.Tap("Tap to claim");
        player.Run(1);
    }

    /// The first step has no bomb.
    void ClearFirstStep() {
        player.Tap("Start");
        player.Tap("Can 1");
        player.WaitFor("Keep playing");
        player.Tap("Tap to go on");
    }

    /// Picks until there is a bomb to answer, or the big win to claim.
    void PickOn() {
        // Both picks and checks: it taps whichever can is still there, gives the result a second
        // to show, and ends on a bomb's Continue or the big win's Claim.
        const auto pickOrEnd = [&] {
            for (const char* can : {"Can 1", "Can 2"}) {
                if (player.CanTap(can)) player.Tap(can);
            }
            player.Run(1);
            return player.CanTap("Continue") || player.CanTap("Claim");
        };
        // A Continue left on screen from the previous answer would end the wait at once, so time
        // passes first.
        player.Run(1);
        player.WaitUntil("a bomb or the big win", pickOrEnd, 60);
        player.Run(1.5);
    }

    /// The amounts under the board's heading.
    std::set<int> Board() {
        // Needs the heading on screen. Numbers are kept if they are digits alone and sit within
        // the band below it; equal amounts merge into one, as they do in PaidBy.
        const Player::Json texts = player.Do("look")["texts"];
        const auto heading =
            std::ranges::find_if(texts, [](const auto& each) { return each["text"] == "Your Rewards"; });
        std::set<int> amounts;
        for (const auto& each : texts) {
            const std::string text = each["text"];
            const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
            const double below = each["rect"][1].get<double>() - (*heading)["rect"][1].get<double>();
            if (isNumber && below > 0 && below < BoardHeight) amounts.insert(std::stoi(text));
        }
        return amounts;
    }

    /// What tapping that button adds to the balances.
    std::set<int> PaidBy(const std::string& button) {
        // Compares four balances around the tap, with the chest showing but not yet opened. Coins
        // going from 5000 to 5050 with the others unchanged give {50}, as gains of zero are
        // dropped.
        std::map<std::string, int> before;
        for (const char* key : {"CoinsStorage", "HintBoosterStorage", "TimeFreezeBoosterStorage", "MagicWandStorage"})
            before[key] = player.Get(key);
        player.Tap(button);
        player.WaitFor("Take Your Reward!");
        std::set<int> gains;
        for (const auto& [key, amount] : before) gains.insert(player.Get(key).get<int>() - amount);
        gains.erase(0);
        return gains;
    }

    Player player{{"--now", "2026-03-02T22:00:00"}};
};

TEST_F(SecretBoxJourney, OneFreePlayADayAndThenARisingPrice) {
    Enter("Play Free");
    Leave();
    Relaunch();
    // The price rises within the day: 25 leaves 4975, then 50 leaves 4925.
    for (const int balance : {4975, 4925}) {
        Enter("Paid Play");
        EXPECT_EQ(player.Coins(), balance);
        Leave();
    }
    player.Set("CoinsStorage", 74);
    player.Tap("SecretBox");
    // The last digit is left out, because some of the two hours to midnight has gone by in
    // playing.
    player.WaitFor("Free Play On : 01:5");
    player.Tap("Paid Play");
    player.WaitFor("No Enough Coin!");
    EXPECT_EQ(player.Coins(), 74);
    player.Tap("Close");

    // From 22:00 to past 01:00, into the next day.
    player.Skip(3 * Player::Hour);
    Enter("Play Free");
    Relaunch();
    Enter("Paid Play");
    // 74 - 25 = 49: the first price again, after a free play that the relaunch cut short but did
    // not give back.
    EXPECT_EQ(player.Coins(), 49) << "the free play found after midnight is not granted again, and the price restarts";
}

TEST_F(SecretBoxJourney, APanelLeftOpenOverMidnightOffersTheNewDaysFreePlay) {
    Enter("Play Free");
    Leave();
    player.Tap("SecretBox");
    player.WaitFor("Free Play On : 01:5");
    player.Tap("Close");
    NextDay(2 * Player::Hour);
    EXPECT_FALSE(player.Sees("Daily Free Play!")) << "a closed panel stays closed";

    Enter("Play Free");
    Leave();
    player.Tap("SecretBox");
    player.WaitFor("Free Play On : 23:5");
    NextDay(Player::Day);
    player.WaitFor("Daily Free Play!");
    player.Tap("Play Free");
    player.WaitFor("Your Rewards");
    // The free plays of both days have cost nothing.
    EXPECT_EQ(player.Coins(), 5000);
    Leave();
    Relaunch();
    player.WaitFor("Welcome Back!");
    player.Tap("Tap to claim");
    // Read after the welcome gift, so that the difference below is the price alone.
    const int coins = player.Coins();
    Enter("Paid Play");
    EXPECT_EQ(player.Coins(), coins - 25) << "the free play is not granted again, and the price starts afresh";
}

TEST_F(SecretBoxJourney, CollectingPaysTheBoardAndGivingUpPaysNothing) {
    Enter("Play Free");
    ClearFirstStep();
    player.Run(3);
    const std::set<int> board = Board();
    ASSERT_EQ(board.size(), 1u);
    player.Tap("Collect");
    EXPECT_EQ(PaidBy("Take it"), board);
    player.Tap("Tap to claim");

    Enter("Paid Play");
    // Read with the price already paid, so giving up must neither pay the board nor refund the
    // play.
    const int before = player.Coins();
    ClearFirstStep();
    PickOn();
    player.Back();
    player.Tap("Give Up");
    player.WaitUntil("the home page", [&] { return player.CanTap("SecretBox"); });
    EXPECT_EQ(player.Coins(), before);
}

TEST_F(SecretBoxJourney, EveryKindOfContinueLeadsToTheGrandPrize) {
    Enter("Play Free");
    ClearFirstStep();
    PickOn();
    EXPECT_TRUE(player.Sees("Oops You found the bomb"));
    player.Tap("Continue");

    PickOn();
    player.Back();
    player.Tap("Watch Ad");
    player.WatchAd();
    // Neither the first Continue nor the one for an ad has cost coins.
    EXPECT_EQ(player.Coins(), 5000);

    PickOn();
    player.Back();
    player.WaitFor("You Got the Bomb!");
    EXPECT_FALSE(player.Sees("Watch Ad"));
    player.Tap("Play On");
    // The ad is offered no second time, and going on now costs 15.
    EXPECT_EQ(player.Coins(), 4985);

    PickOn();
    const Player::Json buttons = player.Do("look")["buttons"];
    // The button's place is kept for both taps, as the first may remove it. The price is 20 this
    // time: 4985 - 20 = 4965.
    const auto resume = std::ranges::find_if(buttons, [](const auto& each) { return each["name"] == "Continue"; });
    for (int tap = 0; tap < 2; ++tap) player.TapRect((*resume)["rect"]);
    EXPECT_EQ(player.Coins(), 4965) << "a double tap pays once";

    // Bombs are answered for as long as they come; the loop ends when PickOn stops at the big win,
    // where there is no Continue.
    for (PickOn(); player.CanTap("Continue"); PickOn()) player.Tap("Continue");
    player.Back();
    const std::set<int> board = Board();
    EXPECT_GT(*board.rbegin(), 1000);
    EXPECT_EQ(PaidBy("Claim"), board);
}

}  // namespace
}  // namespace dm
