// Players who mean no good. Each test runs briefly by default; the variables below make it run at length:
//   DUNMARROW_ACTIONS  for each random player      DUNMARROW_SEED  of the first of them
//   DUNMARROW_KILLS    for each kind of payment    DUNMARROW_EACH_KEY  spoils the keys one at a time

#include <fmt/core.h>

#include "base/random.hpp"
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

int Option(const char* name, int usual) {
    return std::getenv(name) ? std::atoi(std::getenv(name)) : usual;
}

/// Taps, drags and presses back at random. In a storm, the network and the services fail too.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : random_(seed), storm_(seed % 2 == 1), player_({"--seed", std::to_string(seed)}) {
        if (const int level = random_.Pick(std::array{0, 4, 18, 48, 60, 198}); level > 0)
            player_.Do("seed", {{"level", level}});
    }

    void Play(int actions) {
        for (int action = 0; action < actions; ++action) {
            Act(AwaitInput());
            player_.Run(random_.Pick(std::array{0.0, 0.0, 0.05, 0.2, 0.5, 1.0, 3.0}));
            if (storm_) player_.ForgiveErrors();
            ASSERT_EQ(player_.Errors(), std::vector<std::string>()) << "after action " << action << "\n"
                                                                    << player_.Describe();
            for (const char* key :
                {"CoinsStorage", "HintBoosterStorage", "TimeFreezeBoosterStorage", "MagicWandStorage"}) {
                if (const Json balance = player_.Get(key); balance.is_number())
                    ASSERT_GE(balance, 0) << key << " after action " << action;
            }
        }
    }

