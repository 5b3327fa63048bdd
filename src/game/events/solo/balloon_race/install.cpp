/*
 * Builds the race into the home scene and onto a level's win screen, each with its own popup
 * component. At home the popup gets a schedule, both windows and a place in the start sequence; in
 * a level it gets the board alone, and a side panel leads to it.
 */
#include "game/events/solo/balloon_race/install.hpp"

#include "game/core/db_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/balloon_race/balloon_race_layout.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/events/solo/balloon_race/standings_layout.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

using Popup = Qor_BalloonRace_PlayAreaPopup;

}  // namespace

void InstallBalloonRace(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("BalloonRace");
    Popup& popup = feature.Add<Popup>();
    // The schedule comes first, because the callbacks and the rank badge are hung on what it
    // returns.
    popup.timeScript = InstallSchedule(
        scene, Qor_DBKeys::CarRaceEvent, BalloonRaceLook(), {.onTap = Call(popup, &Popup::UnlockedBtnClick)});
    popup.timeScript->OnEventInitializeCallBack.Add(popup, &Popup::UpdateRank);
    popup.timeScript->OnEventFinishedCallBack.Add(popup, &Popup::OnEventFinished);
    popup.timeScript->UnlockedButton->Add(BalloonRaceRankBadge(popup));
    feature.Add(BalloonRaceInfoPopup(popup));
    feature.Add(BalloonRaceBoard(popup, feature));
    home.AddStartStep(popup, StartOrder::EventPopup);
}

void InstallBalloonRaceSidePanel(Node& scene) {
    if (!EventStore::IsEventUnlockedAndActive(Qor_DBKeys::CarRaceEvent)) return;
    Node& feature = scene.Add(View("BalloonRace").Stretch());
    Popup& board = feature.Add<Popup>();
    feature.Add(BalloonRaceBoard(board, feature));
    // The side panel goes into the win popup's own tree, while the board stays under the scene.
    scene.GetInChildren<Qor_PopupWin>()->Detector->instance->GetNode().Add(BalloonRaceSidePanel(board));
}

}  // namespace dm
