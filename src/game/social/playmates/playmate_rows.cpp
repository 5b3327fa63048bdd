/*
 * Fills and drives three kinds of rows about other players: a playmate in the list, a line of a
 * ranked list, and a player to befriend or invite to the team. A row keeps the record of the
 * player it shows and asks the friends manager for what stands between the two, such as unread
 * messages or requests already sent. The first two kinds share the unread badge and the way into
 * the private chat, and while enabled they follow the events for friendships and VIP. In the
 * third, a button's code leads to a call on the manager and a new set of buttons; for friend
 * requests the request popup is told as well.
 */
#include "game/social/playmates/playmate_rows.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmates_popup.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/records/gender.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

/// Runs one step of filling a row; a step that fails is logged and the next still runs.
template <class Fill>
void FillStep(Fill step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogError("Called  ===== {}", error.what());
    }
}

/// Shows on `badge` how many of the friendship's messages the player has not seen; hides it for none or no friendship.
void ShowUnread(const UserRecord& user, const Ref<Node>& badge, const Ref<Text>& count) {
    // Hidden first, so that each early return below leaves no count behind from a player the row
    // showed before.
    Show(badge, false);
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!user || !service) return;
    const GameFriendshipData* friendship = service->GetGameFriendshipDataWithUser(user->ID);
    if (!friendship) return;
    const int unread = friendship->GetNewMessagesCount(Qor_CurrentUser::User()->ID);
    if (unread <= 0) return;
    Show(badge, true);
    if (count) count->SetNumber(unread);
}

/// Opens the private chat with that player; false when the two are no friends.
bool OpenChatWith(const UserRecord& user) {
    // Also false without a record or while no chat popup exists. True may mean that the chat is
    // still awaited, as OpenWith explains.
    const Ref<Qor_GameFriendChatPopUpController> chat = Qor_GameFriendChatPopUpController::Instance;
    return user && chat && chat->OpenWith(user->ID);
}

}  // namespace

int GenderTheme(const std::string& gender) {
    return gender == MaleGender ? 0 : 1;
}

void Qor_PlayMateFriendUI::UpdateData(const PlayMateFriendScrollData& data) {
    // Kept whole for GetPlayMateFriendScrollData, also when the record in it is null and SetData
    // leaves the row's look as it was.
    data_ = data;
    SetData(data.lBUserDetail, data.index, data.isFbFriend);
}

void Qor_PlayMateFriendUI::SetData(UserRecord user, int index, bool isFbFriend) {
    if (!user) return;
    // Stored before the steps below, because the unread count and the VIP mark read the record
    // from the row instead of being handed it.
    userDetail = std::move(user);
    if (UserName) UserName->SetPlain(userDetail->DisplayName);
    if (profilePictureController) profilePictureController->SetData(userDetail);
    if (Level) Level->SetNumber(userDetail->reachLevel);
    if (sloganText) sloganText->SetPlain(userDetail->UserBio);
    SetRank(index);
    SetIsFBFriends(isFbFriend);
    IsOnline(Qor_AllUsers::IsUserOnline(userDetail->ID));
    SetGender(userDetail->Gender == MaleGender);
    SetNewMessagesCountUI();
    SetVIPObject();
    // Comes last, once the texts and marks that can change the row's size are in place.
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
}

// Takes the place from 0. With three rank sprites, indexes 0 to 2 show a sprite, and index 3 hides
// the image and shows the number 4. Without the popup there are no sprites, so the row shows its
// number.
void Qor_PlayMateFriendUI::SetRank(int index) {
    Index = index;
    const Ref<Qor_GamePlayMatesPopupController> popup = Qor_GamePlayMatesPopupController::Instance;
    const int sprites = popup ? static_cast<int>(popup->rankSpriteList.size()) : 0;
    // True only if the popup exists and has a sprite for this index, so the access to its list
    // below needs no further test.
    const bool medal = index >= 0 && index < sprites;
    if (RankImg) {
        RankImg->GetNode().SetActive(medal);
        if (medal) RankImg->sprite = popup->rankSpriteList[index];
    }
    if (RankText) {
        RankText->GetNode().SetActive(!medal);
        RankText->SetNumber(index + 1);
    }
}

void Qor_PlayMateFriendUI::SetIsFBFriends(bool isFbFriend) {
    Show(FBIcon, isFbFriend);
}

