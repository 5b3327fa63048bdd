/*
 * Hooks the area features into the node tree: one node for bundle downloads and version updates,
 * and a home feature that holds the list of areas and the friends by area. Choosing an area in the
 * list scrolls the level screen.
 */
#include "game/home/areas/install.hpp"

#include <algorithm>
#include <vector>

#include "engine/assets/data.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/home/areas/area_updates.hpp"
#include "game/home/areas/areas_layout.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "game/home/level_list/level_screen.hpp"
#include "game/social/friends_map/friends_map_layout.hpp"
#include "game/teams/data/users/user_data_manager.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallAreaDownloads(Node& parent) {
    parent.Add(View("AreaDownloads")
            .With<Qor_MyAssetBundleManager>()
            .Set<Qor_AreaUpdateManager>([](Qor_AreaUpdateManager& updates) {
                updates.areaGameVersion = LoadData<Qor_AreaCurrentGameVersion>("home/area_versions");
            }));
}

void InstallAreaList(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("Areas");
    auto& handler = feature.Add<Qor_AreaTabHandler>();
    // The level screen is looked up and dereferenced here, so it has to be in the scene already.
    handler.areaChosen.Add(
        *scene.GetInChildren<Qor_AreaSelectionLevelScreen>(), &Qor_AreaSelectionLevelScreen::ScrollToLevel);

    const auto areas = LoadData<std::vector<Qor_AreaInfo>>("home/areas");
    // The function holds its own copy of the areas, as it can be called after this one has
    // returned.
    Qor_CurrentUserDataManager::CompletedAreas = [areas] {
        return static_cast<int>(
            std::ranges::count_if(areas, [](const Qor_AreaInfo& area) { return area.Progress() == area.levelCount; }));
    };
    feature.Add(FriendsByArea(static_cast<int>(areas.size())));
    feature.Add(AreaListScreen(handler, areas));
}

}  // namespace dm
