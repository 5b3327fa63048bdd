/*
 * Plays a level into the states worth a picture: each mode, the boosters, the win, the ways to
 * fail, the settings and the skins. Small factories such as In, Use and Fail return actions, which
 * screens take either as the step to perform in the open scene or as preparation. Mode and
 * preferences go into the preparation, the last argument. The file also gives the driver a way to
 * ask where the unfound objects are.
 */
#include "driver/screens.hpp"
#include "engine/animation/animator.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/appreciation/appreciation.hpp"
#include "game/gameplay/hud/booster_bar.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/level_settings/level_settings.hpp"
#include "game/gameplay/play_area/mode_effect_on_start.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/results/extra_time_offer.hpp"
#include "game/gameplay/results/level_failed_screen.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/gameplay/results/out_of_time_screen.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/gameplay/skins/skins_popup.hpp"
#include "game/ui/kit/controls.hpp"

namespace dm::driver {
namespace {

using enum PlayareaMode;

// Gives an empty list when no play area is in the world, so it may be asked on any scene.
// Otherwise each active target comes with its rectangles in both pictures, roots 0 and 1.
std::vector<Spot> ActiveSpots() {
    std::vector<Spot> spots;
    const auto play = World::Get().Root().GetInChildren<Playarea>();
    for (const int spot : play ? play->ActiveTargets() : std::vector<int>()) {
        spots.push_back({spot, play->GetSpotRoot(0, spot)->WorldRect(), play->GetSpotRoot(1, spot)->WorldRect()});
    }
    return spots;
}

// The constant exists for its initialiser, which hands ActiveSpots to the driver before main
// begins; the comma operator then yields true.
const bool answersSpots = (activeSpots = ActiveSpots, true);

// The screens are constructed at start-up, so the mode is captured by value and written only when
// the action runs.
Action In(PlayareaMode mode) {
    return [=] { Qor_GameSession::SelectedLevelMode = mode; };
}

// Needs at least three active targets, and more in computer mode, where the opponent is made to
// search after each click. The list is read anew every time round, because a found target should
// no longer stand at its front. The waits come to 3 x 0.8 + 1 = 3.4 seconds.
void FindThree() {
    Playarea& play = Find<Playarea>();
    for (int i = 0; i < 3; ++i) {
        play.HandleSpotClick(play.ActiveTargets().front());
        if (play.PanelObj->IsComputerMode()) play.FindObjectByComputer();
        Run(0.8f);
    }
    Run(1);
}

Action Use(PlayareaBoosterType booster) {
    return [=] { Find<BoosterBar>().TryUseBooster(booster); };
}

Action Fail(PlayareaFailPopupType type) {
    return [=] { Qor_OutOfMovePopUp::Instance->ShowForFailure(type); };
}

void OpenSkins() {
    Qor_ThemeChangerPopupController::Instance->ShowPopup();
}

const Screen normal("level", Scene::Level, FindThree);
const Screen rapid("level_rapid", Scene::Level, FindThree, In(TimerMode));
const Screen computer("level_computer", Scene::Level, FindThree, In(ComputerMode));
const Screen torch("level_torch", Scene::Level, {}, In(LightMode));
const Screen flip("level_flip", Scene::Level, FindThree, In(FlipMode));
const Screen hint("level_hint", Scene::Level, Use(PlayareaBoosterType::Hint));
const Screen wand("level_wand", Scene::Level, Use(PlayareaBoosterType::MagicWand));
const Screen frozen("level_frozen", Scene::Level, Use(PlayareaBoosterType::TimeFreeze));
const Screen lastSeconds("level_last_seconds", Scene::Level, [] { Find<Qor_TopPanel>().TotalSeconds = 9; });
const Screen banner("level_mode_banner", Scene::Level, [] {
    auto& effect = Find<Qor_ModeEffectOnStart>();
    // The banner is given 3 seconds but photographed after half a second, so it cannot close
    // first. Stopping its animators then holds the pose.
    effect.displayDuration = 3;
    effect.PlayModeBanner(ComputerMode, {});
    Run(0.5f);
    for (const auto& animator : effect.panelRoot->GetAllInChildren<Animator>()) animator->Stop();
});
const Screen torchHint("level_torch_hint", Scene::Level, [] { Find<Qor_NightModeHint>().ShowPopup(); }, In(LightMode));

// The confetti falls, and the first two balloons are on their way, wholly in view on a screen of any shape.
const Screen win("level_win", Scene::Level, [] {
    Qor_PopupWin::Instance->ShowWinPopUp(Qor_GameSession::SelectedLevel);
    Run(1.3f);
});
// Three balloons are up, none of them across an edge, and the confetti has fallen and been switched off.
const Screen party("level_win_party", Scene::Level, [] {
    Qor_PopupWin::Instance->ShowWinPopUp(Qor_GameSession::SelectedLevel);
    Run(2.95f);
});
// The jelly in the middle of its dance, held there.
const Screen praise("level_praise", Scene::Level, [] {
    auto& spawner = Find<Qor_AppreciationPopupSpawner>();
    // Takes chance out of the picture: praise is certain to be shown, and with a single entry left
    // there is no choice between several. Five seconds of display far outlast the 0.4 seconds that
    // run before the animators are stopped.
    spawner.config.showProbability = 1;
    spawner.config.displayDuration = 5;
    spawner.config.entries.resize(1);
    Playarea& play = Find<Playarea>();
    play.HandleSpotClick(play.ActiveTargets().front());
    Run(0.4f);
    for (const auto& animator : spawner.GetNode().GetAllInChildren<Animator>()) animator->Stop();
});

const Screen noLives("level_out_of_lives", Scene::Level, Fail(PlayareaFailPopupType::Heart));
const Screen noTime("level_out_of_time", Scene::Level, Fail(PlayareaFailPopupType::Time));
const Screen noChances("level_out_of_chances", Scene::Level, Fail(PlayareaFailPopupType::Rapid));
const Screen giveUp("level_give_up", Scene::Level, [] {
    FindThree();
    // Fail only builds the action; the second pair of brackets runs it. The attempt to close needs
    // the popup that this opens.
    Fail(PlayareaFailPopupType::Heart)();
    Qor_OutOfMovePopUp::Instance->TryToCloseClicked();
});
const Screen lost("level_lost_to_rival", Scene::Level, [] { Qor_LevelFailedScreen::Instance->ShowComputerLoss(); });
const Screen extraTime("level_extra_time", Scene::Level, [] { Qor_LevelStartExtraMovePopup::Instance->Show(); });
const Screen timeOver(
    "level_time_over", Scene::Level, [] { Find<Qor_OutOfTimeScreen>().ShowPopup(OutOfTimeType::TimeOver); });
const Screen settings("level_settings", Scene::Level, [] { Qor_GamePlaySettingsPanel::Instance->Open(); });
const Screen leave("level_leave", Scene::Level, [] { Qor_UISettings::Instance->ShowPanel(); });
const Screen walls("skins_walls", Scene::Level, OpenSkins);
const Screen shelves("skins_shelves", Scene::Level, [] {
    OpenSkins();
    // Tabs count from zero, so this picks the second; skins_walls shows the popup as it opens.
    Qor_ThemeChangerPopupController::Instance->GetNode().GetInChildren<kit::TabStrip>()->Select(1);
});
const Screen streak("home_win_streak", Scene::Home, {}, [] { SPrefs::SetInt(Qor_DBKeys::levelWinStreakCount, 7); });

}  // namespace
}  // namespace dm::driver
