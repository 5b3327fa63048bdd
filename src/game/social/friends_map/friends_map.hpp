#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/teams/data/live/live_query.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Text;
class Qor_ProfilePictureController;

/// The player's friends whom the user cache holds, as the friends document lists them, live: loading until the users
/// are.
class CachedFriends : public live::Query<UserRecord> {
public:
    CachedFriends();

protected:
    LiveState Gate() override;
    void Collect(UserList& rows) override;
    std::string KeyOf(const UserRecord& user) const override { return user->ID; }
};

/// Sorts the player's friends by the last area that each has completed: one list for each area of the map. It sorts
/// them again in the frame after a friend, or a friend's record, changes.
class Qor_DisplayUserDataCollector : public Component {
public:
    static inline Ref<Qor_DisplayUserDataCollector> instance;
    /// The lists have been made afresh.
    static inline Event<> grouped;

    explicit Qor_DisplayUserDataCollector(int areaCount) : truckWiseUsers(areaCount) {}

    /// The friends that the user cache holds.
    UserList myFriendsData;
    bool isUserLoaded = false;
    /// Entry i: the friends who have completed area i + 1.
    std::vector<UserList> truckWiseUsers;

    /// Once users are loaded; again whenever the friends change.
    void FetchData();
    void GetMyFriends();
    void AddUserInList(int truckID, UserRecord user);
    /// None for an area without friends.
    const UserList* GetTruckUserByIndex(int truckID) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    CachedFriends friends_;
    bool changed_ = false;
};

/// A small stack of friends' avatars on a map element, which fans out when tapped.
class Qor_UserDisplayer : public Component {
public:
    static constexpr float BlockStep = 84;

    Ref<Button> expandButton, closeButton;
    /// Block 0 is the one that shows while collapsed.
    std::vector<Ref<Qor_ProfilePictureController>> usersObjects;
    UserList userDetailList;
    Ref<Node> ProfileHolder, background;
    Ref<Text> countText;
    /// The area that it stands on, from 0; none when it stands on a level.
    int truckIndex = -1;

    void ShowFriendsOnTrucks(int truckIndex);
    void ShowFriendsOnLevels(int levelIndex);
    void SetUserDetails(UserList users);
    void ResetBlocks();
    void OnButtonClick();
    void ShowUserAboutPopup(int index);
    void ClickedOnOutSideExpand();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    /// While open, the stack lies over the whole screen, outside any list that would clip it.
    void Lift(bool open);
    void HideExtraBlocks();
    void SetBlocksTouchable(bool touchable, bool all);
    /// Each block after the first to `scale`, one after another, the background with them.
    Routine Unfold(float scale);

    RoutineHandle expand_;
    Tween unfolding_;
};

}  // namespace dm