private:
    Json Anywhere() { return {random_.Range(0, 540), random_.Range(0, 960)}; }

    /// The buttons that can be reached, once there are any.
    Json AwaitInput() {
        constexpr int LongestBlock = 30;
        for (int waited = 0; waited <= LongestBlock; ++waited) {
            Json buttons = player_.Do("look")["buttons"];
            std::erase_if(buttons.get_ref<Json::array_t&>(),
                [](const Json& button) { return !button["reachable"] || button["label"] == "Exit"; });
            if (!buttons.empty()) return buttons;
            // The first-move tutorial waits for a difference to be tapped.
            TapADifference();
            player_.Run(1);
        }
        throw std::runtime_error("The input is blocked\n" + player_.Describe());
    }

    bool TapADifference() {
        const Json spots = player_.Do("spots")["spots"];
        if (!spots.empty()) player_.TapRect(random_.Pick(spots)[random_.Chance(0.5f) ? "upper" : "lower"]);
        return !spots.empty();
    }

    void Act(const Json& buttons) {
        if (random_.Chance(0.55f) && TapADifference()) return;
        const int roll = random_.Range(0, 1000);
        if (roll < 740) {
            const Json rect = random_.Pick(buttons)["rect"];
            for (int taps = random_.Chance(0.15f) ? 2 : 1; taps > 0 && player_.IsRunning(); --taps)
                player_.TapRect(rect);
        } else if (roll < 800) {
            player_.Do("tap", {{"at", Anywhere()}});
        } else if (roll < 870) {
            player_.Do("drag", {{"from", Anywhere()}, {"to", Anywhere()}});
        } else if (roll < 930) {
            player_.Back();
        } else if (roll < 945) {
            player_.Do("pinch", {{"at", Anywhere()}, {"from", random_.Range(20, 300)}, {"to", random_.Range(20, 300)}});
            player_.Do("wheel", {{"at", Anywhere()}, {"notches", random_.Range(-5, 5)}});
        } else if (roll < 955) {
            player_.Do("type", {{"text", random_.Pick(std::array{"cook", "<size=9>/'", "😀"})}});
        } else {
            Interrupt(roll - 955);
        }
        if (!player_.IsRunning()) player_.Restart();
    }

    void Interrupt(int roll) {
        const double away = random_.Pick(std::array{5.0, 600.0, 5 * Player::Hour, Player::Day, 9 * Player::Day});
        if (roll < 8) {
            player_.Do("background");
            player_.Skip(away);
            player_.Do("foreground");
        } else if (roll < 12) {
            player_.Do("skip", {{"seconds", random_.Chance(0.5f) ? away : -away}, {"device_only", true}});
        } else if (roll < 15) {
            player_.Restart(away);
        } else if (roll < 17) {
            player_.KillAndRestart();
        } else if (storm_ && roll < 27) {
            player_.Do("online", {{"on", random_.Chance(0.65f)}});
        } else if (storm_) {
            const auto service = random_.Pick(std::array{
                "cloud.read", "cloud.write", "sign_in", "purchase", "ad.load", "ad.show", "consent", "config", "web"});
            player_.Fail(service, random_.Range(1, 4));
        }
    }

    Generator random_;
    bool storm_;
    Player player_;
};

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NothingBreaksAndNothingBlocks) {
    const int seed = Option("DUNMARROW_SEED", 0) + GetParam();
    SCOPED_TRACE(fmt::format("To replay: DUNMARROW_SEED={} and the test of parameter 0", seed));
    RandomPlayer(seed).Play(Option("DUNMARROW_ACTIONS", 600));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

/// Somewhere within the next few seconds of play, perhaps in the middle of a frame.
void KillSoon(Player& player, Generator& random) {
    player.Run(random.Range(0, 4) * random.Value());
    player.KillDuring("run", {{"seconds", 0.5}}, random.Range(0, 2000));
    player.WaitForScene("LevelScene");
}

TEST(Kills, AWinPaysExactlyWhenItCounts) {
    constexpr int Level = 2, WinCoins = 20;
    Generator random;
    Player player;
    player.StartAtHome(Level);
    for (int kill = 0; kill < Option("DUNMARROW_KILLS", 12); ++kill) {
        const int coins = player.Coins();
        StartLevel(player);
        FindAll(player);
        player.Tap("Continue");
        KillSoon(player, random);
        ASSERT_EQ(player.Coins() - coins, (player.Get("CurrentLevelActiveNo").get<int>() - Level) * WinCoins)
            << "kill " << kill;

        player.Set("CurrentLevelActiveNo", Level);
        player.Restart();
        player.WaitForScene("LevelScene");
    }
}

TEST(Kills, AClaimPaysExactlyOnce) {
    Generator random;
    Player player;
    player.StartAtHome(2);
    for (int kill = 0; kill < Option("DUNMARROW_KILLS", 12); ++kill) {
        const int coins = player.Coins();
        player.Tap("Free");
        player.Tap("Collect");
        KillSoon(player, random);
        ASSERT_EQ(player.Coins() - coins, 30) << "kill " << kill;
        ASSERT_TRUE(player.Get("FreeCoinsEventData").is_string());

        player.Set("FreeCoinsEventData", nullptr);
        player.Restart();
        player.WaitForScene("LevelScene");
    }
}

void TapAny(Player& player, std::vector<std::string> labels) {
    const Json buttons = player.Do("look")["buttons"];
    const auto button = std::ranges::find_if(buttons,
        [&](const Json& each) { return each["reachable"] && std::ranges::count(labels, each.value("name", "")) > 0; });
    if (button != buttons.end()) player.TapRect((*button)["rect"]);
}

/// Gets past whatever comes up on the way to the win popup.
void WinWhateverComes(Player& player) {
    Generator random;
    player.WaitUntil(
        "a level",
        [&] {
            TapAny(player, {"Play", "Close", "Tap to claim", "OK", "Continue"});
            // An introduction lets only the button that it points at be reached.
            const Json buttons = player.Do("look")["buttons"];
            if (const Json button = buttons.empty() ? Json::object() : random.Pick(buttons);
                !player.CanTap("Play") && button.value("reachable", false))
                player.TapRect(button["rect"]);
            return player.Scene() == "Gameplay";
        },
        120);
    player.WaitUntil(
        "a win",
        [&] {
            TapAny(player, {"Close"});
            const Json spots = player.Do("spots")["spots"];
            if (!spots.empty()) player.TapRect(random.Pick(spots)["upper"]);
            return spots.empty() && player.CanTap("Continue");
        },
        120);
}

class Garbage : public testing::TestWithParam<const char*> {};

TEST_P(Garbage, TheGameStartsAndALevelCanBeWon) {
    const auto playOn = [](Player& player) {
        player.Do("seed", {{"level", 60}});
        WinWhateverComes(player);
        player.Tap("Continue");
        player.WaitForScene("LevelScene");
        player.Run(5);
        player.Restart();
    };
    Player sample;
    playOn(sample);
    const std::vector<std::string> keys = sample.Do("keys")["keys"];

    const bool oneByOne = Option("DUNMARROW_EACH_KEY", 0);
    for (size_t round = 0; round < (oneByOne ? keys.size() : 1); ++round) {
        SCOPED_TRACE(oneByOne ? keys[round] : "every key");
        Player player;
        for (const std::string& key : keys) {
            const bool spoilt = oneByOne ? key == keys[round] : key != "CurrentLevelActiveNo";
            player.Set(key, spoilt ? Json::parse(GetParam()) : sample.Get(key));
        }
        WinWhateverComes(player);
        player.ForgiveErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Garbage, testing::Values(R"("{garbage")", R"("{}")", "-2147483647", "2147483647", "2.5"));

}  // namespace
}  // namespace dm
