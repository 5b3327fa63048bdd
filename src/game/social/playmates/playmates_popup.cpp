/*
 * Gathers the lines which the playmates popup shows and keeps the badge of waiting friend requests
 * up to date. Opening the popup clears the mark that suggestions were drawn, then invalidates and
 * wakes both line sources; their Collect calls back into the popup, which turns friends, requests
 * and drawn ids into headings and rows. The two sources share one set of suggested ids, so both
 * pages offer the same players until the popup is opened again or a reroll replaces the set. The
 * badge works apart from the popup, following the friends manager's change event while it is
 * enabled.
 */
#include "game/social/playmates/playmates_popup.hpp"

#include "base/format.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/friends_live.hpp"
#include "game/social/playmates/friends_tabs.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_lookups.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

using Kind = PlaymatesLine::Kind;

std::string Count(int shown, int total) {
    return Format("{0}/{1}", shown, total);
}

}  // namespace

// The first popup to wake keeps the place; a later one leaves Instance alone.
void Qor_GamePlayMatesPopupController::Awake() {
    if (!Instance) Instance = this;
}

// Clears Instance only if it is this popup, so destroying a second one does not cut off the first.
void Qor_GamePlayMatesPopupController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void Qor_GamePlayMatesPopupController::OnShowPopUp() {
    // Cleared before the sources are invalidated, so that the next collecting draws new
    // suggestions.
    isFriendsSuggested = false;
    if (popUpTarget) popUpTarget->GetNode().SetActive(true);
    for (Lines* shown : {&lines, &suggestionLines}) {
        shown->Invalidate();
        shown->Wake();
    }
}

void Qor_GamePlayMatesPopupController::DrawSuggestionsAgain() {
    const int level = Qor_CurrentUser::User()->reachLevel, most = std::max(0, maxSuggestedPlayersCount);
    // Hands over the players suggested now, so that the reroll can bring others. If that finds
    // nobody, the next line draws with an empty list, and the same players may return.
    std::vector<std::string> drawn = Qor_HelperFunctions::GetNearerUsers(level, most, suggested_);
    if (drawn.empty()) drawn = Qor_HelperFunctions::GetNearerUsers(level, most, {});
    // An empty draw before the users are loaded says nothing, so the present suggestions stay.
    // Once they are loaded, an empty draw is accepted and clears the section.
    if (drawn.empty() && !Qor_AllUsers::isUsersLoaded) return;
    suggested_ = std::move(drawn);
    // Marks the draw as done; otherwise SetSuggestedFriendsView would replace it with a draw of
    // its own.
    isFriendsSuggested = true;
    lines.Invalidate();
    suggestionLines.Invalidate();
}

// Shows the popup first, so the tab is switched on an active popup with its lists already
// refreshing.
void Qor_GamePlayMatesPopupController::OpenTab(int index) {
    OnShowPopUp();
    if (friendsTabs) friendsTabs->ShowTab(index);
}

void Qor_GamePlayMatesPopupController::OnHidePopUp() {
    isFriendsSuggested = false;
    if (popUpTarget) popUpTarget->GetNode().SetActive(false);
}

void Qor_GamePlayMatesPopupController::OnButtonClick_AddMates() {
    if (const Ref<Qor_FriendsRequestPopupController> finder = Qor_FriendsRequestPopupController::instance)
        finder->OpenPopup();
}

void Qor_GamePlayMatesPopupController::InitPlayMates(std::vector<PlaymatesLine>& out) {
    const Qor_GameFriendsManager& service = *Qor_GameFriendsManager::Instance;
    UserList friends;
    for (const GameFriend& entry : service.userGameFriendsData.gameFriends) {
        // A friend whose user record is not found is left out, and so is not counted either.
        if (const UserRecord user = Qor_AllUsers::GetUserDetail(entry.userID)) friends.push_back(user);
    }
    // Sorted before the cut below, so the limit drops those with the oldest update; friends with
    // equal times keep their order.
    std::ranges::stable_sort(friends, std::greater{}, &Qor_LBUserDetail::LastUpdateTime);
    if (friends.size() > static_cast<size_t>(std::max(0, playmatesFriendsDataShowLimit)))
        friends.resize(std::max(0, playmatesFriendsDataShowLimit));
    // Counts against the limit and not against all friends: with a limit of 5, three friends give
    // "3/5" and seven give "5/5".
    playmatesShowText = Count(static_cast<int>(friends.size()), playmatesFriendsDataShowLimit);
    if (friends.empty()) return;
    out.push_back({.kind = Kind::Heading, .title = "Playmates", .count = playmatesShowText});
    for (size_t i = 0; i < friends.size(); ++i)
        out.push_back({.kind = Kind::Playmate, .user = friends[i], .index = static_cast<int>(i)});
}