void Qor_PlayMateFriendUI::IsOnline(bool online) {
    Show(Online, online);
}

void Qor_PlayMateFriendUI::SetGender(bool male) {
    // The same numbering as GenderTheme.
    if (GenderThemeChanger) GenderThemeChanger->SetTheme(male ? 0 : 1);
}

// Serves both SetData and the friendship event, so it takes no argument and works from the row's
// own record.
void Qor_PlayMateFriendUI::SetNewMessagesCountUI() {
    ShowUnread(userDetail, Notification, MsgCount);
}

void Qor_PlayMateFriendUI::SetVIPObject() {
    if (!vipTag) return;
    // The record is tested because OnEnable can run before the row has been filled; the mark is
    // then hidden.
    vipTag->SetActive(userDetail && userDetail->IsVIP);
}

void Qor_PlayMateFriendUI::AboutUserClick() {
    if (profilePictureController) profilePictureController->OnButtonClick();
}

void Qor_PlayMateFriendUI::OnButtonClick_ChatWithUser() {
    // The result is dropped: unlike the ranked line, this row sends no friend request when there
    // is no chat to open.
    OpenChatWith(userDetail);
}

void Qor_PlayMateFriendUI::OnEnable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(*this, &Qor_PlayMateFriendUI::SetNewMessagesCountUI);
    Qor_VIPPassManager::onVIPOfferStateChanged.Add(*this, &Qor_PlayMateFriendUI::SetVIPObject);
    // A change of the VIP state while the row was disabled was not heard, so the mark is set
    // afresh.
    SetVIPObject();
}

void Qor_PlayMateFriendUI::OnDisable() {
    // Undoes OnEnable; a row enabled a second time would otherwise be called twice for one change.
    Qor_GameFriendsManager::onGameFriendshipDataChanged.RemoveAll(*this);
    Qor_VIPPassManager::onVIPOfferStateChanged.RemoveAll(*this);
}

Qor_FriendsPlayerDetails::Qor_FriendsPlayerDetails() : currentPopup(SelectPopup::TopPlayersPopup) {}

void Qor_FriendsPlayerDetails::SetRank(int rank) {
    constexpr int Medals = 3;
    // The place counts from 1 and the index from 0: place 1 is index 0.
    index = rank - 1;
    rankblock.rank = rank;
    if (rankblock.rankText) rankblock.rankText->SetNumber(rank);
    // An empty sprite list must give no medal, as the choice below divides by its size. The
    // remainder lets a shorter list serve all three places: with two sprites, place 3 takes 2 % 2
    // = 0, the first.
    const bool medal = rank >= 1 && rank <= Medals && !rankblock.rankSprites.empty();
    if (rankblock.highestRankBlock) {
        rankblock.highestRankBlock->GetNode().SetActive(medal);
        if (medal)
            rankblock.highestRankBlock->sprite =
                rankblock.rankSprites[static_cast<size_t>(rank - 1) % rankblock.rankSprites.size()];
    }
    // The number gives way to a medal. It comes back for place 4 and beyond, and for the first
    // three when there are no sprites.
    Show(rankblock.rankParent, !medal);
}

void Qor_FriendsPlayerDetails::IsOnline(bool online) {
    Show(Online, online);
}

void Qor_FriendsPlayerDetails::SetGender(bool male) {
    if (GenderThemeChanger) GenderThemeChanger->SetTheme(male ? 0 : 1);
}

void Qor_FriendsPlayerDetails::SetNewMessagesCountUI() {
    ShowUnread(userDetail, Notification, MsgCount);
}

void Qor_FriendsPlayerDetails::SetVIPObject() {
    if (!vipTag) return;
    vipTag->SetActive(userDetail && userDetail->IsVIP);
}

bool Qor_FriendsPlayerDetails::IsPlayer() const {
    // Signed out, or with a blank id in the record, the line is nobody's own. Without these tests
    // two blank ids would count as the same player.
    return Qor_GameUtilities::IsLoggedIn() && userDetail && !IsBlank(userDetail->ID) &&
           userDetail->ID == Qor_CurrentUser::User()->ID;
}

void Qor_FriendsPlayerDetails::AboutUserClick() {
    if (currentPopup == SelectPopup::AboutJoinTeamPopup || !userDetail) return;
    if (IsPlayer()) return Toast("This is You!");
    if (userblock.profilePictureController) userblock.profilePictureController->OnButtonClick();
}

