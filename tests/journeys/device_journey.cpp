/*
 * Compares screenshots of separately started seeded games byte for byte, then overwrites a stored
 * save with junk and checks that the game sets it aside, says so and still starts.
 */
#include <fstream>

#include "journeys/play.hpp"

namespace dm {
namespace {

/// The picture of a level some seconds in, with a difference found and its effects under way.
std::string LevelShot(const std::string& seed) {
    Player player({"--seed", seed});
    player.Do("seed");
    player.WaitForScene("LevelScene");
    StartLevel(player);
    player.TapRect(player.Do("spots")["spots"][0]["upper"]);
    player.Run(0.3);
    const auto file = player.DataDir() / "shot.png";
    player.Shot(file);
    std::ifstream picture(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(picture), {}};
}

TEST(DeviceJourney, ASeedDecidesARunToTheLastPixel) {
    const std::string first = LevelShot("7");
    EXPECT_TRUE(first == LevelShot("7"));
    EXPECT_FALSE(first == LevelShot("8"));
}

TEST(DeviceJourney, ADamagedSaveIsKeptAndThePlayerIsTold) {
    Player player;
    player.Do("quit");
    // The temporary stream closes as this statement ends, so all 5000 bytes are written out before
    // the restart looks for the save.
    std::ofstream(player.DataDir() / "store.db") << std::string(5000, 'x');
    player.Restart();
    player.WaitFor("Your saved game was damaged");
    player.Tap("OK");
    player.WaitForScene("Gameplay");
    EXPECT_EQ(std::filesystem::file_size(player.DataDir() / "store.db.damaged-1"), 5000u);
}

}  // namespace
}  // namespace dm