void Qor_GamePlayMatesPopupController::SetSuggestedFriendsView(std::vector<PlaymatesLine>& out) {
    // Drawn once a showing: before the online users are loaded, the section stays hidden until the next.
    if (!std::exchange(isFriendsSuggested, true))
        suggested_ = Qor_HelperFunctions::GetNearerUsers(
            Qor_CurrentUser::User()->reachLevel, std::max(0, maxSuggestedPlayersCount), {});
    std::vector<UserRecord> shown;
    // Ids are stored and looked up again at each collecting, so a suggestion can drop out without
    // a new draw: of five drawn, one befriended since leaves four rows and "4/5".
    for (const std::string& id : suggested_) {
        const UserRecord user = Qor_AllUsers::GetUserDetail(id);
        // One who has become a friend, or traded a request, since the drawing is no stranger any more.
        if (user && !Qor_GameFriendsManager::Instance->IsUserFriend(id) &&
            !Qor_GameFriendsManager::Instance->IsUserRequested(id))
            shown.push_back(user);
    }
    suggestedFriendsShowText = Count(static_cast<int>(shown.size()), maxSuggestedPlayersCount);
    if (shown.empty()) return;
    out.push_back({.kind = Kind::Heading, .title = "Suggested Playmates", .count = suggestedFriendsShowText});
    for (size_t i = 0; i < shown.size(); ++i)
        out.push_back({.kind = Kind::Suggestion,
            .user = shown[i],
            .index = static_cast<int>(i),
            .type = Qor_GameFriendsManager::Instance->IsAlreadyRequestSent(shown[i]->ID)
                        ? FriendRequestType::RequestSent
                        : FriendRequestType::Add});
}

void Qor_GamePlayMatesPopupController::SetFriendRequestsView(std::vector<PlaymatesLine>& out) {
    const std::string me = Qor_CurrentUser::User()->ID;
    UserList senders;
    for (const GameFriendRequest& request : Qor_GameFriendsManager::Instance->userGameFriendsData.gameFriendRequests) {
        // The list also holds requests which the player sent; those are not for the player to
        // answer.
        if (request.sentFromUser == me) continue;
        if (const UserRecord user = Qor_AllUsers::GetUserDetail(request.sentFromUser)) senders.push_back(user);
    }
    const int received = static_cast<int>(senders.size());
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
    // seven received and a maximum of five, five rows appear under "5/7".
    const int shown = std::clamp(received, 0, std::max(0, maxfriendRequestCount));
    friendRequestsShowText = Count(shown, received);
    if (shown == 0) return;
    out.push_back({.kind = Kind::Heading, .title = "Friend Requests", .count = friendRequestsShowText});
    for (int i = 0; i < shown; ++i)
        out.push_back({.kind = Kind::Request, .user = senders[i], .index = i, .type = FriendRequestType::AskToAdd});
}

Qor_GamePlayMatesPopupController::Lines::Lines(Qor_GamePlayMatesPopupController& popup, Sections sections)
    : popup_(popup), sections_(sections) {
    friends_live::Follow(*this);
}

void Qor_GamePlayMatesPopupController::Lines::Wake() {
    friends_live::Wake(*this, [this] { Invalidate(); });
}

LiveState Qor_GamePlayMatesPopupController::Lines::Gate() {
    return friends_live::Gate();
}

void Qor_GamePlayMatesPopupController::Lines::Collect(std::vector<PlaymatesLine>& out) {
    // The source of the Add page stops here, so its suggestions show even for a player without
    // playmates.
    if (sections_ == Sections::Suggestions) return popup_.SetSuggestedFriendsView(out);
    const Qor_GameFriendsManager& service = *Qor_GameFriendsManager::Instance;
    // Collected apart because the choice to show anything depends on the playmates, and all three
    // count texts are renewed even when the list stays empty.
    std::vector<PlaymatesLine> playmates, suggestions, requests;
    popup_.InitPlayMates(playmates);
    popup_.SetSuggestedFriendsView(suggestions);
    popup_.SetFriendRequestsView(requests);
    // Nothing to show but suggestions is the screen's empty one, which says how to find playmates.
    if (playmates.empty() && service.userGameFriendsData.gameFriendRequests.empty()) return;
    // Requests come first, then playmates, then suggestions; an empty section adds no heading.
    for (std::vector<PlaymatesLine>* section : {&requests, &playmates, &suggestions})
        out.insert(out.end(), section->begin(), section->end());
}

// Headings have one key, and the three kinds of player line share the other.
std::string Qor_GamePlayMatesPopupController::Lines::KeyOf(const PlaymatesLine& line) const {
    return line.kind == Kind::Heading ? "heading" : "player";
}

void Qor_GameFriendRequestNotificationCounter::RefreshUI() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    // Without a manager the count is 0, which hides the badge.
    const int count = service ? service->GetRequestToRespondCount() : 0;
    if (counterText) counterText->SetNumber(count);
    if (counterParent) counterParent->SetActive(count != 0);
}

void Qor_GameFriendRequestNotificationCounter::OnEnable() {
    // Changes made while the counter was disabled were not heard, so it catches up before it
    // starts listening.
    RefreshUI();
    Qor_GameFriendsManager::onGameFriendsDataChanged.Add(*this, &Qor_GameFriendRequestNotificationCounter::RefreshUI);
}

void Qor_GameFriendRequestNotificationCounter::OnDisable() {
    // Pairs with the Add in OnEnable; without it each new enabling would add one more listener.
    Qor_GameFriendsManager::onGameFriendsDataChanged.RemoveAll(*this);
}

}  // namespace dm
