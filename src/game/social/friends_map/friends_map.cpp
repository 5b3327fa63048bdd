/*
 * Groups the player's friends by the area they have completed and shows each group as a stack of
 * profile pictures that fans out on a click. `CachedFriends` joins the friends list with the
 * loaded user records, and the collector sorts its rows into one list a truck, then raises
 * `grouped`. Enabled displayers answer that by redrawing the stack of their `truckIndex`. A
 * displayer can also be asked for the friends at one level, which it picks from the collector's
 * flat list.
 */
#include "game/social/friends_map/friends_map.hpp"

#include "engine/input/pointer.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friends_live.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {

// Two things make the rows stale: a change of the friends, and newly parsed user data.
CachedFriends::CachedFriends() {
    friends_live::FollowFriends(*this, [this] { Invalidate(); });
    Qor_GameDelegates::onLeaderboardUserDataParsed.Add(*this, &CachedFriends::Invalidate);
}

// Until the users are loaded, looking friends up by id would miss them, so the rows count as
// loading.
LiveState CachedFriends::Gate() {
    return Qor_AllUsers::isUsersLoaded ? LiveState::Ready : LiveState::Loading;
}

// A friend without a user record is logged and left out, so there may be fewer rows than friends.
void CachedFriends::Collect(UserList& rows) {
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    if (!friends) return;
    for (const GameFriend& entry : friends->userGameFriendsData.gameFriends) {
        if (UserRecord user = Qor_AllUsers::GetUserDetail(entry.userID))
            rows.push_back(std::move(user));
        else
            Qor_DebugFile::DebugNormalMsg(
                "<color=red> Playmates friend not in all user dict " + entry.userID + " </color>");
    }
}

void Qor_DisplayUserDataCollector::Awake() {
    if (!instance) instance = *this;
}

// The friends document is often heard after the users have loaded, so the lists follow both, and each friend's record.
void Qor_DisplayUserDataCollector::Start() {
    // Only a flag is set here; `LateUpdate` does the work, so several changes within a frame cost
    // one fetch.
    friends_.changed.Add(*this, [this] { changed_ = true; });
    FetchData();
}

void Qor_DisplayUserDataCollector::LateUpdate() {
    if (changed_) FetchData();
}

void Qor_DisplayUserDataCollector::FetchData() {
    // Read afresh, whatever told the lists to look again, so that the next change of the friends tells them again.
    friends_.Invalidate();
    const bool loading = friends_.State() == LiveState::Loading;
    // Cleared after the two calls above, so a change that they raise themselves does not bring
    // another fetch.
    changed_ = false;
    if (loading) return;
    const std::vector<UserList> before = std::move(truckWiseUsers);
    // The number of trucks is taken from the old lists and kept; only their contents are built
    // anew.
    truckWiseUsers.assign(before.size(), {});
    GetMyFriends();
    const std::string me = Qor_CurrentUser::User()->ID;
    for (const UserRecord& user : myFriendsData) {
        if (user->ID != me) AddUserInList(user->areaCompleted, user);
    }
    // A change of a friend that moves nobody leaves the stacks as they are, even one that is fanned out.
    if (std::exchange(isUserLoaded, true) && truckWiseUsers == before) return;
    // `isUserLoaded` is already true here, and has to be: the displayers refresh from this event
    // and show nothing while it is false.
    grouped();
}

void Qor_DisplayUserDataCollector::GetMyFriends() {
    myFriendsData = friends_.Rows();
}

// `truckID` counts from 1 here but from 0 in `GetTruckUserByIndex`: a friend with 3 completed
// areas goes into list 2. A friend with 0, or with more areas than there are trucks, is put in no
// list.
void Qor_DisplayUserDataCollector::AddUserInList(int truckID, UserRecord user) {
    if (truckID <= 0 || truckID > static_cast<int>(truckWiseUsers.size())) return;
    UserList& truck = truckWiseUsers[truckID - 1];
    if (std::ranges::find(truck, user) == truck.end()) truck.push_back(std::move(user));
}

