/*
 * Adds the friends service to the lasting node with its cool-downs loaded from data, and sets the
 * hook that answers whether a user is a friend.
 */
#include "game/social/friends/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/view.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/hooks.hpp"

namespace dm {

void InstallFriends(Node& lasting) {
    lasting.Add(View("GameFriends").Set<Qor_GameFriendsManager>([](Qor_GameFriendsManager& service) {
        service.gameFriendsManagerData = LoadData<Qor_GameFriendsManagerData>("social/friends");
    }));
    // A pending request in either direction counts too; without a service the answer is false.
    online_hooks::isFriend = [](const std::string& userId) {
        const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
        return service && (service->IsUserFriend(userId) || service->IsAlreadyRequestSent(userId) ||
                              service->IsUserRequested(userId));
    };
}

}  // namespace dm
