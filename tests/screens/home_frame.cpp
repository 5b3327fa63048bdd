/*
 * Shows the home scene with its tabs, side panels, toasts and notices, mostly by one call on the
 * object that owns them. Tab, Touch and Route build actions that run later, when the scene is
 * there to be searched. Things that move or vanish by themselves are run for a moment and then
 * frozen, so that the picture comes out the same each time.
 */
#include "driver/screens.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/core/my_db.hpp"
#include "game/home/panels/notices.hpp"
#include "game/ui/controls/keyboard.hpp"
#include "game/ui/home_frame/side_bar.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/home_frame/top_bar.hpp"
#include "game/ui/panels/bubbles.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/panels/notices.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::driver {
namespace {

Action Tab(HomeTab tab) {
    return [tab] { Find<Qor_TabsHandler>().OpenTab(static_cast<int>(tab)); };
}
/// A finger on the middle of the street's node of that name, left there when `release` is false.
Action Touch(const char* name, bool release) {
    return [=] {
        // The position is worked out when the action runs, since neither the street nor the
        // camera's view of it is there at start-up. The centre of the node's rectangle is turned
        // from world to screen coordinates, because input is given in the latter.
        const Vec2 at = Camera::WorldToScreen(World::Get().Root().Find("Street")->Find(name)->WorldRect().Center());
        Input::Get().Press(0, at);
        // With no time between press and release this is a tap; otherwise the finger is still down
        // while the 0.2 seconds pass and when the picture is taken.
        if (release) Input::Get().Release(0, at);
        Run(0.2f);
    };
}
Action Route(SelectPopup popup) {
    return [popup] { Find<Qor_PopupManager>().WhichPopupOn(popup, true); };
}

const Screen home("home", Scene::Home);
/// Every event button that a player far on has, beside a win streak's share.
const Screen crowded("home_with_events", Scene::Home, {}, [] {
    // Preferences belong in the last argument, as preparation; the empty braces before it mean
    // that nothing is done in the open scene.
    SPrefs::SetInt(Qor_DBKeys::Level, 60);
    SPrefs::SetInt(Qor_DBKeys::levelWinStreakCount, 7);
});
const Screen chef("home_chef_held", Scene::Home, Touch("Chef", false));
const Screen cat("home_cat_stroked", Scene::Home, Touch("Cat", true));
const Screen area("tab_area", Scene::Home, Tab(HomeTab::Area));
const Screen leaderboard("tab_leaderboard", Scene::Home, Tab(HomeTab::Leaderboard));
const Screen community("tab_community", Scene::Home, Tab(HomeTab::Community));
const Screen events("tab_events", Scene::Home, Tab(HomeTab::Events));
const Screen menu("menu", Scene::Home, [] { Find<Qor_MenuPanel>().MenuButtonOpen(); });
const Screen sideBar("side_bar", Scene::Home, [] { Find<SideBarTabHandler>().MoveIn(); });
const Screen teamInfo("team_info", Scene::Home, Route(SelectPopup::Qor_InfoPopup));
const Screen offline("internet_connection", Scene::Home, Route(SelectPopup::Qor_InternetConnetionPopup));
const Screen overlay("loading_overlay", Scene::Home, [] { Qor_LoadingScreen::THIS->SetActive(true); });

const Screen toast("toast", Scene::Home, [] {
    Qor_ToastMessageController::ShowToastMessage("Please Check Your Internet Connection!");
    Run(0.8f);
    // Ends the toast's running tweens 0.8 seconds in, so that it stays where it is and does not
    // leave before the picture.
    tween::Kill(Find<Qor_ToastMessage>());
});
/// A toast stands above the notices that come at any time, as over every popup.
const Screen toastOverNotice("toast_over_notice", Scene::Home, [] {
    // The notice opens first and gets 0.6 seconds, so the toast arrives over a popup that is
    // already there.
    Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
    Run(0.6f);
    Qor_ToastMessageController::ShowToastMessage("Sync Failed! Please try again.");
    Run(0.8f);
    tween::Kill(Find<Qor_ToastMessage>());
});

const Screen confirmation("confirmation", Scene::Home, [] {
    // The empty last argument leaves out the callback, as nobody answers the question here.
    Find<Qor_ConfimationPopupController>().ShowConfimationPopUp(
        "Clear Chat", "Are you sure you want to clear this chat?", {});
});

const Screen infoMessage("info_message", Scene::Home,
    [] { Find<Qor_InfoMessageController>().ShowMessageAt("Click on claim button to collect this reward!", {4, 0}); });

const Screen moreItems("more_items", Scene::Home, [] {
    Find<Qor_MoreItemPopupController>().ShowPopUpHereWithItem(
        {-3, 0}, {{RewardTypes::Coin, 250}, {RewardTypes::Hint, 2}, {RewardTypes::MagicWand, 1}});
});

/// What the editor shows in place of the device's keyboard.
const Screen editorKeyboard(
    "editor_keyboard", Scene::Home, [] { Find<Qor_TouchKeyBoardManager>().pcKeyBoard->SetActive(true); });

// This panel is not looked up like the others: it is built from its layout and added to the world,
// and only then opened.
const Screen lowMemory(
    "low_memory", Scene::Home, [] { World::Get().Add(Qor_LowRamPanel::Layout()).Get<Qor_LowRamPanel>()->OpenPanel(); });

}  // namespace
}  // namespace dm::driver