const UserList* Qor_DisplayUserDataCollector::GetTruckUserByIndex(int truckID) const {
    if (truckID < 0 || truckID >= static_cast<int>(truckWiseUsers.size()) || truckWiseUsers[truckID].empty())
        return nullptr;
    return &truckWiseUsers[truckID];
}

void Qor_UserDisplayer::OnEnable() {
    closeButton->GetNode().SetActive(false);
    Qor_DisplayUserDataCollector::grouped.Add(*this, &Qor_UserDisplayer::Refresh);
    // Catches up with any grouping raised while this displayer was disabled and not subscribed.
    Refresh();
}

void Qor_UserDisplayer::OnDisable() {
    Qor_DisplayUserDataCollector::grouped.RemoveAll(*this);
    unfolding_.Kill();
    // A killed closing tween may not reach its last step, which puts the holder back, so it is
    // done here.
    Lift(false);
}

// While open, the holder hangs directly under the canvas found among the parents; closed, or
// without a canvas, it belongs to this node.
void Qor_UserDisplayer::Lift(bool open) {
    Node* above = nullptr;
    if (open) {
        const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
        above = canvas ? &canvas->GetNode() : nullptr;
    }
    Node* place = above ? above : &GetNode();
    if (ProfileHolder->Parent() != place) ProfileHolder->SetParent(place);
}

void Qor_UserDisplayer::Refresh() {
    if (truckIndex >= 0) ShowFriendsOnTrucks(truckIndex);
}

void Qor_UserDisplayer::ShowFriendsOnTrucks(int index) {
    const Ref<Qor_DisplayUserDataCollector> collector = Qor_DisplayUserDataCollector::instance;
    if (!collector || !collector->isUserLoaded) return;
    ResetBlocks();
    const UserList* users = collector->GetTruckUserByIndex(index);
    ProfileHolder->SetActive(users);
    // The list is copied, so the displayer's users stay valid when the collector groups again.
    if (users) SetUserDetails(*users);
}

void Qor_UserDisplayer::ShowFriendsOnLevels(int levelIndex) {
    const Ref<Qor_DisplayUserDataCollector> collector = Qor_DisplayUserDataCollector::instance;
    if (!collector || !collector->isUserLoaded) return;
    ResetBlocks();
    UserList users;
    for (const UserRecord& user : collector->myFriendsData) {
        if (user->reachLevel == levelIndex) users.push_back(user);
    }
    ProfileHolder->SetActive(!users.empty());
    if (!users.empty()) SetUserDetails(std::move(users));
}

// Brings the stack back to closed before it is filled; a tween left running would go on scaling
// blocks that by then show other users.
void Qor_UserDisplayer::ResetBlocks() {
    if (expand_) expand_.Stop();
    unfolding_.Kill();
    Lift(false);
    closeButton->GetNode().SetActive(false);
    SetBlocksTouchable(false, true);
    for (const Ref<Qor_ProfilePictureController>& block : usersObjects) block->GetNode().SetActive(false);
}

// With `all` false, hidden blocks after the first are passed over; the first is set in either
// case.
void Qor_UserDisplayer::SetBlocksTouchable(bool touchable, bool all) {
    for (size_t i = 0; i < usersObjects.size(); ++i) {
        Node& block = usersObjects[i]->GetNode();
        if (!all && i > 0 && !block.IsActiveSelf()) continue;
        usersObjects[i]->button->SetInteractable(touchable);
        block.Get<HitArea>()->raycastTarget = touchable;
    }
}

