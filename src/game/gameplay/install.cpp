/*
 * Assembles the gameplay scene and the level entry on the home page from the layout functions.
 * `InstallLevel` builds its views in order of need, taking components out of earlier ones to wire
 * later ones, and adds the whole tree to the scene in one step.
 */
#include "game/gameplay/install.hpp"

#include "engine/render/camera.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/gameplay/results/out_of_time_screen.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/gameplay/win_streak/win_streak.hpp"
#include "game/ui/fitting/camera_fit.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/side_column_fit.hpp"
#include "game/ui/kit/basics.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {

void InstallLevelCamera(Node& scene) {
    scene.Add(View("Camera")
            .With<Camera>()
            .Set<Qor_SimpleAspectCameraSize>([](Qor_SimpleAspectCameraSize& start) {
                start.phoneOrthographicSize = 7;
                start.tabletOrthographicSize = 7.5f;
            })
            .With<Qor_CAMHelper2>());
}

void InstallLevel(Node& scene) {
    // The asset is null when the level's file does not exist or cannot be read, and is passed on
    // as it is.
    InstallLevel(scene, Levels::LoadLevelAsset(Qor_GameSession::SelectedLevel));
}

void InstallLevel(Node& scene, std::shared_ptr<const Qor_SpotDifferenceLevelAsset> level) {
    // Cleared before anything is built, so that the new level does not inherit the last one's
    // usage.
    Qor_InGameEventsHandler::usage = {};
    View playArea = PlayAreaLayout(std::move(level));
    View hud = HudLayout(*playArea.GetNode().Get<Playarea>());
    Playarea& play = *playArea.GetNode().Get<Playarea>();
    View settings = SettingsLayout(*hud.GetNode().Get<Qor_TopPanel>(), TesterToolsLayout(play));
    View win = WinPopupLayout();
    // Needs the popup component, so it has to be built before `win` is moved into the tree below.
    View photograph = LevelPhotographLayout(*win.GetNode().Get<Qor_PopupWin>());
    // Everything joins the scene together because the `Playarea` must have its HUD before it
    // wakes. Adding the play area on its own first would break that.
    scene.Add(View("Level").With<Qor_PlayAreaSoundController>().With<WinStreakStake>().Children(BackdropLayout(),
        playArea, hud, AppreciationLayout(), ExtraTimeOfferLayout(), std::move(settings), SkinsLayout(),
        LeaveLevelLayout(), ContinuePopupLayout(), LevelFailedLayout(), std::move(win), std::move(photograph),
        kit::Layer("OutOfTime", kit::PopupSorting).Hidden().With<Qor_OutOfTimeScreen>()));
}

void InstallLevelEntry(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    const Node& entry = home.playButtonSlot->Add(LevelEntryLayout().Children(WinStreakLayout()));
    // The streak's share stands above the play button's top, where the side columns would end.
    home.sideColumns->GetNode().Get<SideColumnFit>()->keptClear.emplace_back(entry.Find("Share"));
}

}  // namespace dm
