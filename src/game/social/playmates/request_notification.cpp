/*
 * Turns changes in the friends service's request list into a popup with two answers. The list seen
 * last is kept in a static that outlives the component, and each change is compared with it: the
 * first request that is new and not sent by the player is shown, while the very first list is only
 * stored. Both answers go through one method, which calls the service and hides the popup after a
 * short delay. Hiding is a single shrink tween held in `outSeq`, which a new showing must kill
 * before it opens the card again.
 */
#include "game/social/playmates/request_notification.hpp"

#include "base/changes.hpp"
#include "base/run_end.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/core/game_delegates.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/playmate_rows.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/records/gender.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// Its step only takes the first list of requests, which shows nothing.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_PlaymateFriendsNotificationPopUp));

// One length for growing in, for shrinking out, and for the wait between an answer and the start
// of the hiding, so an answered popup is gone after 0.4.
constexpr float PopTime = 0.2f;

/// The requests seen were the run's player's.
const bool forgets = RunEnd::Forget([] { Qor_PlaymateFriendsNotificationPopUp::gameFriendRequests.reset(); });

}  // namespace

// With a list kept from an earlier scene the comparison runs at once, so a request that came while
// nothing listened still pops up. Without one, an initialised service only supplies the list to
// compare with later.
void Qor_PlaymateFriendsNotificationPopUp::Awake() {
    Instance = this;
    if (gameFriendRequests) return OnFriendsChanged();
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (service && service->isInitialized) gameFriendRequests = service->userGameFriendsData.gameFriendRequests;
}

void Qor_PlaymateFriendsNotificationPopUp::OnEnable() {
    Qor_GameFriendsManager::onGameFriendsDataChanged.Add(
        *this, &Qor_PlaymateFriendsNotificationPopUp::OnFriendsChanged);
    // Logging out leaves an empty list, not none. An empty list counts as seen, so LateUpdate does
    // not fill it again and the next change is compared with it.
    Qor_GameDelegates::onLogout.Add(*this, [] { gameFriendRequests = std::vector<GameFriendRequest>(); });
}

// A player whose friends document does not exist yet is initialised without a change: the list is first seen then,
// empty, so that the first request ever sent to the player pops up too.
void Qor_PlaymateFriendsNotificationPopUp::LateUpdate() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!gameFriendRequests && service && service->isInitialized)
        gameFriendRequests = service->userGameFriendsData.gameFriendRequests;
}

// The seen list stays in its static while the component is off, so a later comparison still finds
// what arrived meanwhile.
void Qor_PlaymateFriendsNotificationPopUp::OnDisable() {
    Qor_GameFriendsManager::onGameFriendsDataChanged.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
}

void Qor_PlaymateFriendsNotificationPopUp::OnFriendsChanged() {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service) return;
    const std::vector<GameFriendRequest>& current = service->userGameFriendsData.gameFriendRequests;
    if (!gameFriendRequests) {
        gameFriendRequests = current;
        return;
    }
    const std::string me = Qor_CurrentUser::User()->ID;
    // With A seen and A, B, C in the current list, this stops at B. All three are stored below, so
    // B pops up and C is not announced by a later change.
    const auto arrived = std::ranges::find_if(current, [&](const GameFriendRequest& request) {
        return request.sentFromUser != me &&
               std::ranges::none_of(
                   *gameFriendRequests, [&](const GameFriendRequest& seen) { return seen.IsSamePair(request); });
    });
    const std::optional<GameFriendRequest> shown =
        arrived == current.end() ? std::nullopt : std::optional<GameFriendRequest>(*arrived);
    // Stored before the popup is touched, so that each arrival counts as new just once.
    gameFriendRequests = current;
    // A change that brings nothing new closes the popup. If it is already hidden or shrinking, the
    // call does nothing.
    if (shown)
        OnShowPopUp(*shown);
    else
        OnHidePopUp();
}

void Qor_PlaymateFriendsNotificationPopUp::OnShowPopUp(const GameFriendRequest& request) {
    popUpGameFriendRequest = request;
    if (!popUpTargetUIObject) return;
    // A shrink still running would go on scaling the card down and switch the target off at its
    // end, so it is killed before the target is activated.
    outSeq.Kill();
    outSeq = {};
    popUpTargetUIObject->SetActive(true);
    const Ref<Node> card = popUpCard ? popUpCard : popUpTargetUIObject;
    card->SetScale(0.f);
    tween::Scale(card, 1, PopTime).Eased(Ease::OutQuad).OwnedBy(*this);
    SetUI();
}

// A sender whom the cache does not hold yet is shown by name once the record comes; the answers work without it.
void Qor_PlaymateFriendsNotificationPopUp::SetUI() {
    if (!popUpGameFriendRequest) return;
    const UserRecord sender = Qor_AllUsers::GetUserDetail(popUpGameFriendRequest->sentFromUser);
    if (!sender) {
        if (userNameText) userNameText->SetTerm("A player");
        return;
    }
    // 0 for male, 1 for female and 2 for every other value, so `genderSet` needs three themes in
    // this order.
    const int theme = sender->Gender == MaleGender ? 0 : sender->Gender == FemaleGender ? 1 : 2;
    if (genderSet) genderSet->SetTheme(theme);
    if (userNameText) userNameText->SetPlain(sender->DisplayName);
    if (profilePictureController) {
        profilePictureController->GetNode().SetActive(true);
        profilePictureController->SetData(sender);
    }
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
}

void Qor_PlaymateFriendsNotificationPopUp::Answer(bool accept) {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (popUpGameFriendRequest && service) {
        Qor_ToastMessageController::ShowToastMessage(accept ? "Friend Request Accepted!" : "Friend Request Rejected!");
        // Copied, because the optional that holds the id is emptied below.
        const std::string sender = popUpGameFriendRequest->sentFromUser;
        accept ? service->AcceptGameFriendRequest(sender) : service->DeleteGameFriendRequest(sender);
    } else {
        Qor_ToastMessageController::ShowToastMessage("Something Went Wrong ! Please Try Again Later !");
    }
    // Answered once: a second tap before the notification has gone finds nothing to answer.
    popUpGameFriendRequest.reset();
    Invoke(PopTime, Call(*this, &Qor_PlaymateFriendsNotificationPopUp::OnHidePopUp), "OnHidePopUp");
}

void Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_Accept() {
    Answer(true);
}

void Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_Reject() {
    Answer(false);
}

void Qor_PlaymateFriendsNotificationPopUp::OnButtonClick_TapOnUserProfile() {
    if (profilePictureController) profilePictureController->OnButtonClick();
}

void Qor_PlaymateFriendsNotificationPopUp::OnHidePopUp() {
    // The delayed call from an answer and the call from a list change can both arrive for one
    // showing. The check of `outSeq` lets only the first start a tween.
    if (!popUpTargetUIObject || !popUpTargetUIObject->IsActiveSelf() || outSeq.IsActive()) return;
    outSeq = tween::Scale(popUpCard ? popUpCard : popUpTargetUIObject, 0, PopTime)
                 .Eased(Ease::OutQuad)
                 .OwnedBy(*this)
                 .OnComplete([this] {
                     // The target stays active until the shrink has ended, or the animation would
                     // not be seen. The handle is emptied so that it no longer stands for a
                     // running shrink.
                     outSeq = {};
                     if (popUpTargetUIObject) popUpTargetUIObject->SetActive(false);
                 });
}

}  // namespace dm
