/*
 * Times how the player's friends load from a cloud that also holds the friends of 10,000 other
 * users. FillCloud writes the documents in batches, and the benchmark runs device frames until
 * that coroutine is done, since the load needs the data in place. Only then does it log in, make
 * the player the current user, install the friends feature and start its service's load. The two
 * halves meet in Player, the id of the stored record, and PlayersFriends, the count that ends the
 * wait.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_device.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/social/friends/friends_cloud.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

using Fields = Qor_GameFriendsManager::DataStructure;

constexpr int FriendsDocuments = 10'000, PlayersFriends = 100, FriendsEach = 20;
const std::string Player = "player";

std::string UserId(int i) {
    return "user" + std::to_string(i);
}
// The smaller number goes first, so both sides of a friendship get the same id: (9999, 0) and (0,
// 9999) both give fs0x9999.
std::string FriendshipId(int a, int b) {
    return "fs" + std::to_string(std::min(a, b)) + "x" + std::to_string(std::max(a, b));
}

/// Each user has friends among the next ones, with a short chat each; the player is a friend of the first hundred.
Task<> FillCloud() {
    co_await Qor_FirebaseInit::InitFirebase();
    UserGameFriendsData own;
    // One commit for each 500 users. The inner loop has no other bound, so FriendsDocuments has to
    // stay a multiple of 500.
    for (int first = 0; first < FriendsDocuments; first += 500) {
        CloudBatch batch;
        for (int i = first; i < first + 500; ++i) {
            UserGameFriendsData record;
            for (int k = 1; k <= FriendsEach; ++k) {
                // The remainder closes the ring: for user 9995, k = 5 gives user 0.
                const int other = (i + k) % FriendsDocuments;
                record.gameFriends.push_back({UserId(other), FriendshipId(i, other)});
                GameFriendshipData friendship;
                friendship.friendshipUniqueID = FriendshipId(i, other);
                friendship.friendIds = {UserId(i), UserId(other)};
                friendship.lastSeenMessageTime = {0, 0};
                for (int m = 0; m < 5; ++m) friendship.gameFriendChatDatas.push_back({UserId(i), 2, "hello there"});
                // Odd k alone get a document, ten for each user, so a batch carries 500 x 11 =
                // 5,500 writes with the users' own records.
                if (k % 2)
                    batch.Set(*friends_cloud::FriendshipDocument(friendship.friendshipUniqueID),
                        {{Fields::DocumentGameFriendShipData, ToJson(friendship)}});
            }
            record.gameFriendRequests.push_back(GameFriendRequest(UserId(i + 1), UserId(i)));
            batch.Set(*friends_cloud::FriendsDocument(UserId(i)), {{Fields::DocumentGameFriendsData, ToJson(record)}});
        }
        co_await batch.Commit();
    }
    CloudBatch players;
    for (int i = 0; i < PlayersFriends; ++i) {
        // In the ids from FriendshipId a digit follows "fs", so these cannot collide with them.
        const std::string id = "fsplayer" + std::to_string(i);
        own.gameFriends.push_back({UserId(i), id});
        GameFriendshipData friendship;
        friendship.friendshipUniqueID = id;
        friendship.friendIds = {UserId(i), Player};
        friendship.lastSeenMessageTime = {0, 0};
        for (int m = 0; m < 20; ++m) friendship.gameFriendChatDatas.push_back({UserId(i), 2, "are you there?"});
        players.Set(*friends_cloud::FriendshipDocument(id), {{Fields::DocumentGameFriendShipData, ToJson(friendship)}});
    }
    players.Set(*friends_cloud::FriendsDocument(Player), {{Fields::DocumentGameFriendsData, ToJson(own)}});
    co_await players.Commit();
}

/// The time is that of the longest frame, from the start of the service until it holds every friendship.
void LoadFriendsAmongTenThousand(benchmark::State& state) {
    BenchDevice device("dunmarrow-friends-bench");
    const Task<> filling = FillCloud();
    device.LongestFrameUntil([&] { return filling.IsDone(); });
    // Hands the heap that the fill has freed back to the system before the measured part begins.
    malloc_trim(0);

    Qor_GameUtilities::SetLogin();
    SPrefs::SetString("UserUniqueIDForDataSave", Player);
    Qor_CurrentUser::User()->ID = Player;
    InstallFriends(World::Get().Add(View("Lasting")));
    device.LongestFrameUntil([] { return bool(Qor_GameFriendsManager::Instance); });
    Qor_GameFriendsManager& service = *Qor_GameFriendsManager::Instance;
    for (auto _ : state) {
        service.InitializeGameFriendsManagerData();
        // The count is compared for equality, so the wait ends at exactly 100 friendships, the
        // number that FillCloud gave the player.
        state.SetIterationTime(device.LongestFrameUntil(
            [&] { return service.isInitialized && service.myGameFriendshipsData.size() == PlayersFriends; }));
    }
    state.counters["friendships"] = static_cast<double>(service.myGameFriendshipsData.size());
}
BENCHMARK(LoadFriendsAmongTenThousand)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm
