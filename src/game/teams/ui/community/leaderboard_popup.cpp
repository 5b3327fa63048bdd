/*
 * Opens the leaderboard popup and keeps its two rows of buttons and their panels in step. Opening
 * runs as a routine that waits for users and teams, then goes through the same click handler as a
 * tap on a board. A board click records the board and picks a view, and the view click shows the
 * matching block of the recorded board. Both rows are drawn by one static helper that takes plain
 * pointers, since boards and views are stored as different types.
 */
#include "game/teams/ui/community/leaderboard_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The pointers lead into Topbar1Btns itself, so they hold only until that vector is resized;
// callers use them at once.
std::vector<ThemeChangerButton*> LeaderBoardNewPopupController::Boards() {
    std::vector<ThemeChangerButton*> boards;
    for (LeaderBoardTopbar& board : Topbar1Btns) boards.push_back(&board);
    return boards;
}

std::vector<ThemeChangerButton*> LeaderBoardNewPopupController::Views() {
    std::vector<ThemeChangerButton*> views;
    for (ThemeChangerButton& view : Topbar2Btns) views.push_back(&view);
    return views;
}

void LeaderBoardNewPopupController::NewLeaderBoardClick() {
    // Set on each click, so a notice left from an offline click goes away once the connection is
    // back. OpenPopup checks again and loads nothing while offline.
    ShowNode(NoInternetConnection, Qor_InternetConnection::IsInternetOff());
    if (detector) detector->SetActive(true);
    OpenPopup();
}

void LeaderBoardNewPopupController::OpenPopup() {
    if (Qor_InternetConnection::IsInternetOff()) return;
    // Restarted through its handle, so that a second click during loading does not leave two
    // routines choosing a board.
    RestartRoutine(WaitForLeaderBoardCoroutine, WaitForOn());
}

Routine LeaderBoardNewPopupController::WaitForOn() {
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false);
    // Players is 1, and 1 % 2 picks view 1, World.
    Topbar1BtnClick(static_cast<int>(LeaderboardBoard::Players));
    co_await NextFrame();
    WaitForLeaderBoardCoroutine = {};
    isActive = true;
}

void LeaderBoardNewPopupController::Topbar1BtnClick(int index) {
    // Must be set before Topbar2BtnClick, which reads it to find whose blocks to switch.
    CurrentActivateBlock = index;
    Topbar2BtnClick(index);
    SetGivenTopBarByIndex(Boards(), index);
}

void LeaderBoardNewPopupController::Topbar2BtnClick(int index) {
    // Folds a board index into a view: Teams, 0, opens on Local and Players, 1, on World. A view's
    // own index, 0 or 1, passes unchanged.
    const int view = index % 2;
    // Before a board is chosen the index is -1, so no block is touched and only the row of views
    // is redrawn.
    if (CurrentActivateBlock >= 0 && CurrentActivateBlock < static_cast<int>(Topbar1Btns.size())) {
        const std::vector<Ref<Node>>& blocks = Topbar1Btns[CurrentActivateBlock].ToggleBlocks;
        for (int j = 0; j < static_cast<int>(blocks.size()); ++j) ShowNode(blocks[j], j == view);
    }
    SetGivenTopBarByIndex(Views(), view);
}

void LeaderBoardNewPopupController::SetGivenTopBarByIndex(std::vector<ThemeChangerButton*> buttons, int index) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        ThemeChangerButton& button = *buttons[i];
        const bool selected = i == index;
        // The chosen button stops taking taps, while its neighbours take them again.
        if (button.button) button.button->SetInteractable(!selected);
        // Hidden first, so that a panel chosen again wakes again.
        ShowNode(button.Panel, false);
        ShowNode(button.Panel, selected);
        ShowNode(button.HasChildTopbar, false);
        ShowNode(button.HasChildTopbar, selected);
        for (const Ref<Qor_ThemeChanger>& changer : button.themeChangers) {
            // Changers of all the buttons in the row get the chosen index, not their own button's.
            if (changer) changer->SetTheme(index);
        }
    }
}

void LeaderBoardNewPopupController::ClosePopup() {
    isActive = false;
    if (detector) detector->SetActive(false);
}

void LeaderBoardNewPopupController::OnApplicationFocus(bool focused) {
    if (!focused || !isActive || !Qor_InternetConnection::IsInternetOff()) return;
    Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    // Cleared after the toast, so coming back to the game offline again stays silent until the
    // popup has been opened anew.
    isActive = false;
}

}  // namespace dm
