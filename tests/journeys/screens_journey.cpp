#include "journeys/player.hpp"

namespace dm {
namespace {

using testing::Combine;
using testing::Values;

constexpr int English = 1, Spanish = 2, Arabic = 3;
/// The screens are dealt out over this many tests, so that they run side by side.
constexpr size_t Hands = 4;

/// The window's size, the language, whether the device is a tester's (who sees controls of their own), and the hand.
class EveryScreen : public testing::TestWithParam<std::tuple<const char*, int, bool, size_t>> {};

TEST_P(EveryScreen, OpensWithNothingBroken) {
    const auto [size, language, tester, hand] = GetParam();
    std::vector<std::string> options = {"--size", size};
    if (tester) options.emplace_back("--tester");
    const std::vector<std::string> screens = Player().Do("screens")["screens"];
    for (size_t i = hand; i < screens.size(); i += Hands) {
        SCOPED_TRACE(screens[i]);
        Player player(options);
        player.Do("seed");
        player.Set("currntLangaugeId", language);
        player.Open(screens[i]);
        EXPECT_EQ(player.Do("audit")["faults"], Player::Json::array());
    }
}

const auto AllHands = testing::Range<size_t>(0, Hands);
INSTANTIATE_TEST_SUITE_P(Usual, EveryScreen, Combine(Values("540x960"), Values(English), Values(false), AllHands));
INSTANTIATE_TEST_SUITE_P(
    OtherShapes, EveryScreen, Combine(Values("450x1050", "720x960"), Values(English), Values(false), AllHands));
INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, EveryScreen, Combine(Values("540x960"), Values(Spanish, Arabic), Values(false), AllHands));
INSTANTIATE_TEST_SUITE_P(
    Testers, EveryScreen, Combine(Values("540x960", "450x1050", "720x960"), Values(English), Values(true), AllHands));

}  // namespace
}  // namespace dm
