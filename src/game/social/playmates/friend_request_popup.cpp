/*
 * Runs two popups: one finds players to befriend, the other invites friends to the player's team.
 * In both, a nested `Lines` query feeds the list: changes invalidate the query, and its `Collect`
 * then either builds a fresh listing or hands out what a search left in `shown_`. The first popup
 * marks its listing stale with `relist_` and numbers its searches with `search_`, so that a cloud
 * answer arriving too late is dropped. The second has only `searching_` and looks among the
 * friends it has listed so far, without asking the cloud.
 */
#include "game/social/playmates/friend_request_popup.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friends_live.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_lookups.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

/// The player's friends service; the lists are gated on it.
Qor_GameFriendsManager& Friends() {
    return *Qor_GameFriendsManager::Instance;
}

/// Refuses a search text with characters outside the plane, which it takes out of the field, or a blank one.
bool IsSearchable(const Ref<TextField>& field, const std::string& findname) {
    // The field's text is what gets checked, and `findname` only where there is no field. Both
    // callers write a non-blank search into the field beforehand, so the check finds it there.
    std::string text = field ? field->GetText() : findname;
    if (!IsBlank(findname) && RemoveSurrogates(text)) {
        Toast("Invalid Characters!");
        if (field) field->SetText(text);
        return false;
    }
    if (IsBlank(text)) {
        // An empty text asks for input, while one of blanks alone, such as three spaces, is
        // reported as invalid characters.
        Toast(text.empty() ? "Please Enter Message!" : "Invalid Characters!");
        return false;
    }
    return true;
}

/// A name or id that is a number is never matched in the cache: numbers are looked up in the cloud, by id.
bool MatchesInCache(const std::string& fullName, const std::string& findname) {
    return !ParseLong(fullName) && IsSubStringExist(fullName, findname);
}

}  // namespace

void Qor_FriendsRequestPopupController::Awake() {
    instance = this;
}

void Qor_FriendsRequestPopupController::OnDestroy() {
    // Only the registered popup clears `instance`: if a newer one has awoken meanwhile, its
    // registration survives the end of the older.
    if (instance.Get() == this) instance = nullptr;
}

void Qor_FriendsRequestPopupController::Start() {
    if (inputField) {
        // Taking off this popup's own handler first keeps it to a single one, so that one submit
        // starts one search.
        inputField->onSubmit.RemoveAll(*this);
        inputField->onSubmit.Add(*this, [this](const std::string& text) { FindClick(text); });
    }
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (service && !service->isInitializing && !service->isInitialized) service->InitializeGameFriendsManagerData();
}

void Qor_FriendsRequestPopupController::OnEnable() {
    // While the popup is enabled, each update of the leaderboard users is another chance to start
    // the friends service, should it have been absent at `Start`. The two flags keep a service
    // that is starting or ready from being started again.
    Qor_GameDelegates::onUpdateLeaderBoardUsers.Add(*this, [] {
        const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
        if (service && !service->isInitializing && !service->isInitialized) service->InitializeGameFriendsManagerData();
    });
}

void Qor_FriendsRequestPopupController::OnDisable() {
    Qor_GameDelegates::onUpdateLeaderBoardUsers.RemoveAll(*this);
}

void Qor_FriendsRequestPopupController::OpenPopup() {
    if (detector) detector->GetNode().SetActive(true);
    UpdateUsers();
    // Asks for what the gate still waits for; once users and teams are there, the callback given
    // in `Lines::Wake` marks the listing stale again, so a popup opened early fills itself.
    lines.Wake();
}

void Qor_FriendsRequestPopupController::ClosePopup() {
    if (detector) detector->GetNode().SetActive(false);
    // Outdates a search that still waits for the cloud, so that its answer does not fill a popup
    // closed meanwhile.
    ++search_;
    RequestAllusersIds.clear();
    if (inputField) inputField->SetText({});
}

// Nothing is listed here: `relist_` makes the next `Collect` call `List`, so several changes
// before that cost one listing. Results of a search on show give way to the listing, and a search
// still waiting is outdated.
void Qor_FriendsRequestPopupController::UpdateUsers() {
    ++search_;
    relist_ = true;
    lines.Invalidate();
}