void Qor_FriendsPlayerDetails::OnClick() {
    // The tests of AboutUserClick are made here too, so that the log does not read the name of a
    // missing record or report a tap that does nothing.
    if (currentPopup == SelectPopup::AboutJoinTeamPopup || !userDetail) return;
    Qor_DebugFile::DebugNormalMsg(userDetail->DisplayName + " TopPlayer OnClick");
    AboutUserClick();
}

// Befriending a stranger here would write a friendship in the other player's name; a request leaves them the choice.
void Qor_FriendsPlayerDetails::OnButtonClick_ChatWithUser() {
    if (!userDetail) return;
    if (IsPlayer()) return Toast("This is You!");
    // Tried before the test for online actions, so that test does not stand between friends and
    // their chat. From here on the other player is no friend, or there is no chat popup or friends
    // manager to open it with.
    if (OpenChatWith(userDetail)) return;
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!service || !Qor_GameUtilities::CanDoOnlineAction()) return;
    // Asked in both directions: a request the player has sent and one that came from the other
    // player each stop a new one, with their own words.
    if (service->IsAlreadyRequestSent(userDetail->ID)) return Toast("Request already Send!Please wait for response!");
    if (service->IsUserRequested(userDetail->ID)) return Toast("You Already Have Friend Request from this user!");
    service->SendFriendRequest(userDetail->ID);
    Toast("Request sent");
}

void Qor_FriendsPlayerDetails::OnEnable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(*this, &Qor_FriendsPlayerDetails::SetNewMessagesCountUI);
    Qor_VIPPassManager::onVIPOfferStateChanged.Add(*this, &Qor_FriendsPlayerDetails::SetVIPObject);
    SetVIPObject();
}

void Qor_FriendsPlayerDetails::OnDisable() {
    Qor_GameFriendsManager::onGameFriendshipDataChanged.RemoveAll(*this);
    Qor_VIPPassManager::onVIPOfferStateChanged.RemoveAll(*this);
}

void Qor_FriendsRequest_LbUserDetails::Start() {
    // BtnClick switches on these numbers. The sent and invited buttons are missing because they
    // show a state and do nothing when tapped. The handlers copy the code, as this table is gone
    // once Start returns.
    const std::pair<Ref<Button>, int> codes[] = {{RequestBtn, 0}, {AcceptBtn, 1}, {RejectBtn, 2}, {InviteBtn, 5}};
    for (const auto& [button, code] : codes) {
        if (button) button->onClick.Add(*this, [this, code] { BtnClick(code); });
    }
}

// The parts are filled in separate steps, the buttons last: if the picture's step throws, the
// slogan, the online mark, the gender and the buttons are still set. The record is stored before
// the first step, since they all read it.
void Qor_FriendsRequest_LbUserDetails::SetData(UserRecord user, int index, FriendRequestType type) {
    if (!user) return;
    userDetail = std::move(user);
    FillStep([&] {
        if (UserName) UserName->SetPlain(userDetail->DisplayName);
        if (Level) Level->SetNumber(userDetail->reachLevel);
    });
    FillStep([&] {
        if (profilePicture) profilePicture->SetData(userDetail);
    });
    FillStep([&] {
        if (SloganText) SloganText->SetPlain(userDetail->UserBio);
    });
    FillStep([&] {
        Index = index;
        IsOnline(Qor_AllUsers::IsUserOnline(userDetail->ID));
    });
    FillStep([&] { SetGender(userDetail->Gender); });
    FillStep([&] {
        const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
        // An invitation is looked up for this player together with the player's present team. If
        // one has been sent, the row starts with the invited mark instead of the invite button.
        if (type == FriendRequestType::InviteFriend && service &&
            service->isTeamInviteAlreadySend(userDetail->ID, Qor_CurrentUser::User()->TeamID))
            type = FriendRequestType::Invited;
        SetRequestBtns(type);
    });
}

void Qor_FriendsRequest_LbUserDetails::SetGender(const std::string& gender) {
    if (!GenderObject) return;
    // Tested here because GenderTheme gives theme 1 to whatever is not the male value; a player
    // who states no gender gets no mark instead.
    const bool none = IsBlank(gender) || gender == NoGender;
    GenderObject->GetNode().SetActive(!none);
    if (!none) GenderObject->SetTheme(GenderTheme(gender));
}

