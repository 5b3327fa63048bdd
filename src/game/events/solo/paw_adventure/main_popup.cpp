/*
 * Opens the track, draws the race as it stands and chooses the story to play. The race is asked
 * for a step forward first, then for a loss, then for a win. Since the step's story redraws and
 * asks again when it ends, a final step leads on to the win.
 */
#include "game/events/solo/paw_adventure/main_popup.hpp"

#include "engine/text/text.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/events/solo/paw_adventure/result_panel.hpp"
#include "game/ui/canvas_controller.hpp"

namespace dm {

using Popup = Qor_PawAdventureMainPopupUI;
using Race = Qor_PawAdventureEvent;

void Popup::ShowPanel() {
    detector->SetActive(true);
    // HidePanel switches the main canvas back on, so each opening needs its closing.
    Qor_UICanvasController::instance->SetMainCanvasState(false);
    // Those who stay get new faces at each refresh; these are for those who will be thrown out.
    for (int i = StayingCount(); i < std::ssize(frozenQuestPlayerUIs); ++i)
        frozenQuestPlayerUIs[i]->SetRandomProfilePic();
    RefreshUI();
    CheckForAnimation();
}

void Popup::HidePanel() {
    Qor_UICanvasController::instance->SetMainCanvasState(true);
    detector->SetActive(false);
    Qor_PawAdventureController::Instance->OnMainLevelPanelVisited();
}

void Popup::Tst_PlayerTranslateToNextCheckpoint() {
    // Capped at the target, so at the last checkpoint the figures leap on the spot.
    const int from = Race::Get().Streak(), to = std::min(from + 1, Race::Get().Target());
    Invoke(1, [=, this] { OnPlayerPlayerTraslateToNextCheckpointAnimation(from, to); });
}

void Popup::Tst_PlayerLoseEventAnimation() {
    Invoke(1, [this] { OnPlayPlayerLoseEventAnimation(Race::Get().Streak()); });
}

void Popup::RefreshUI() {
    const Race& race = Race::Get();
    ShowCounts(race.Streak(), race.GetTotalPlayersLeft(race.Streak()));
    PlaceFigures(race.Streak(), StayingCount());
    for (int i = 0; i < StayingCount(); ++i) frozenQuestPlayerUIs[i]->SetRandomProfilePic();
    ShowUIMessage();
}

void Popup::ShowUIMessage() {
    const Race& race = Race::Get();
    // The results are checked before the streak: a player who lost after three wins would
    // otherwise be congratulated on advancing.
    if (race.CanPlayEventWinAnimation()) return mainMessageText->SetTerm("Congrats! You completed the challenge!");
    if (race.CanPlayEventLoseAnimation()) return mainMessageText->SetTerm("You Lost! Better luck next time!");
    if (race.Streak() > 0) return mainMessageText->SetTerm("Congrats! You advanced to the next step!");
    mainMessageText->SetTerm("Beat {0} Level to Unlock the Final Reward!", {race.Target()});
}

void Popup::ShowCounts(int wins, int players) {
    currentLevelsText->SetText(Format("{0}/{1}", wins, Race::Get().Target()));
    currentPlayersText->SetText(
        Format("{0}/{1}", players, Race::Get().frozenQuestData.totalNumberOfPlayersThatCanJoin));
}

void Popup::PlaceFigures(int checkpoint, int count) {
    for (int i = 0; i < std::ssize(frozenQuestPlayerUIs); ++i) {
        // Hidden figures are placed too, so a checkpoint needs a position for each figure; at()
        // throws if one is missing.
        frozenQuestPlayerUIs[i]->PlaceAt(levelCheckPointDatas.at(checkpoint).playerPositions.at(i));
        // Has to follow PlaceAt, which shows the figure.
        frozenQuestPlayerUIs[i]->SetActive(i < count);
    }
}

void Popup::CheckForAnimation() {
    Race& race = Race::Get();
    ResetParticleSystems();
    // The streak already includes the new win, so a streak of 3 plays the step from 2 to 3. That
    // story ends by calling this method again, and the later checks are reached only once the race
    // answers no here.
    if (race.CanPlayLevelProgressAnimation(true))
        return OnPlayerPlayerTraslateToNextCheckpointAnimation(race.Streak() - 1, race.Streak());
    if (race.CanPlayEventLoseAnimation()) return OnPlayPlayerLoseEventAnimation(race.Streak());
    if (!race.CanPlayEventWinAnimation()) return;
    // A win has no story on the track; the result screen takes over and the track closes.
    Qor_PawAdventureController::Instance->result->ShowEventWinAnimation();
    HidePanel();
}

}  // namespace dm
