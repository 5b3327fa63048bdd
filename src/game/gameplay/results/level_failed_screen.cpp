/*
 * Shows the loss to the rival and offers two ways on: a retry reloads the active scene without
 * touching the loss counters, while closing goes through GiveUpLevel().
 */
#include "game/gameplay/results/level_failed_screen.hpp"

#include "engine/scene/scenes.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

void Qor_LevelFailedScreen::ShowComputerLoss() {
    detector->SetActive(true);
}

void Qor_LevelFailedScreen::OnRetryButtonClicked() {
    Scenes::Get().Load(Scenes::Get().ActiveName());
}

void Qor_LevelFailedScreen::OnCloseButtonClicked() {
    // A close while the screen is hidden counts no loss.
    if (!detector->IsActiveSelf()) return;
    detector->SetActive(false);
    Qor_InGameEventsHandler::GiveUpLevel();
}

}  // namespace dm