void Qor_FriendsRequest_LbUserDetails::IsOnline(bool online) {
    Show(Online, online);
}

void Qor_FriendsRequest_LbUserDetails::SetRequestBtns(FriendRequestType type) {
    requestType = type;
    using enum FriendRequestType;
    // An answered request hides the whole row and leaves its buttons untouched; the next type that
    // needs buttons sets them all.
    if (type == Accept || type == Reject) return GetNode().SetActive(false);
    // A number that is none of the enum's values is kept in requestType but changes nothing on the
    // screen.
    if (type != Add && type != AskToAdd && type != RequestSent && type != InviteFriend && type != Invited) return;
    // The row may have been hidden by an earlier answer, so it is shown again before its buttons
    // are chosen.
    GetNode().SetActive(true);
    // All six buttons are set on each call, so none stays from the previous state. AskToAdd shows
    // accept and reject together, while the other types that get this far show one button.
    Show(RequestBtn, type == Add);
    Show(AcceptBtn, type == AskToAdd);
    Show(RejectBtn, type == AskToAdd);
    Show(RequestSentBtn, type == RequestSent);
    Show(InviteBtn, type == InviteFriend);
    Show(InvitedBtn, type == Invited);
}

// The connection is tested first: a player who is both offline and signed out hears about the
// connection.
bool Qor_FriendsRequest_LbUserDetails::MayAct() {
    if (Qor_GameUtilities::IsInternetOff()) {
        Toast(online_texts::Offline);
        return false;
    }
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return false;
    }
    return true;
}

void Qor_FriendsRequest_LbUserDetails::BtnClick(int code) {
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    if (!MayAct() || !userDetail || !service) return;
    // The row's buttons go before the cloud has answered, so that a second tap finds nothing to press.
    const std::string id = userDetail->ID;
    // Tells the request popup the new state, so that it changes along with the row. The player is
    // named by an id copied beforehand, which stays right even if the row is filled with somebody
    // else meanwhile.
    const auto settle = [id](FriendRequestType type) {
        if (const Ref<Qor_FriendsRequestPopupController> popup = Qor_FriendsRequestPopupController::instance)
            popup->SetRequestType(id, type);
    };
    switch (code) {
        case 0:
            SetRequestBtns(FriendRequestType::RequestSent);
            service->SendFriendRequest(id);
            Toast("Request sent");
            settle(FriendRequestType::RequestSent);
            break;
        case 1:
            service->AcceptGameFriendRequest(id);
            Toast("User added");
            // Accept, like Reject below, hides the row, so the same request cannot be answered a
            // second time from it.
            SetRequestBtns(FriendRequestType::Accept);
            settle(FriendRequestType::Accept);
            break;
        case 2:
            service->DeleteGameFriendRequest(id);
            Toast("User removed");
            SetRequestBtns(FriendRequestType::Reject);
            settle(FriendRequestType::Reject);
            break;
        // An invitation concerns the team and not the friend request, so the request popup is not
        // told.
        case 5: OnButtonClick_Invite(); break;
        default: break;
    }
}

void Qor_FriendsRequest_LbUserDetails::OnButtonClick_Invite() {
    Show(InvitedBtn, true);
    Show(InviteBtn, false);
    // Tested here as well as in MayAct, because this method is public and can be called without
    // BtnClick.
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
    const UserRecord player = Qor_CurrentUser::User();
    if (!userDetail || !service) return;
    // Refused in this order: the player's own row, somebody already in the team, and a player with
    // an invitation to it. The last was asked in SetData too, but an invitation may have gone out
    // since the row was filled.
    if (userDetail->ID == player->ID) return Toast("It's You!");
    if (Qor_AllUsers::IsInTeam(*userDetail, player->TeamID)) return Toast("Already In Team!");
    if (service->isTeamInviteAlreadySend(userDetail->ID, player->TeamID)) return Toast("Already request sent!");
    service->SendTeamInviteToFriend(userDetail->ID);
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    Toast("Friend Invited");
}

void Qor_FriendsRequest_LbUserDetails::AboutClick() {
    // The picture was given this player's record in SetData, so the tap is left to it.
    if (profilePicture) profilePicture->OnButtonClick();
}

}  // namespace dm