// Keeps the first request of each sender, leaves out the player and senders the cache lacks, then
// reverses the order. Requests from A, B, A and C are gathered as A, B, C and returned as C, B, A.
std::vector<std::string> Qor_FriendsRequestPopupController::GetCurrentExistedAskToAddUsers() const {
    std::vector<std::string> senders;
    const std::string me = Qor_CurrentUser::User()->ID;
    for (const GameFriendRequest& request : Friends().userGameFriendsData.gameFriendRequests) {
        const std::string& sender = request.sentFromUser;
        if (sender != me && Qor_AllUsers::GetUserDetail(sender) && std::ranges::find(senders, sender) == senders.end())
            senders.push_back(sender);
    }
    std::ranges::reverse(senders);
    return senders;
}

void Qor_FriendsRequestPopupController::List() {
    relist_ = false;
    RequestAllusersIds.clear();
    shown_.clear();
    const std::vector<std::string> senders = GetCurrentExistedAskToAddUsers();
    for (const std::string& id : senders) RequestAllusersIds.push_back({id, FriendRequestType::AskToAdd});
    // Received requests are not cut at `RowCount`; players near the player's level only fill what
    // is left. With 7 senders 13 more are wanted, with 20 or more none.
    if (senders.size() < RowCount) {
        const int wanted = RowCount - static_cast<int>(senders.size());
        for (const std::string& id :
            Qor_HelperFunctions::GetNearerUsers(Qor_CurrentUser::User()->reachLevel, wanted, senders))
            RequestAllusersIds.push_back({id, FriendRequestType::Add});
    }
    ResetUsers();
}

// Rebuilds `shown_` from the last listing without drawing new suggestions, so the same players
// come back after a search. Entries stay in `RequestAllusersIds` even when their line is left out.
void Qor_FriendsRequestPopupController::ResetUsers() {
    ++search_;
    shown_.clear();
    for (RequestUser& entry : RequestAllusersIds) {
        const bool befriended = Friends().IsUserFriend(entry.ID);
        // The service's state overrides the stored type, and this must come before `answered` is
        // worked out. A player whose request is merely sent keeps a line, marked as such; a friend
        // gets none.
        if (befriended || Friends().IsAlreadyRequestSent(entry.ID)) entry.requestType = FriendRequestType::RequestSent;
        const bool answered =
            entry.requestType == FriendRequestType::Accept || entry.requestType == FriendRequestType::Reject;
        const UserRecord user = Qor_AllUsers::GetUserDetail(entry.ID);
        if (!answered && !befriended && user) shown_.push_back({user, entry.requestType});
    }
    lines.Invalidate();
}

// The type goes into both lists: `shown_` feeds the next `Collect`, while `RequestAllusersIds` is
// what `ResetUsers` rebuilds from, so an answer kept in `shown_` alone would be forgotten after a
// search. A player found by search may have no entry in the listing, and then only the line
// changes.
void Qor_FriendsRequestPopupController::SetRequestType(const std::string& userId, FriendRequestType type) {
    const auto entry = std::ranges::find(RequestAllusersIds, userId, &RequestUser::ID);
    if (entry != RequestAllusersIds.end()) entry->requestType = type;
    for (Line& line : shown_) {
        if (line.user->ID == userId) line.requestType = type;
    }
    lines.Invalidate();
}

// A request already sent is tested first, so where requests went both ways the line shows the sent
// one.
FriendRequestType Qor_FriendsRequestPopupController::GetFriendRequestType(const std::string& id) const {
    if (Friends().IsAlreadyRequestSent(id)) return FriendRequestType::RequestSent;
    if (Friends().IsUserRequested(id)) return FriendRequestType::AskToAdd;
    return FriendRequestType::Add;
}

void Qor_FriendsRequestPopupController::OnButtonClick_Search() {
    FindClick(inputField ? inputField->GetText() : std::string());
}

void Qor_FriendsRequestPopupController::FindClick(std::string findname) {
    // The field shows what is searched for, however the search came.
    if (inputField && !IsBlank(findname)) inputField->SetText(findname);
    if (!IsSearchable(inputField, findname)) return ResetUsers();
    // Each search takes the next number and keeps it as `search`. If search 4 waits for the cloud
    // when search 5 starts, 4 no longer equals `search_` and ends without showing anything.
    StartRoutine(Search(std::move(findname), ++search_));
}

