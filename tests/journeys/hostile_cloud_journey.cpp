// Another program writes the shared cloud file as it likes, past every rule of the games' own writes, while players
// sign in and look at the pass ranking on devices of their own.

#include "journeys/sign_in.hpp"
#include "services/cloud/document_file.hpp"
#include "services/cloud/document_rules.hpp"
#include "support/hostile_cloud.hpp"

namespace dm {
namespace {
using namespace std::string_literals;

constexpr auto Players = "FBLeaderBoard/LeaderBoard/LBData", Teams = "FBLeaderBoard/LeaderBoard/LBTeam",
               SignIns = "UniqueIDPlatformRoot";

std::filesystem::path CloudOf(const Player& player) {
    return player.DataDir().parent_path() / "cloud.db";
}

/// Rows that no game writes: a body of bytes, a body that is no map, a map whose fields have the wrong types, and an
/// id that holds a "/".
void PlantJunk(const Player& player, const std::string& collection, const CloudMap& wrongTypes) {
    const std::string sound = cloud::Encode({{"Device", "elsewhere"}});
    PlantRow(CloudOf(player), collection, {"bytes", sound, {}, true});
    PlantRow(CloudOf(player), collection, {"list", std::string("\x91\x01")});
    PlantRow(CloudOf(player), collection, {"types", cloud::Encode(wrongTypes)});
    PlantRow(CloudOf(player), collection, {"a/b", sound});
}

/// Each planted row that a game meets is logged once, whenever the game's timing brings it there: after the quit all
/// are in, those `named` among them.
void QuitExpectingPassedOver(Player& player, const std::vector<std::string>& named = {}) {
    player.Do("quit");
    for (const std::string& row : named) player.ExpectError(row + " is passed over");
    player.ForgiveErrors();
}

void BuyPassAndOpenTheRanking(Player& player) {
    ASSERT_TRUE(player.RevealSideButton("SeasonPass"));
    player.Tap("SeasonPass");
    player.Tap("Activate");
    player.Tap("season_pass");
    player.Tap("Buy");
    player.WaitFor("Golden");
    player.Tap("Ranking");
}

TEST(HostileCloudJourney, WrongTypedSignInRecordsAndAnIdThatNamesADeviceLockNobodyOut) {
    Player anna;
    anna.StartAtHome(12);
    SignIn(anna, "anna");
    const std::string device =
        cloud::DocumentFile(CloudOf(anna)).Read(CloudDocument({SignIns, "1"}))["Device"].ToString();
    ASSERT_FALSE(device.empty());
    PlantJunk(anna, SignIns, {{"GOOGLE", CloudMap{{"anna", true}}}, {"Device", 7}});
    PlantRow(CloudOf(anna), SignIns, {"x/y", cloud::Encode({{"Device", device}, {"GOOGLE", CloudArray{"mallory"}}})});

    Player bert;
    bert.StartAtHome(3);
    SignIn(bert, "bert");
    EXPECT_EQ(bert.Get("UserUniqueIDForDataSave"), "2");

    anna.Set("IsLoggedIn", 0);
    SignIn(anna, "anna");
    EXPECT_EQ(anna.Get("UserUniqueIDForDataSave"), "1");
    EXPECT_EQ(anna.Get("CurrentLevelActiveNo"), 12);
    QuitExpectingPassedOver(anna, {"UniqueIDPlatformRoot/x/y"});
    QuitExpectingPassedOver(bert);
}

TEST(HostileCloudJourney, JunkHugeRecordsAndLongNamesLeaveTheRankingWholeAndQuick) {
    Player anna;
    anna.StartAtHome(20);
    SignIn(anna, "anna");
    BuyPassAndOpenTheRanking(anna);
    anna.WaitFor("anna");

    PlantJunk(anna, Players, {{"ReachLevel", CloudMap{}}, {"IsPurchasedCookPass", "yes"}, {"DisplayName", 5}});
    PlantJunk(anna, Teams, {{"TeamName", CloudArray{}}, {"Member", "many"}});
    PlantRow(CloudOf(anna), Players, {"9", "\x81\xa1x\xdb\x06\x40\x00\x00"s + std::string(100 << 20, 'x')});
    for (int id = 10; id < 40; ++id) {
        PlantRow(CloudOf(anna), Players,
            {std::to_string(id), cloud::Encode({{"DisplayName", std::string(1'000'000, 'n')}, {"ReachLevel", 2},
                                     {"IsPurchasedCookPass", true}, {"ID", std::to_string(id)}})});
    }

    Player bert;
    bert.StartAtHome(30);
    SignIn(bert, "bert");
    bert.Do("stats");
    BuyPassAndOpenTheRanking(bert);
    bert.WaitFor("anna");
    const Player::Json stats = bert.Do("stats");
    const Player::Json &frames = stats["frame_ms"], &work = stats["frame_work_ms"];
    fmt::print("Frames while the ranking opens: {} ms at most, {} ms at the 99th percentile; {} ms of work at most\n",
        frames["max"].get<double>(), frames["p99"].get<double>(), work["max"].get<double>());
    EXPECT_TRUE(bert.Sees("bert"));
    EXPECT_TRUE(bert.Sees(std::string(30, 'n')));
    EXPECT_FALSE(bert.Sees(std::string(31, 'n')));
    // The driver works the cloud file within its frames, the shipped game on a thread of its own: some 150 ms of the
    // main thread's work at the most, and three times that under the sanitizers; 4.9 s before documents were held to
    // their size. By the clock, which a loaded machine lengthens, it is not held.
    EXPECT_LT(work["max"].get<double>(), 2000);
    QuitExpectingPassedOver(anna);
    QuitExpectingPassedOver(bert, {"LBData/9"});
}

}  // namespace
}  // namespace dm
