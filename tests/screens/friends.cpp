/*
 * Fills the area map with friends at different stages, then shows it with their pictures at rest
 * and with one group tapped open. The friends go straight into the loaded user list and the
 * friends service, with no sign-in or cloud document.
 */
#include "driver/screens.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/area_list.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends_map/friends_map.hpp"
#include "game/teams/data/users/all_users.hpp"

namespace dm::driver {
namespace {

/// Friends who have got as far as areas 1, 1, 1, 2 and 3, and one who has completed none.
void ShowFriends() {
    const std::vector<std::pair<const char*, int>> friends = {
        {"Mia", 1}, {"Theo", 1}, {"Lena", 1}, {"Omar", 2}, {"Sofia", 3}, {"Ben", 0}};
    auto& service = *Qor_GameFriendsManager::Instance;
    for (size_t i = 0; i < friends.size(); ++i) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = "friend" + std::to_string(i);
        user->DisplayName = friends[i].first;
        user->areaCompleted = friends[i].second;
        // Spreads the looks by index: pictures 2, 5, 8, 11, 14 and 17, with frames 0, 1, 2 and
        // round again.
        user->AvtarPic = static_cast<int>(i) * 3 + 2;
        user->AvtarFrame = static_cast<int>(i % 3);
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        service.userGameFriendsData.gameFriends.push_back({user->ID, "friendship" + std::to_string(i)});
    }
    // The users were added by hand, so the flag is set by hand too, before the collector fetches
    // them and the area tab opens.
    Qor_AllUsers::isUsersLoaded = true;
    Qor_DisplayUserDataCollector::instance->FetchData();
    Qor_AreaTabHandler::instance->OpenCloseAreaTab(true);
}

void SetLevel() {
    SPrefs::SetInt(Qor_DBKeys::Level, 61);
}

const Screen onAreas("map_areas_friends", Scene::Home, ShowFriends, SetLevel);
const Screen fannedOut(
    "map_areas_friends_open", Scene::Home,
    [] {
        ShowFriends();
        Run(0.5f);
        // Taps the first displayer found under the root, half a second after the tab was told to
        // open.
        World::Get().Root().GetInChildren<Qor_UserDisplayer>()->OnButtonClick();
        Run(1);
    },
    SetLevel);

}  // namespace
}  // namespace dm::driver