// Gathers up to `RowCount` matches from the cache, then adds the cloud's. `findname` is taken by
// value because the routine outlives the call that started it and still needs the text after a
// wait.
Routine Qor_FriendsRequestPopupController::Search(std::string findname, int search) {
    std::vector<Line> found;
    const std::string me = SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
    const auto listed = [&found](const std::string& id) {
        return std::ranges::any_of(found, [&](const Line& line) { return line.user->ID == id; });
    };
    for (const auto& [id, user] : Qor_AllUsers::Users) {
        if (found.size() >= RowCount) break;
        if (!user || id == me || Friends().IsUserFriend(id)) continue;
        if (MatchesInCache(id, findname) || MatchesInCache(user->DisplayName, findname))
            found.push_back({user, GetFriendRequestType(id)});
    }
    // Partial matches do not spare the cloud query; only a line whose id equals the search text
    // does. A search by name therefore goes on to the cloud even when the cache gave several
    // players, since the one meant may not be cached.
    if (found.empty() || !listed(findname)) {
        UserList remote;
        if (ParseLong(findname)) {
            if (const UserRecord user = co_await Qor_UserManager::GetUserFromServerByID(findname))
                remote.push_back(user);
        } else {
            remote = co_await Qor_UserManager::GetUsersFromServerByName(findname);
        }
        // During the wait the popup may have closed, listed afresh or begun another search; each
        // of these raises `search_`, and showing this result would overwrite the newer content.
        if (search != search_) co_return;
        // The player, friends and those already shown are left out: a friend would be offered a request.
        for (const UserRecord& user : remote) {
            // Cache and cloud share the limit: after 15 cached matches, 5 places are left for the
            // cloud's.
            if (found.size() >= RowCount) break;
            if (user && user->ID != me && !Friends().IsUserFriend(user->ID) && !listed(user->ID))
                found.push_back({user, GetFriendRequestType(user->ID)});
        }
    }
    // An empty result is still shown, so the former lines do not stay under the message.
    if (found.empty()) Toast("Try Entering User ID Or Exact User Name");
    ShowFound(std::move(found));
}

void Qor_FriendsRequestPopupController::ShowFound(std::vector<Line> found) {
    // A relisting still pending, as just after `OpenPopup`, would make the next `Collect` replace
    // these results with the listing.
    relist_ = false;
    shown_ = std::move(found);
    lines.Invalidate();
    if (scrollView) scrollView->ScrollTo(0);
}

// Runs while the popup is still being constructed: `shown_`, `relist_` and `search_` are declared
// after `lines` and do not exist yet. The constructor may therefore only register handlers that
// use them later, and must not read or change them itself.
Qor_FriendsRequestPopupController::Lines::Lines(Qor_FriendsRequestPopupController& popup) : popup_(popup) {
    const auto relist = [this] { popup_.UpdateUsers(); };
    Qor_GameFriendsManager::onGameFriendsDataChanged.Add(*this, relist);
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(*this, relist);
    live::FollowAccount(*this, relist);
    // A listed player's new record is shown in his line, which stays where it is.
    Qor_LeaderBoardUserDelegates::onUpdateUser.Add(*this, [this](const UserRecord& user) {
        if (user && std::ranges::any_of(popup_.shown_, [&](const Line& line) { return line.user->ID == user->ID; }))
            Invalidate();
    });
}

void Qor_FriendsRequestPopupController::Lines::Wake() {
    friends_live::Wake(*this, [this] { popup_.UpdateUsers(); });
}

LiveState Qor_FriendsRequestPopupController::Lines::Gate() {
    return friends_live::Gate();
}

void Qor_FriendsRequestPopupController::Lines::Collect(std::vector<Line>& out) {
    // Must come before the loop, since `List` replaces `shown_`.
    if (popup_.relist_) popup_.List();
    for (Line& line : popup_.shown_) {
        // Takes the cache's present record, which is how a player's update reaches his line. A
        // player found in the cloud and absent from the cache keeps the record the search brought.
        if (const UserRecord cached = Qor_AllUsers::GetUserDetail(line.user->ID)) line.user = cached;
        // Answered requests are held back here but stay in `shown_`, so a line vanishes as soon as
        // `SetRequestType` has set its answer and the query collects again.
        if (line.requestType != FriendRequestType::Accept && line.requestType != FriendRequestType::Reject)
            out.push_back(line);
    }
}

void Qor_FriendsInviteToTeamPopUpController::Awake() {
    Instance = this;
}

void Qor_FriendsInviteToTeamPopUpController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void Qor_FriendsInviteToTeamPopUpController::Start() {
    if (!inputField) return;
    inputField->onSubmit.RemoveAll(*this);
    inputField->onSubmit.Add(*this, [this](const std::string& text) { Search(text); });
}

