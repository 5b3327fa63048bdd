/*
 * Drives the tester's pages by taps and drags at fixed screen positions. `EnterCheat` relies on
 * `Reveal` for scrolling, and needs the panel that `OpenCheats` brings up.
 */
#include "journeys/cheats.hpp"

namespace dm {

void OpenTestModule(Player& player) {
    player.Tap("TopBar/Menu");
    player.Tap("Settings");
    player.Tap("Social");
    player.Do("drag", {{"from", {270, 700}}, {"to", {270, 250}}});
    player.Run(1);
}

void OpenCheats(Player& player) {
    OpenTestModule(player);
    player.Tap("Cheats");
    player.WaitFor("Balances and Progress");
}

void Reveal(Player& player, const std::string& control) {
    // The limit of 20 drags ends the search when the control never comes within reach.
    for (int drag = 0; drag < 20 && !player.CanTap(control); ++drag) {
        player.Do("drag", {{"from", {270, 600}}, {"to", {270, 480}}});
        player.Run(0.5);
    }
}

void EnterCheat(Player& player, const std::string& row, const std::string& text, const std::string& button) {
    Reveal(player, row + "/" + button);
    player.Tap(row + " Field");
    // Ten erasures clear an entry of up to ten characters; a longer one would mix with the new
    // text.
    player.Do("erase", {{"times", 10}});
    player.Do("type", {{"text", text}});
    player.Tap(row + "/" + button);
}

}  // namespace dm
