// Players who mean no good. Each test runs briefly by default; the variables below make it run at length:
//   DUNMARROW_ACTIONS  for each random player      DUNMARROW_SEED  of the first of them, or of the kills
//   DUNMARROW_KILLS    for each kind of payment    DUNMARROW_EACH_KEY  spoils the keys one at a time

#include <chrono>
#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "base/random.hpp"
#include "journeys/play.hpp"
#include "journeys/random_player.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/document_rules.hpp"
#include "support/hostile_cloud.hpp"

namespace dm {
namespace {

using Json = Player::Json;

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NothingBreaksAndNothingBlocks) {
    const int seed = Option("DUNMARROW_SEED", 0) + GetParam();
    SCOPED_TRACE(fmt::format("To replay: DUNMARROW_SEED={} with the filter Seeds/RandomPlay.*/0", seed));
    RandomPlayer player(seed);
    player.Play(Option("DUNMARROW_ACTIONS", 600));
    fmt::print("Actions run: {} with the seed {}\n", player.Played(), seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

/// Kills the game at a random moment of a tap on the button, or of the few seconds after it; then it starts again.
void KillAroundATap(Player& player, const std::string& button, Generator& random) {
    const Json at = Player::CentreOf(player.RestingRect(button));
    // The length of a tap in real time, so that a kill lands before, within or after it.
    const auto start = std::chrono::steady_clock::now();
    player.Run(0.05);
    const auto tap =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    if (random.Chance(0.5f)) {
        player.KillDuring("tap", {{"at", at}}, random.Range(0, 2 * static_cast<int>(tap)));
    } else {
        player.Do("tap", {{"at", at}});
        player.Run(random.Range(0, 4) * random.Value());
        player.KillDuring("run", {{"seconds", 0.5}}, random.Range(0, 10 * static_cast<int>(tap)));
    }
    player.WaitForScene("LevelScene");
    // The saved game opened as it was: nothing had to be set aside as damaged.
    for (const auto& file : std::filesystem::directory_iterator(player.DataDir()))
        EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
}

class Kills : public testing::Test {
protected:
    static int Count() { return Option("DUNMARROW_KILLS", 12); }
    // Whether the kills land on both sides of the payment.
    void TearDown() override { fmt::print("{} of the kills came after the payment\n", paid_); }

    int paid_ = 0;
    const int seed_ = Option("DUNMARROW_SEED", 1);
    const testing::ScopedTrace trace_{__FILE__, __LINE__, fmt::format("To replay: DUNMARROW_SEED={}", seed_)};
    Generator random_{static_cast<uint64_t>(seed_)};
};

TEST_F(Kills, AWinPaysExactlyWhenItCounts) {
    constexpr int Level = 2, WinCoins = 20;
    Player player;
    player.StartAtHome(Level);
    for (int kill = 0; kill < Count(); ++kill) {
        const int coins = player.Coins();
        StartLevel(player);
        FindAll(player);
        KillAroundATap(player, "Continue", random_);
        const int won = player.Get("CurrentLevelActiveNo").get<int>() - Level;
        ASSERT_EQ(player.Coins() - coins, won * WinCoins) << "kill " << kill;
        paid_ += won;

        player.Set("CurrentLevelActiveNo", Level);
        player.Restart();
        player.WaitForScene("LevelScene");
    }
}

TEST_F(Kills, AClaimPaysExactlyOnce) {
    constexpr int FreeCoins = 30;
    Player player;
    player.StartAtHome(2);
    for (int kill = 0; kill < Count(); ++kill) {
        const int coins = player.Coins();
        player.Tap("Free");
        KillAroundATap(player, "Collect", random_);
        const bool claimed = player.Get("FreeCoinsEventData").is_string();
        ASSERT_EQ(player.Coins() - coins, claimed ? FreeCoins : 0) << "kill " << kill;
        paid_ += claimed;

        player.Set("FreeCoinsEventData", nullptr);
        player.Restart();
        player.WaitForScene("LevelScene");
    }
}

/// A chest that pays a claim which the device keeps: a kill around its button pays it exactly when the claim is
/// stored.
struct Chest {
    const char* name;
    int level, coins;
    /// From the home page to the chest's button.
    std::function<void(Player&)> open;
    const char* button;
    std::function<bool(Player&)> claimed;
    /// Makes it claimable again at the next start.
    std::function<void(Player&)> reset;
    /// Once, before the first kill.
    std::function<void(Player&)> prepare = [](Player&) {};
};

std::vector<Chest> Chests() {
    // The round of the team's treasure as it stands with the first box to share: each kill starts from it.
    const auto treasure = std::make_shared<Json>();
    return {
        {"the daily bonus, after its ad", 11, 20,
            [](Player& player) {
                player.Tap("DailyReward");
                player.Tap("Claim");
                player.WaitFor("Reward earned");
            },
            "Ad/Close", [](Player& player) { return player.Get("dailyRewardStreak") == 1; },
            // With no deadline the streak starts over, at its first day.
            [](Player& player) { player.Set("DailyBonusRewardTimer", nullptr); }},
        {"the treasure's free box", 15, 30, [](Player& player) { player.Tap("Infinity Treasure"); },
            "CardOffer/Button Holder/Free",
            [](Player& player) { return player.Get("totalSaleOfferCollectedRewardCount") == 1; },
            [](Player& player) { player.Set("totalSaleOfferCollectedRewardCount", 0); }},
        {"the duel's claim", 55, 1000,
            [](Player& player) {
                ClearTheWayTo(player, "Events");
                TapEventCard(player, "Vuru Davura Card");
                player.WaitFor("You Won the Duel!");
            },
            "Claim", [](Player& player) { return player.Get(DuelKey).is_null(); }, PlantWonDuel},
        {"the team treasure's first box", 50, 10,
            [](Player& player) {
                // A long run of kills reaches the days of other events, whose popups come first.
                Settle(player);
                TapEvent(player, "Varev Avizerir");
                player.WaitFor("500/3000");
            },
            "Box 1", [](Player& player) { return TreasureBoxTaken(player, 0); },
            [treasure](Player& player) {
                // The box taken goes from the device, and from her record in the cloud, which then lacks it.
                player.Set("TeamTreasureDataKey", *treasure);
                const std::string id = player.Get("UserUniqueIDForDataSave");
                player.Set("TeamTreasurePaidClaims_" + id, nullptr);
                player.Set("TeamTreasureClaimsAwaitingAnswer", nullptr);
                CloudMap record = cloud::wire::DecodeFields(
                    player.Do("record", {{"user", id}, {"wire", true}})["wire"].get<std::string>());
                record.erase("TeamTreasureClaims");
                player.Quit();
                PlantRow(player.DataDir().parent_path() / "cloud.db", "FBLeaderBoard/LeaderBoard/LBData",
                    {id, cloud::Encode(record)});
            },
            [treasure](Player& player) {
                player.Open("team_treasure_team");
                StartTheTreasure(player, "490/3000");
                // Her tenth star of her own, and the team's five hundredth.
                WinTreasureStars(player, 10);
                *treasure = player.Get("TeamTreasureDataKey");
            }},
    };
}

class ChestKills : public Kills, public testing::WithParamInterface<int> {};

TEST_P(ChestKills, AChestPaysOnceExactlyWhenItsClaimIsStored) {
    const std::vector<Chest> chests = Chests();
    const Chest& chest = chests.at(GetParam());
    SCOPED_TRACE(chest.name);
    Player player;
    player.StartAtHome(chest.level);
    chest.prepare(player);
    for (int kill = 0; kill < Count(); ++kill) {
        chest.reset(player);
        player.Restart();
        player.WaitForScene("LevelScene");
        // Until the rewarded ad has loaded.
        player.Run(6);
        ASSERT_FALSE(chest.claimed(player));
        const int coins = player.Coins();
        chest.open(player);
        KillAroundATap(player, chest.button, random_);
        const bool claimed = chest.claimed(player);
        ASSERT_EQ(player.Coins() - coins, claimed ? chest.coins : 0) << "kill " << kill;
        paid_ += claimed;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ChestKills, testing::Range(0, static_cast<int>(Chests().size())));

TEST_F(Kills, APurchaseDeliversOnceOrNotAtAll) {
    constexpr int BundleCoins = 1000;
    Player player;
    player.StartAtHome();
    const int before = player.Coins();
    for (int kill = 0; kill < Count(); ++kill) {
        player.Tap("Shop");
        player.Tap("Coinbundle_1");
        KillAroundATap(player, "Buy", random_);
        // Long enough for an order that the kill left open to be delivered.
        player.Run(6);
        const Json stored = player.Get("device.storeOrders");
        const Json ledger = stored.is_string() ? Json::parse(stored.get<std::string>()) : Json::object();
        ASSERT_EQ(player.Coins(), before + BundleCoins * ledger.value("ordersTaken", 0)) << "kill " << kill;
        ASSERT_TRUE(ledger.value("pending", Json::array()).empty()) << "kill " << kill;
        paid_ = ledger.value("ordersTaken", 0);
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

    const Json garbage = Json::parse(GetParam());
    const auto kind = [](const Json& value) { return value.is_string() ? 0 : value.is_number_float() ? 1 : 2; };
    const bool oneByOne = Option("DUNMARROW_EACH_KEY", 0);
    for (size_t round = 0; round < (oneByOne ? keys.size() : 1); ++round) {
        // A value of another type is read as absent, the same for every key, so spoiling all keys at once shows it.
        if (oneByOne && kind(sample.Get(keys[round])) != kind(garbage)) continue;
        SCOPED_TRACE(oneByOne ? keys[round] : "every key");
        Player player;
        for (const std::string& key : keys) {
            const bool spoilt = oneByOne ? key == keys[round] : key != "CurrentLevelActiveNo";
            player.Set(key, spoilt ? garbage : sample.Get(key));
        }
        // One key that breaks the game leaves the others still to try.
        try {
            WinWhateverComes(player);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        player.ForgiveErrors();
    }
}

TEST(Garbage, ACountOfLevelsWonNearOverflowIsBroughtDown) {
    Player player;
    player.Do("seed");
    player.Set("CurrentLevelActiveNo", INT32_MAX);
    player.WaitForScene("LevelScene");
    player.ExpectError("levels won");
    EXPECT_EQ(player.Get("CurrentLevelActiveNo"), 1 << 30);
    EXPECT_TRUE(player.Sees("Level 200"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Garbage, testing::Values(R"("{garbage")", R"("{}")", "-2147483647", "2147483647", "2.5"));

}  // namespace
}  // namespace dm
