/*
 * Shows one of four boards: each strip sets its half of the choice, and ShowBoard then switches
 * every board on or off by both.
 */
#include "game/social/leaderboards/leaderboards_page.hpp"

#include "engine/scene/node.hpp"
#include "game/ui/kit/controls.hpp"

namespace dm {

void Qor_LeaderboardsPage::Start() {
    periods->onSelected.Add(*this, &Qor_LeaderboardsPage::ShowPeriod);
    reaches->onSelected.Add(*this, &Qor_LeaderboardsPage::ShowReach);
    // The strips are set to the page's defaults, Daily and World, after the listeners are in
    // place. ShowBoard then runs whether or not Select has called them.
    periods->Select(static_cast<int>(period));
    reaches->Select(reach);
    ShowBoard();
}

void Qor_LeaderboardsPage::ShowPeriod(int index) {
    period = index == 0 ? BoardPeriod::Daily : BoardPeriod::Weekly;
    ShowBoard();
}

void Qor_LeaderboardsPage::ShowReach(int index) {
    reach = index == 0 ? Local : World;
    ShowBoard();
}

void Qor_LeaderboardsPage::ShowBoard() {
    for (int kind = 0; kind < 2; ++kind) {
        for (int where = 0; where < 2; ++where) {
            const bool shown = kind == static_cast<int>(period) && where == reach;
            if (const Ref<Node>& board = boards[kind][where]) board->SetActive(shown);
        }
    }
}

}  // namespace dm
