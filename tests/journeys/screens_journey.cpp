#include "journeys/player.hpp"

namespace dm {

/// The window's size and the language's id.
using Showing = std::pair<std::string, int>;

class EveryScreen : public testing::TestWithParam<Showing> {};

TEST_P(EveryScreen, OpensWithNothingBroken) {
    const Player::Json screens = Player().Do("screens")["screens"];
    for (const std::string screen : screens) {
        SCOPED_TRACE(screen);
        Player player({"--size", GetParam().first});
        player.Do("seed");
        player.Set("currntLangaugeId", GetParam().second);
        player.Open(screen);
        EXPECT_EQ(player.Do("audit")["faults"], Player::Json::array());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EveryScreen, testing::Values(Showing{"450x1050", 1}, Showing{"540x960", 1}, Showing{"720x960", 1}));
INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Values(Showing{"540x960", 2}, Showing{"540x960", 3}));

}  // namespace dm
