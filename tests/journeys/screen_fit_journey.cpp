#include "journeys/play.hpp"

namespace dm {
namespace {

/// On a screen of 1080 pixels a canvas unit is a pixel, and a typical notch at either side takes 44 / 812 of it.
constexpr double Width = 1080, Notch = Width * 44 / 812;
/// The band's own margins, and where the level's corner controls stand in from its ends.
constexpr double Margin = 25, ControlInset = 30;

TEST(ScreenFit, TheLevelsCornerControlsKeepClearOfTheScreensSides) {
    Player player({"--size", "1080x2340"});
    player.StartAtHome();
    StartLevel(player);

    const Player::Json settings = player.RestingRect("Settings");
    const double right = Width - (settings[0].get<double>() + settings[2].get<double>());
    EXPECT_NEAR(right, Notch - Margin + ControlInset, 1);

    player.Tap("Settings");
    player.WaitFor("Resume");
}

}  // namespace
}  // namespace dm
