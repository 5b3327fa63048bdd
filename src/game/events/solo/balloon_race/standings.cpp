/*
 * Shows the race outside its board: as lines or a start box beside a level's win screen, and as
 * one card with the player's standing. Both draw through RacerLine::Show from the stored race,
 * which they load anew at each refresh. The side panel starts a race through the board's
 * JoinAndOpen and then refreshes itself.
 */
#include "game/events/solo/balloon_race/standings.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"

namespace dm {

using Race = CarRaceUsersClass;

void RacerLine::Show(const CarRaceUser& racer) const {
    if (picture->isMine) {
        name->SetTerm("You");
    } else {
        name->SetPlain(racer.DisplayName);
        picture->SetLook(racer.Avtar, racer.Frame);
    }
    score->SetText(Format("{0}/{1}", racer.LevelsDone(), CarRaceUser::EventTarget));
    const bool paid = Race::IsInPaidPlace(racer);
    // Ranks count from 1 and sprites from 0, so the lookup is made only for a paid place.
    medal->sprite = paid ? TeamModule().RankSpriteList[racer.Rank - 1] : Sprite();
    // It keeps its place in the line, unseen.
    medal->SetAlpha(paid ? 1 : 0);
}

void Qor_BalloonRace_LevelPanelController::OpenCarRaceLevelPanel() {
    Panel->SetActive(EventStore::IsEventUnlockedAndActive(Qor_DBKeys::CarRaceEvent));
    if (!Panel->IsActiveSelf()) return;

    const auto race = Race::Load();
    const bool racing = race && race->IsTodaysData();
    Content->SetActive(racing);
    StartPop->SetActive(!racing);
    // Without today's race the loop does not run, as there may be no race to read.
    for (size_t i = 0; racing && i < lines.size(); ++i) lines[i].Show(race->eventGrpUsers[i]);
}

void Qor_BalloonRace_LevelPanelController::OnEnable() {
    OpenCarRaceLevelPanel();
    Qor_GameDelegates::onLevelWinCounted.Add(*this, &Qor_BalloonRace_LevelPanelController::OpenCarRaceLevelPanel);
}

// Enabling subscribes each time, so without this a panel shown twice would be called twice.
void Qor_BalloonRace_LevelPanelController::OnDisable() {
    Qor_GameDelegates::onLevelWinCounted.RemoveAll(*this);
}

void Qor_BalloonRace_LevelPanelController::StartButtonClick() {
    // Locked until StartRace is through, or a second tap would start a second routine.
    StartButton->SetInteractable(false);
    StartRoutine(StartRace());
}

Routine Qor_BalloonRace_LevelPanelController::StartRace() {
    co_await Seconds(0.4f);
    board->JoinAndOpen();
    co_await Seconds(0.4f);
    StartButton->SetInteractable(true);
    OpenCarRaceLevelPanel();
}

void Qor_BalloonRace_Hint::SetData() {
    card->SetActive(Qor_GameUtilities::IsLoggedIn() && Qor_APIHandler::IsLoadedUsersAndTeams());
    if (!card->IsActiveSelf()) return;
    // Without a race the player has neither levels nor a place.
    const auto race = Race::Load();
    const CarRaceUser player = race ? race->Player() : CarRaceUser{};
    line.Show(player);
    // Show has written a score such as 3/10 and, for the player's own picture, "You"; the card
    // wants the account's name and the bare 3.
    line.name->SetPlain(SPrefs::GetString(Qor_DBKeys::Login_UserName, "Player"));
    line.score->SetNumber(player.LevelsDone());
}

}  // namespace dm
