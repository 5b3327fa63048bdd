/*
 * Tests how friends appear on the map of areas, from the data events down to taps on their
 * pictures. The fixture fills the cache of users and the list of friends directly, then raises the
 * events that the map listens to; frames must run before the displayers show the result.
 * Displayers stand on the first and third areas only, so the second in the list belongs to area
 * three.
 */
#include "game/social/friends_map/friends_map.hpp"
#include "engine/ui/button.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/friends/install.hpp"
#include "game/social/friends_map/friends_map_layout.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

constexpr Vec2 FirstArea{300, 0}, ThirdArea{-300, 0};

/// Three areas on the map, with a displayer on the first and on the third.
class FriendsOnTheMap : public UiTest {
protected:
    FriendsOnTheMap() {
        InstallFriends(Spawn(View("Lasting")));
        RunFrames();
        Qor_AllUsers::isUsersLoaded = true;
        Show(View("Map").Children(FriendsByArea(3), FriendsOnArea(0).At(FirstArea), FriendsOnArea(2).At(ThirdArea)));
    }

    // A friend needs both entries: the list gives the id and the cache the area. No event is
    // raised here, so the caller must raise one after adding.
    static void AddFriend(const std::string& id, int areaCompleted) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->areaCompleted = areaCompleted;
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        Qor_GameFriendsManager::Instance->userGameFriendsData.gameFriends.push_back({id, "friendship" + id});
    }
    static std::vector<Ref<Qor_UserDisplayer>> Displayers() {
        return World::Get().Root().GetAllInChildren<Qor_UserDisplayer>();
    }
    static std::vector<std::string> Shown(const Qor_UserDisplayer& displayer) {
        std::vector<std::string> ids;
        // A hidden holder counts as showing nobody, whatever its list still contains.
        if (!displayer.ProfileHolder->IsActiveInHierarchy()) return ids;
        for (const UserRecord& user : displayer.userDetailList) ids.push_back(user->ID);
        return ids;
    }
};

TEST_F(FriendsOnTheMap, EachFriendStandsOnTheLastAreaCompletedAndTheListsFollowTheFriends) {
    // Completed areas count from 1 and displayers from 0, so a, with 1, stands on area index 0,
    // and b and e, with 3, on index 2. Having completed none, c stands nowhere, and neither does
    // d, whose 9 is past the map's three areas.
    for (const auto& [id, area] : {std::pair{"a", 1}, {"b", 3}, {"c", 0}, {"d", 9}, {"e", 3}}) AddFriend(id, area);
    // The friend with no record in the cache is left out.
    Qor_GameFriendsManager::Instance->userGameFriendsData.gameFriends.push_back({"gone", "x"});
    Qor_GameFriendsManager::RaiseOnGameFriendsDataChanged();
    RunFrames();
    const auto displayers = Displayers();
    EXPECT_THAT(Shown(*displayers[0]), testing::ElementsAre("a"));
    EXPECT_THAT(Shown(*displayers[1]), testing::ElementsAre("b", "e"));
    EXPECT_EQ(Qor_DisplayUserDataCollector::instance->GetTruckUserByIndex(1), nullptr);

    Qor_GameFriendsManager::Instance->userGameFriendsData.gameFriends.clear();
    Qor_GameFriendsManager::RaiseOnGameFriendsDataChanged();
    RunFrames();
    EXPECT_TRUE(Shown(*displayers[0]).empty());
}

TEST_F(FriendsOnTheMap, OneFriendOpensAtATapAndSeveralFanOutAndFoldAgain) {
    for (const auto& [id, area] : {std::pair{"a", 1}, {"b", 3}, {"c", 3}}) AddFriend(id, area);
    Qor_GameFriendsManager::RaiseOnGameFriendsDataChanged();
    RunFrames();
    // The references are to the components in the world, not to the temporary vectors, so they
    // outlive this statement.
    const Qor_UserDisplayer &single = *Displayers()[0], &several = *Displayers()[1];
    // A lone friend's picture takes the tap itself. In a folded stack the expand button takes it,
    // and the pictures stay inert until the stack is open.
    EXPECT_FALSE(single.expandButton->IsInteractable());
    EXPECT_TRUE(single.usersObjects[0]->button->IsInteractable());
    EXPECT_FALSE(several.usersObjects[0]->button->IsInteractable());

    Tap(ThirdArea);
    RunSeconds(0.5f);
    EXPECT_TRUE(several.closeButton->GetNode().IsActiveSelf());
    EXPECT_EQ(several.usersObjects[1]->GetNode().Scale(), Vec2(1));
    EXPECT_TRUE(several.usersObjects[1]->button->IsInteractable());
    EXPECT_FALSE(several.usersObjects[2]->GetNode().IsActiveSelf());

    // A tap away from the stack folds it; the pause lets the pictures shrink back to nothing.
    Tap({0, -600});
    RunSeconds(0.5f);
    EXPECT_FALSE(several.closeButton->GetNode().IsActiveSelf());
    EXPECT_EQ(several.usersObjects[1]->GetNode().Scale(), Vec2(0));
    EXPECT_FALSE(several.usersObjects[1]->button->IsInteractable());
    EXPECT_TRUE(several.expandButton->IsInteractable());
}

TEST_F(FriendsOnTheMap, AFriendsNewRecordMovesHimAndAnotherPlayersLeavesAFannedOutStackOpen) {
    for (const auto& [id, area] : {std::pair{"a", 1}, {"b", 3}, {"c", 3}}) AddFriend(id, area);
    Qor_GameFriendsManager::RaiseOnGameFriendsDataChanged();
    RunFrames();
    const Qor_UserDisplayer& several = *Displayers()[1];
    Tap(ThirdArea);
    RunSeconds(0.5f);
    ASSERT_TRUE(several.closeButton->GetNode().IsActiveSelf());

    auto stranger = std::make_shared<Qor_LBUserDetail>();
    stranger->ID = "z";
    stranger->areaCompleted = 3;
    Qor_AllUsers::AddOrUpdateUserToAllUser(stranger);
    // Updating the cache and announcing the change are separate calls. The stranger has completed
    // area 3 too but is no friend, so the open stack must not be rebuilt.
    Qor_LeaderBoardUserDelegates::onAddUser(stranger);
    RunFrames();
    EXPECT_TRUE(several.closeButton->GetNode().IsActiveSelf());
    EXPECT_THAT(Shown(several), testing::ElementsAre("b", "c"));

    // The change is made on a copy, so the cached record keeps its old area until the cache itself
    // is updated. Though he arrives last, a is listed first: the stack is not in order of arrival.
    auto moved = std::make_shared<Qor_LBUserDetail>(*Qor_AllUsers::GetUserDetail("a"));
    moved->areaCompleted = 3;
    Qor_AllUsers::AddOrUpdateUserToAllUser(moved);
    Qor_LeaderBoardUserDelegates::onUpdateUser(Qor_AllUsers::GetUserDetail("a"));
    RunFrames();
    EXPECT_TRUE(Shown(*Displayers()[0]).empty());
    EXPECT_THAT(Shown(several), testing::ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace dm