void Qor_FriendsInviteToTeamPopUpController::OpenPopup() {
    if (detector) detector->GetNode().SetActive(true);
    // Cleared before the query is invalidated, so that opening starts from the full list of
    // friends and not from the last search.
    searching_ = false;
    lines.Invalidate();
    lines.Wake();
}

bool Qor_FriendsInviteToTeamPopUpController::IsOpen() const {
    return detector && detector->GetNode().IsActiveInHierarchy();
}

void Qor_FriendsInviteToTeamPopUpController::ClosePopup() {
    if (detector) detector->GetNode().SetActive(false);
    RequestAllusersIds.clear();
    searching_ = false;
    if (inputField) inputField->SetText({});
}

// A friend is listed once, and only if the cache knows him and he is not in the player's team
// already.
std::vector<std::string> Qor_FriendsInviteToTeamPopUpController::GetCurrentExistedAddedUsers() const {
    std::vector<std::string> ids;
    const std::string& team = Qor_CurrentUser::User()->TeamID;
    for (const GameFriend& entry : Friends().userGameFriendsData.gameFriends) {
        const UserRecord user = Qor_AllUsers::GetUserDetail(entry.userID);
        if (user && !Qor_AllUsers::IsInTeam(*user, team) && std::ranges::find(ids, entry.userID) == ids.end())
            ids.push_back(entry.userID);
    }
    return ids;
}

void Qor_FriendsInviteToTeamPopUpController::SetUsers() {
    RequestAllusersIds.clear();
    shown_.clear();
    for (const std::string& id : GetCurrentExistedAddedUsers()) {
        // Not null here: the ids come from `GetCurrentExistedAddedUsers`, which has just looked
        // each of them up in the same cache.
        const UserRecord user = Qor_AllUsers::GetUserDetail(id);
        RequestAllusersIds.push_back({id, FriendRequestType::InviteFriend});
        shown_.push_back(user);
        // The search pool only grows, one record per id, however often the list is rebuilt.
        if (std::ranges::none_of(UserListTmp, [&](const UserRecord& kept) { return kept->ID == id; }))
            UserListTmp.push_back(user);
    }
}

void Qor_FriendsInviteToTeamPopUpController::FindClick() {
    Search(inputField ? inputField->GetText() : std::string());
}

// Searches `UserListTmp` by parts of the id or name. That pool is filled by `SetUsers` alone, so a
// search finds only friends that have been listed before it.
void Qor_FriendsInviteToTeamPopUpController::Search(std::string text) {
    if (inputField && !IsBlank(text)) inputField->SetText(text);
    if (!IsSearchable(inputField, text)) return ResetUsers();
    // Keeps `Collect` from calling `SetUsers`, which would replace the matches with all the
    // friends.
    searching_ = true;
    shown_.clear();
    for (const UserRecord& user : UserListTmp) {
        if (IsSubStringExist(user->ID, text) || IsSubStringExist(user->DisplayName, text)) shown_.push_back(user);
    }
    Qor_DebugFile::DebugNormalMsg(Format("FindUser: {0},{1} , {2}", text, shown_.size(), RequestAllusersIds.size()));
    lines.Invalidate();
}

void Qor_FriendsInviteToTeamPopUpController::Clear() {
    if (inputField) inputField->SetText({});
    ResetUsers();
}

void Qor_FriendsInviteToTeamPopUpController::ResetUsers() {
    searching_ = false;
    // The lines need no rebuilding here: with `searching_` off, the next `Collect` calls
    // `SetUsers`.
    lines.Invalidate();
}

Qor_FriendsInviteToTeamPopUpController::Lines::Lines(Qor_FriendsInviteToTeamPopUpController& popup) : popup_(popup) {
    friends_live::Follow(*this);
}

void Qor_FriendsInviteToTeamPopUpController::Lines::Wake() {
    // Invalidating is enough, because outside a search each `Collect` lists the friends afresh.
    friends_live::Wake(*this, [this] { Invalidate(); });
}

LiveState Qor_FriendsInviteToTeamPopUpController::Lines::Gate() {
    return friends_live::Gate();
}

void Qor_FriendsInviteToTeamPopUpController::Lines::Collect(UserList& out) {
    if (!popup_.searching_) popup_.SetUsers();
    out = popup_.shown_;
}

}  // namespace dm
