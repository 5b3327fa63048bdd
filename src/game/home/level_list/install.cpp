/*
 * Adds the level list to the home frame's Area page.
 */
#include "game/home/level_list/install.hpp"

#include "game/home/level_list/level_list_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallLevelList(Node& scene) {
    HomeFrame::In(scene).Page(HomeTab::Area).Add(LevelListPage());
}

}  // namespace dm
