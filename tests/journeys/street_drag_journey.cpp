#include "journeys/player.hpp"

namespace dm {
namespace {

/// The top of the street's sign, in screen pixels.
double SignTop(Player& player) {
    const Player::Json look = player.Do("look");
    for (const Player::Json& text : look["texts"]) {
        if (text["text"] == "Dunmarrow") return text["rect"][1];
    }
    return -1;
}

// A drag moves the street by the finger's movement times the frame's time: a few pixels a swipe.
TEST(StreetDragJourney, TheStreetFollowsADragDownOnTheHomeTabAndComesBackToRest) {
    Player player;
    player.StartAtHome();
    player.Run(3);
    const double rest = SignTop(player);
    const auto drag = [&](int from, int to) { player.Do("drag", {{"from", {270, from}}, {"to", {270, to}}}); };

    for (int swipe = 0; swipe < 3; ++swipe) drag(150, 600);
    const double lowered = SignTop(player);
    EXPECT_GT(lowered, rest + 6);
    EXPECT_LT(lowered, rest + 20);

    for (int swipe = 0; swipe < 4; ++swipe) drag(600, 150);
    EXPECT_EQ(SignTop(player), rest);

    // Elsewhere the drag is the page's own.
    player.Tap("Area/Area");
    player.Run(1);
    for (int swipe = 0; swipe < 3; ++swipe) drag(300, 700);
    player.Tap("Home/Home");
    player.Run(1);
    EXPECT_EQ(SignTop(player), rest);
}

}  // namespace
}  // namespace dm