// Closed, only the first block is visible: with 3 users, blocks 0 to 2 are active, but 1 and 2
// have scale 0 until `Unfold` grows them. Users beyond the number of blocks get no picture and
// appear only in the count.
void Qor_UserDisplayer::SetUserDetails(UserList users) {
    closeButton->GetNode().SetActive(false);
    userDetailList = std::move(users);
    const int count = static_cast<int>(userDetailList.size());
    for (int i = 0; i < static_cast<int>(usersObjects.size()); ++i) {
        Node& block = usersObjects[i]->GetNode();
        block.SetActive(i < count);
        if (i >= count) continue;
        usersObjects[i]->SetData(userDetailList[i]);
        block.SetScale(i > 0 ? 0.f : 1.f);
    }
    // A single friend's block takes the click itself; with more, the expand button takes it and
    // the blocks wait until the stack is open.
    SetBlocksTouchable(count == 1, true);
    expandButton->SetInteractable(count > 1);
    expandButton->GetNode().Get<HitArea>()->raycastTarget = count > 1;
    countText->GetNode().Parent()->SetActive(count > 1);
    countText->SetNumber(count);
    background->SetSizeDelta(Vec2(background->SizeDelta().y));
}

void Qor_UserDisplayer::OnButtonClick() {
    if (usersObjects.empty() || !usersObjects[0]->GetNode().IsActiveInHierarchy()) return;
    if (usersObjects.size() < 2) return ShowUserAboutPopup(0);
    // Sets the extra blocks to scale 0, so that the unfolding starts from nothing even if a
    // closing was still under way.
    HideExtraBlocks();
    Lift(true);
    expandButton->SetInteractable(false);
    closeButton->GetNode().SetActive(true);
    RestartRoutine(expand_, Unfold(1));
}

void Qor_UserDisplayer::HideExtraBlocks() {
    if (expand_) expand_.Stop();
    unfolding_.Kill();
    SetBlocksTouchable(false, true);
    for (size_t i = 1; i < usersObjects.size(); ++i) {
        if (usersObjects[i]->GetNode().IsActiveSelf()) usersObjects[i]->GetNode().SetScale(0);
    }
}

void Qor_UserDisplayer::ShowUserAboutPopup(int index) {
    if (index < 0 || index >= static_cast<int>(userDetailList.size())) return;
    // The first block is given the chosen user, because it is that block's own click handler that
    // runs next.
    usersObjects[0]->SetData(userDetailList[index]);
    usersObjects[0]->OnButtonClick();
}

void Qor_UserDisplayer::ClickedOnOutSideExpand() {
    closeButton->GetNode().SetActive(false);
    RestartRoutine(expand_, Unfold(0));
    expandButton->SetInteractable(true);
}

// Opens the stack for a scale above 0 and closes it for 0. The first block is counted in `shown`
// but never scaled, so with 4 visible blocks the other three start at 0, 0.1 and 0.2 seconds and
// the last ends at 0.4. The background's resize lasts 0.2 + 0.1 * 2 = 0.4 seconds to match, and
// its open width is three steps plus its height.
Routine Qor_UserDisplayer::Unfold(float scale) {
    constexpr float Grow = 0.2f, Stagger = 0.1f;
    const bool opening = scale > 0;
    SetBlocksTouchable(opening, false);
    unfolding_.Kill();
    Tween sequence = Sequence(*this);
    int shown = 1;
    for (size_t i = 1; i < usersObjects.size(); ++i) {
        if (!usersObjects[i]->GetNode().IsActiveSelf()) continue;
        sequence = sequence.Insert(Stagger * (shown - 1), tween::Scale(&usersObjects[i]->GetNode(), scale, Grow));
        ++shown;
    }
    const float width = BlockStep * static_cast<float>(opening ? shown - 1 : 0) + background->SizeDelta().y;
    sequence =
        sequence.Join(tween::Resize(background, {width, background->SizeDelta().y}, Grow + Stagger * (shown - 2)));
    // The holder returns to its own node only after the closing tween, so the blocks shrink while
    // still under the canvas.
    if (!opening) sequence = sequence.Then(Guard(*this, [this] { Lift(false); }));
    // Kept so that a reset, a new click or disabling can kill the tween, which outlives this
    // routine.
    unfolding_ = sequence;
    co_await NextFrame();
}

}  // namespace dm
