#include "journeys/player.hpp"

namespace dm {

class EveryScreen : public testing::TestWithParam<const char*> {};

TEST_P(EveryScreen, OpensWithNothingBroken) {
    const Player::Json screens = Player().Do("screens")["screens"];
    for (const std::string screen : screens) {
        SCOPED_TRACE(screen);
        Player player({"--size", GetParam()});
        player.Open(screen);
        EXPECT_EQ(player.Do("audit")["faults"], Player::Json::array());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::Values("450x1050", "540x960", "720x960"));

}  // namespace dm
