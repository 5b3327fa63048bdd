/*
 * Keeps one cloud listener for each friendship in the player's friends list and passes what it
 * hears to the friends service. `StartListenerIfNot` compares the list with the running listeners,
 * so it can be called again after any change of the friends. Each snapshot then goes through
 * `OnSnapshot`, which finds its friendship by document id and reports either new text or a
 * removal. The map of listeners is shared by all of these functions.
 */
#include "game/social/friends/friendship_listener.hpp"

#include <map>
#include <set>

#include "base/run_end.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friends_manager.hpp"

namespace dm::MyGameFriendListener {
namespace {

using Fields = Qor_GameFriendsManager::DataStructure;

struct Heard {
    CloudListener listener;
    /// The field as last heard: the removal of a friendship that was never heard is no news.
    std::string text;
};

std::map<std::string, Heard> friendships;
const bool forgets = RunEnd::Forget([] { friendships.clear(); });

void OnSnapshot(const CloudSnapshot& snapshot) {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service) return;
    if (!Qor_GameUtilities::IsLoggedIn()) return RemoveFirebaseListerners();
    const auto heard = friendships.find(snapshot.Id());
    // A snapshot that arrives after its friendship was dropped finds no entry and is ignored.
    if (heard == friendships.end()) return;
    if (snapshot.exists) {
        heard->second.text = snapshot[Fields::DocumentGameFriendShipData].ToString();
        service->SetUserGameFriendShipData(snapshot.Id(), heard->second.text);
    } else if (!std::exchange(heard->second.text, {}).empty()) {
        // The exchange has emptied the text, so a second snapshot of the same missing document
        // reports nothing.
        service->RemoveFriendShipData(snapshot.Id());
    }
}

}  // namespace

void StartListenerIfNot() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service) return;
    std::set<std::string> wanted;
    for (const GameFriend& entry : service->userGameFriendsData.gameFriends) wanted.insert(entry.friendshipUniqueID);

    // A friend who has gone takes the friendship along, though its removal may never be heard.
    const size_t held = service->myGameFriendshipsData.size();
    std::erase_if(service->myGameFriendshipsData,
        [&](const GameFriendshipData& friendship) { return !wanted.contains(friendship.friendshipUniqueID); });
    std::erase_if(friendships, [&](const auto& heard) {
        // Stopped before the entry is erased, while its listener can still be reached.
        if (!wanted.contains(heard.first)) heard.second.listener.Stop();
        return !wanted.contains(heard.first);
    });
    for (const std::string& id : wanted) {
        const std::optional<CloudDocument> document = friends_cloud::FriendshipDocument(id);
        // An id without a document gets no entry, so the next call tries it again.
        if (document && !friendships.contains(id)) friendships[id].listener = document->Listen(*service, OnSnapshot);
    }
    // Raised once, however many records were dropped, and not at all when none was.
    if (service->myGameFriendshipsData.size() != held) Qor_GameFriendsManager::RaiseOnGameFriendshipDataRemoved();
}

void RemoveFirebaseListerners() {
    for (auto& [id, heard] : friendships) heard.listener.Stop();
    friendships.clear();
}

bool IsListening() {
    return !friendships.empty();
}

}  // namespace dm::MyGameFriendListener
