/*
 * Shows the dialog for a lost level after a short real-time delay, then either reloads the scene
 * or adds time and closes. The dialog is built anew for each showing and destroyed on hiding.
 */
#include "game/gameplay/results/out_of_time_screen.hpp"

#include "engine/scene/scenes.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/layouts.hpp"

namespace dm {
namespace {

constexpr int ExtraSeconds = 60;

}  // namespace

void Qor_OutOfTimeScreen::ShowPopup(OutOfTimeType type) {
    SetActive(true);
    ++Qor_GameSession::NumberOfTried;
    StartRoutine(ShowSoon(type));
}

Routine Qor_OutOfTimeScreen::ShowSoon(OutOfTimeType type) {
    co_await RealSeconds(0.2f);
    // Clears what an earlier showing left, so two dialogs do not stack up.
    GetNode().DestroyChildren();
    GetNode().Add(OutOfTimeDialogLayout(*this, type));
}

void Qor_OutOfTimeScreen::HidePopup() {
    GetNode().DestroyChildren();
    SetActive(false);
}

void Qor_OutOfTimeScreen::RestartScene() {
    Scenes::Get().Load(Scenes::Get().ActiveName());
}

void Qor_OutOfTimeScreen::ContinueGame() {
    Qor_TopPanel::ActiveInstance->AddBonusTime(ExtraSeconds);
    HidePopup();
}

}  // namespace dm
