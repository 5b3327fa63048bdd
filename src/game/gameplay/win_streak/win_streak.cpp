/*
 * Keeps the count of levels won in a row, and shows and shares it. When a level starts, the stored
 * count moves into the component and the store drops to 0; a win writes it back one higher, so a
 * level that ends in any other way leaves 0. The controller reads only the stored count. Both
 * share buttons' handlers run the same routine and differ just in the file that the screenshot
 * goes to.
 */
#include "game/gameplay/win_streak/win_streak.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "services/device/device.hpp"
#include "services/device/system_ui.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

constexpr int ShortestShown = 5;

bool HasStreaksYet() {
    return Qor_MyDB::ReachedLevel() >= Globalvariables::ShowInStreakAfterLevel;
}

}  // namespace

void WinStreakStake::OnLevelStart() {
    // Read before the store is cleared; the other way round, each streak would start again from 0.
    OnLevelStartWinStreak = Qor_WinStreakController::GetWinStreak();
    Qor_MyDB::SETDATA(Qor_DBKeys::levelWinStreakCount, 0);
    Qor_GameDelegates::onLevelWin.Add(*this, &WinStreakStake::AddWinStreak);
}

void WinStreakStake::AddWinStreak() {
    if (!HasStreaksYet()) return;
    // Raised before it is stored: a held streak of 4 is saved as 5, and the record follows only if
    // it was below 5.
    Qor_MyDB::SETDATA(Qor_DBKeys::levelWinStreakCount, ++OnLevelStartWinStreak);
    if (OnLevelStartWinStreak > Qor_MyDB::GetIntData(Qor_DBKeys::highestLevelWinStreakCount))
        Qor_MyDB::SETDATA(Qor_DBKeys::highestLevelWinStreakCount, OnLevelStartWinStreak);
}

int Qor_WinStreakController::GetWinStreak() {
    return Qor_MyDB::GetIntData(Qor_DBKeys::levelWinStreakCount);
}

void Qor_WinStreakController::DecideView() {
    // A streak of 4 stays hidden, and one of 5 shows only if the player has also reached the level
    // where streaks begin.
    const bool topActive = GetWinStreak() >= ShortestShown && HasStreaksYet();
    winStreakText->SetNumber(GetWinStreak());
    topBox->SetActive(topActive);
    panelDetetor->SetActive(topActive);
}

void Qor_WinStreakController::TogglePanel() {
    panelDetetor->SetActive(!panelDetetor->IsActiveSelf());
}

void Qor_WinStreakController::ClickedOnShareBtn() {
    StartRoutine(Share(Device::Get().DataDir() / "cache" / "WinStreakImage.png"));
}

void Qor_WinStreakController::TakeAScreenShotAndShare() {
    StartRoutine(Share(Device::Get().DataDir() / "LevelWinFile.png"));
}

Routine Qor_WinStreakController::Share(std::filesystem::path file) {
    co_await EndOfFrame();
    std::filesystem::create_directories(file.parent_path());
    // Without a picture there is nothing to share, so a failed write ends the routine before the
    // share sheet opens.
    if (!Renderer::Get().Capture().SavePng(file)) co_return LogError("Could not write {}", file.string());

    const std::string link = Setting(Device::Get().IsIos() ? "IOSStoreLink" : "AndroidStoreLink");
    const std::string target = co_await SystemUi::Share({"Dunmarrow!", Translate("Dunmarrow with Me !"), link, file});
    LogInfo("<color=green> Win Streak Share result: {}, selected app: {}</color> !",
        target.empty() ? "NotShared" : "Shared", target);
}

}  // namespace dm
