/*
 * Builds the interface in two steps: shared nodes added one by one under the given parent, and a
 * home frame whose own node carries the popup manager and the start animation player, with the
 * side bar, menu and other panels as its children.
 */
#include "game/ui/install.hpp"

#include "game/ui/layouts.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "game/ui/popups/back_key.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

void InstallSharedUi(Node& parent) {
    parent.Add(ToastLayout());
    parent.Add(LoaderLayout());
    parent.Add(InfoMessageLayout());
    parent.Add(KeyboardLayout());
    parent.Add(View("BackKey").With<Qor_BackButtonEventEmitter>());
}

void InstallHomeFrame(Node& parent) {
    parent.Add(HomeFrameLayout().With<Qor_PopupManager>().With<Qor_LevelSceneStartAnimationPlayerSystem>().Children(
        SideBarLayout(), MenuLayout(), TeamInfoLayout(), InternetConnectionLayout(), MoreItemsLayout(),
        ConfirmationLayout(), LoadingScreenLayout()));
}

}  // namespace dm
