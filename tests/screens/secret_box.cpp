/*
 * Defines the secret box screens as one table whose actions stop at different depths of the same
 * game. The helpers build on each other: Enter opens the entry and presses play, Start begins the
 * round, Clear picks harmless gifts, and Bomb ends on a coal one. The end panels skip the picking
 * and are shown with fixed winnings.
 */
#include "driver/screens.hpp"
#include "game/events/solo/secret_box/board.hpp"
#include "game/events/solo/secret_box/coach.hpp"
#include "game/events/solo/secret_box/game_over_panel.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/events/solo/secret_box/stand.hpp"

namespace dm::driver {
namespace {

using enum RewardTypes;

const Rewards Winnings{{Coin, 1184}, {Hint, 4}, {TimeFreeze, 3}, {MagicWand, 2}};

void OpenEntry() {
    Find<Qor_MeowMysteryController>().OpenGiftEntryPanel();
}

void OpenHelp() {
    Find<Qor_MeowMysteryController>().MoreInfoClicked();
    Run(1);
}

// The free play is offered and used up first, and Init runs before the entry opens, so the
// controller is set up with the play already spent.
void OpenPaidEntry() {
    SecretBox::OfferFreePlay();
    SecretBox::UseFreePlay();
    Find<Qor_MeowMysteryController>().Init();
    OpenEntry();
}

Qor_MeowMysteryView& Enter() {
    OpenEntry();
    Find<Qor_MeowMysteryController>().OnPlayButtonClicked();
    Run(0.6f);
    return *Qor_MeowMysteryView::instance;
}

Qor_MeowMysteryView& Start() {
    Qor_MeowMysteryView& game = Enter();
    game.PlayButtonClicked();
    Run(2.5f);
    return game;
}

// Takes the first gift whose content is coal, or is not coal, as `bomb` asks. The search has no
// upper bound, so the board must still hold a gift of that kind.
void Pick(Qor_MeowMysteryView& game, bool bomb) {
    int gift = 0;
    while ((game.ContentOf(gift).SelectRewardType == Coal) != bomb) ++gift;
    game.myGiftStands[gift]->ClickOnGift();
}

Qor_MeowMysteryView& Clear(int steps) {
    Qor_MeowMysteryView& game = Start();
    for (int step = 0; step < steps; ++step) {
        Pick(game, false);
        // Each fifth step gets a longer wait: with six steps, index 4 runs for 5.6 and the other
        // five for 3.8.
        Run(step % 5 == 4 ? 5.6f : 3.8f);
        // A single step leaves the coach alone, so "secret_box_goal" keeps what it shows.
        if (steps > 1) game.coach->Dismiss();
    }
    return game;
}

void Bomb() {
    Pick(Clear(2), true);
    Run(4);
}

Qor_MeowMysteryGameOverPanel& Panel() {
    return *Enter().gameOverPanel;
}

const Screen screens[] = {
    {"secret_box_entry", Scene::Home, OpenEntry},
    {"secret_box_entry_paid", Scene::Home, OpenPaidEntry},
    {"secret_box_help", Scene::Home, OpenHelp},
    {"secret_box_intro", Scene::Home, [] { Enter(); }},
    {"secret_box_first_pick", Scene::Home, [] { Start(); }},
    {"secret_box_goal", Scene::Home, [] { Clear(1); }},
    {"secret_box_steps", Scene::Home, [] { Clear(6); }},
    {"secret_box_first_bomb", Scene::Home, Bomb},
    {"secret_box_bomb", Scene::Home, Bomb, SecretBox::UseFreeChance},
    {"secret_box_exit", Scene::Home, [] { Enter()._ClickedOnCloseBtn(); }},
    {"secret_box_game_over", Scene::Home, [] { Panel().ShowGameOverWithGlove(Winnings, 150); }},
    {"secret_box_quit", Scene::Home, [] { Panel().ShowGameQuit(Winnings); }},
    {"secret_box_big_win", Scene::Home, [] { Panel().ShowGameBigWin(Winnings); }},
};

}  // namespace
}  // namespace dm::driver
