/*
 * Fills the profile popup from one player's record and answers its buttons. SetData stores the
 * record in userInfo, which nearly every other method reads, and RefreshUI writes it to the views
 * in separate steps. Later changes come by two paths: the followed record, picked up in
 * LateUpdate, and the friends and team delegates, subscribed while the popup is enabled. Comparing
 * the record with the current user decides whether the popup counts visits or records one.
 * Visitors are kept as a separated text of ids in the record, which two free functions read and
 * extend.
 */
#include "game/social/profile/profile_panel.hpp"

#include <algorithm>
#include <span>
#include <unordered_set>
#include <utility>

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/image.hpp"
#include "engine/window.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/waits.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::IsInternetOff;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

/// A step of the refresh: one that throws is logged and leaves its part of the popup as it was.
template <class Step>
void Guarded(const char* name, Step step) {
    // Only what derives from std::exception is caught, such as the out_of_range that PictureAt
    // throws for an empty list. The steps after a failed one still run.
    try {
        step();
    } catch (const std::exception& error) {
        Qor_DebugFile::DebugErrorMsg(Format("Profile refresh, {0}: {1}", name, error.what()));
    }
}

// Empty references are skipped, so a group may hold nodes that have gone.
void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(shown);
    }
}

Qor_GameFriendsManager* Friends() {
    return Qor_GameFriendsManager::Instance.Get();
}

/// The picture of that number, or the first when the number is not one of them.
const Sprite& PictureAt(const std::vector<Sprite>& pictures, int index) {
    if (pictures.empty()) throw std::out_of_range("no pictures");
    // With the 13 zodiac pictures, 12 gives the last one, while 13 and -1 both give picture 0.
    return pictures[index >= 0 && index < std::ssize(pictures) ? index : 0];
}

}  // namespace

// Another player's record may list any number of ids, so each is looked up once.
std::vector<std::string> ViewedUserIds(std::string_view viewedUsers, std::string_view ownerId) {
    std::vector<std::string> ids;
    // Holds views into viewedUsers rather than copies, so the text has to outlive the call; the
    // ids returned are copies of their own.
    std::unordered_set<std::string_view> seen;
    size_t start = 0;
    while (start <= viewedUsers.size()) {
        // Comma and space each end an id, and the empty pieces between them are dropped. For "a,
        // b,,a" with owner "b" the result is just "a". When no separator is left, the end is
        // capped at the text's size, so the last id is still taken and the next start lies past
        // the end.
        const size_t end = std::min(viewedUsers.find_first_of(", ", start), viewedUsers.size());
        const std::string_view id = viewedUsers.substr(start, end - start);
        if (!id.empty() && id != ownerId && seen.insert(id).second) ids.emplace_back(id);
        start = end + 1;
    }
    return ids;
}

std::string AddViewedUser(std::string_view oldText, const std::string& visitorId) {
    std::vector<std::string> listed = ViewedUserIds(oldText, {});
    // Nothing usable is listed, so the id stands alone, with no comma before it.
    if (listed.empty()) return visitorId;
    // A visitor already listed keeps the old place and the text comes back unchanged. RecordVisit
    // compares the texts to see whether there is anything to write.
    if (std::ranges::find(listed, visitorId) != listed.end()) return std::string(oldText);
    if (oldText.size() + 1 + visitorId.size() <= Qor_LBUserDetail::MostViewedUsersBytes)
        return std::string(oldText) + "," + visitorId;
    listed.push_back(visitorId);
    // Over the limit, the list is rebuilt from its newest end. With a limit of 10, "aa,bb,cc" plus
    // "dd" would need 11 bytes: counting back gives 2, 5 and 8, and "aa" would make 11, so
    // "bb,cc,dd" remains. The new visitor is kept whatever its length.
    size_t first = listed.size() - 1, bytes = visitorId.size();
    while (first > 0 && bytes + 1 + listed[first - 1].size() <= Qor_LBUserDetail::MostViewedUsersBytes)
        bytes += 1 + listed[--first].size();
    return Join(std::span(listed).subspan(first), ",");
}

void Qor_ProfilePanelController::Awake() {
    // OnDisable does not take back the two subscriptions made here, unlike those of OnEnable. The
    // second only raises a flag, so several changes before the next LateUpdate cost one refresh.
    THIS = this;
    Qor_ProfilePictureController::profileOpened.Add(*this, &Qor_ProfilePanelController::SetData);
    shown_.changed.Add(*this, [this] { changed_ = true; });
}

void Qor_ProfilePanelController::LateUpdate() {
    // The exchange stands first so that the flag is cleared whatever the other tests say.
    if (!std::exchange(changed_, false) || !userInfo || shown_.State() != LiveState::Ready) return;
    // The followed record must belong to the player on screen, or the popup would switch to
    // someone else.
    if (shown_.At(0)->ID != userInfo->ID) return;
    userInfo = shown_.At(0);
    Guarded("record", [&] { RefreshUI(userInfo->ID); });
}

void Qor_ProfilePanelController::OnEnable() {
    Qor_DebugFile::DebugNormalMsg("ProfilePanelController Issue OnEnableSubscribe");
    Qor_GameFriendsManager::onGameFriendsDataChanged.Add(
        *this, &Qor_ProfilePanelController::GameFriendsManager_onGameFriendsDataChanged);
    Qor_GameDelegates::onUpdateLeaderBoardTeams.Add(
        *this, &Qor_ProfilePanelController::GameFriendsManager_onGameFriendsDataChanged);
    Qor_PopupView::OnEnable();
    Qor_VIPPassManager::onVIPOfferStateChanged.Add(*this, &Qor_ProfilePanelController::SetVIPObject);
    // The delegate reports changes only from now on, so the crown is set once by hand for what
    // happened while the popup was disabled.
    SetVIPObject();
}

void Qor_ProfilePanelController::OnDisable() {
    Qor_DebugFile::DebugNormalMsg("ProfilePanelController Issue OnDisableUnsubscribe");
    // Takes back what OnEnable added, so the handlers last as long as the popup is enabled. A
    // subscription added there needs its removal here.
    Qor_GameFriendsManager::onGameFriendsDataChanged.RemoveAll(*this);
    Qor_GameDelegates::onUpdateLeaderBoardTeams.RemoveAll(*this);
    Qor_VIPPassManager::onVIPOfferStateChanged.RemoveAll(*this);
    Qor_PopupView::OnDisable();
}

void Qor_ProfilePanelController::Show() {
    // Finishes a visitors' bubble animation left running from an earlier opening.
    if (viewOpenCloseSequence) viewOpenCloseSequence.Complete();
    PlaySound(Qor_AudioName::UiPopupOpen, MyAudioPlayType::Frame);
    // The action is moved out before it runs, so it runs for one opening only, and a new one it
    // sets for the next opening is not wiped afterwards. Hide treats CloseAction alike.
    if (const Action action = std::exchange(OpenAction, {})) action();
    Qor_PopupView::Show();
}

void Qor_ProfilePanelController::Hide() {
    PlaySound(Qor_AudioName::UiPopupClose, MyAudioPlayType::Frame);
    if (const Action action = std::exchange(CloseAction, {})) action();
    Qor_PopupView::Hide();
}

void Qor_ProfilePanelController::SetData(UserRecord user) {
    if (!user) return;
    userInfo = std::move(user);
    RefreshUI(userInfo->ID);
    // What the cache holds now is what the popup shows; only a later change of the record is shown again.
    shown_.Follow(userInfo->ID);
    shown_.Wake();
    shown_.State();
    // Cleared last, because the calls above may raise the flag themselves, and LateUpdate would
    // then draw the same record again.
    changed_ = false;
}

// Callers pass userInfo->ID, so userId, like the reference user below, points into the record. No
// step may put another record in userInfo while the refresh runs.
void Qor_ProfilePanelController::RefreshUI(const std::string& userId) {
    if (!userInfo) return;
    const Qor_LBUserDetail& user = *userInfo;
    Guarded("names", [&] {
        playerNameTxt->SetPlain(user.DisplayName);
        levelNumberTxt->SetNumber(user.reachLevel);
        userIDTxt->SetPlain(Translate("User ID:") + user.ID);
    });
    Guarded("groups", [&] {
        // Has to come before the visits and buttons steps, which both read isUserMe.
        isUserMe = userId == Qor_CurrentUser::User()->ID;
        ShowAll(forOtherPersonProfileGroup, !isUserMe);
        ShowAll(forMyProfileGroup, isUserMe);
    });
    Guarded("picture", [&] { profilePictureController->SetData(userInfo); });
    Guarded("team", [&] { ShowTeam(); });
    Guarded("statistics", [&] {
        winStreakTxt->SetNumber(user.winStreak);
        HeartSendTxt->SetNumber(user.Help);
        HeartRecived->SetNumber(user.Request);
        AreasCompleted->SetNumber(user.areaCompleted);
    });
    Guarded("facts", [&] {
        joinDateTxt->SetPlain(user.UserJoinDate.empty() ? NoJoinDate : user.UserJoinDate);
        countryTxt->SetPlain(user.Country);
        GenderIconBig->GetNode().SetActive(true);
    });
    Guarded("gender", [&] { ShowGender(); });
    Guarded("zodiac", [&] {
        // The first sign is the one not given, which shows nothing rather than a question.
        zodiacSignIcon->GetNode().SetActive(user.UserZodiacSign > 0 && user.UserZodiacSign < std::ssize(zodiacSign));
        zodiacSignIcon->sprite = PictureAt(zodiacSign, user.UserZodiacSign);
    });
    Guarded("vip", [&] { SetVIPObject(); });
    Guarded("visits", [&] { isUserMe ? UpdateProfileViewUI() : RecordVisit(); });
    Guarded("buttons", [&] { DecideBottomButtons(userId); });
    // Raised after all the steps, when texts and visible groups have their final state.
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
}

void Qor_ProfilePanelController::ShowTeam() {
    // A player without a team id and one whose team can't be found take the same path: teamInfo is
    // empty and the card reads "No Team".
    teamInfo = userInfo->TeamID.empty() ? nullptr : Qor_AllTeams::GetTeamDetail(userInfo->TeamID);
    if (!teamInfo) {
        teamNameTxt->SetTerm("No Team");
        teamDetailTxt->SetPlain("");
        teamIcon->sprite = TeamModule().TeamIconList[0];
        return;
    }
    teamNameTxt->SetPlain(teamInfo->TeamName);
    teamDetailTxt->SetPlain(teamInfo->TeamDESC);
    teamIcon->sprite = TeamModule().TeamIconList[teamInfo->TeamIcon];
}

void Qor_ProfilePanelController::ShowGender() {
    constexpr int Male = 0, Female = 1, NotGiven = 2;
    const std::string& gender = userInfo->Gender;
    // Both an empty text and "None" count as not given. Such a record gets picture 2 of each list,
    // with the icon beside the name hidden.
    const bool given = !gender.empty() && gender != "None";
    // Beside the name only a gender that was given shows; the big picture stands for anyone.
    GenderIconNearName->GetNode().SetActive(given);
    const int picture = !given ? NotGiven : gender == "Male" ? Male : Female;
    GenderIconBig->sprite = PictureAt(GenderSprites, picture);
    GenderIconNearName->sprite = PictureAt(GenderSpritesSimple, picture);
}

// Only the visitors' field is written, so a visit never undoes the visited player's newer progress, and it is added to
// as stored, so two visitors at once both stay listed.
void Qor_ProfilePanelController::RecordVisit() {
    const std::string visitor = Qor_CurrentUser::User()->ID;
    if (IsBlank(visitor)) return;
    const std::string text = AddViewedUser(userInfo->ViewedUsers, visitor);
    if (text == userInfo->ViewedUsers) return;
    // The record in hand is changed at once, so a further refresh of it finds the visitor listed
    // and returns above without another cloud write.
    userInfo->ViewedUsers = text;
    Qor_UserManager::ChangeUserFields(userInfo->ID, [visitor](const CloudSnapshot& stored) -> CloudMap {
        // Starts from the stored text, not from the copy in userInfo, which may be older. A
        // missing field counts as an empty list and is then created; an empty map is returned when
        // the visitor is already stored.
        const std::string* had = stored[Qor_LBUserDetail::ViewedUsers_Path].As<std::string>();
        const std::string listed = AddViewedUser(had ? *had : "", visitor);
        if (had && listed == *had) return {};
        return {{Qor_LBUserDetail::ViewedUsers_Path, listed}};
    });
}

void Qor_ProfilePanelController::UpdateProfileViewUI() {
    const std::vector<std::string> ids = ViewedUserIds(userInfo->ViewedUsers, userInfo->ID);
    if (ids.empty()) {
        ViewsText->SetPlain("-");
        // No ids though the text isn't blank means it holds only separators or the owner's own id,
        // for instance "u7" on the profile of u7. Such text is cleared; a blank one needs no
        // write.
        if (IsBlank(userInfo->ViewedUsers)) return;
        userInfo->ViewedUsers.clear();
        // Unless a visitor has come meanwhile.
        Qor_UserManager::ChangeUserFields(
            userInfo->ID, [owner = userInfo->ID](const CloudSnapshot& stored) -> CloudMap {
                // The same test is made again on the stored text, which is left alone if it is
                // blank or names a real visitor. The owner's id is captured by value, so the check
                // doesn't depend on which profile is open by then.
                const std::string* had = stored[Qor_LBUserDetail::ViewedUsers_Path].As<std::string>();
                if (had && (IsBlank(*had) || !ViewedUserIds(*had, owner).empty())) return {};
                return {{Qor_LBUserDetail::ViewedUsers_Path, ""}};
            });
        return;
    }
    // Counts the ids listed, including those whose record can't be looked up.
    ViewsText->SetTerm("{0}", {static_cast<int>(ids.size())});
    for (const std::string& id : ids) {
        if (UserRecord visitor = Qor_AllUsers::GetUserDetail(id)) ViewedUserList.push_back(std::move(visitor));
    }
}

void Qor_ProfilePanelController::DecideBottomButtons(const std::string& userId) {
    if (isUserMe) return;
    // Friendship wins over a request still marked as sent. A friend gets Chat and Unfriend, a
    // pending request gets Request Sent, and anyone else gets Add Friend. On the player's own
    // profile the whole row is hidden already.
    const bool isFriend = IsUserMyFriend(userId), sent = !isFriend && IsSentRequest(userId);
    chatWithUserBtn->SetActive(isFriend);
    unFriendUserBtn->SetActive(isFriend);
    alreadySentBtn->SetActive(sent);
    addFriendBtn->SetActive(!isFriend && !sent);
}

bool Qor_ProfilePanelController::IsUserMyFriend(const std::string& userId) const {
    // Without a friends manager the answer is no, as in the two methods below, so the profile then
    // offers Add Friend.
    return Friends() && Friends()->IsUserFriend(userId);
}

bool Qor_ProfilePanelController::IsSentRequest(const std::string& userId) const {
    return Friends() && Friends()->IsAlreadyRequestSent(userId);
}

bool Qor_ProfilePanelController::IsHaveRequestFrom(const std::string& userId) const {
    return Friends() && Friends()->IsUserRequested(userId);
}

void Qor_ProfilePanelController::SetVIPObject() {
    if (!vipObj) return;
    // Also reached from OnEnable and the VIP delegate, when no record may be set yet; the crown is
    // hidden then.
    vipObj->SetActive(userInfo && userInfo->IsVIP);
}

bool Qor_ProfilePanelController::CheckCommonConditions() const {
    if (IsInternetOff()) {
        Toast(online_texts::Offline);
        return false;
    }
    // Being offline is told to the player, while a missing record or blank id fails silently.
    return userInfo && !IsBlank(userInfo->ID);
}

void Qor_ProfilePanelController::ViewsClick() {
    if (!CheckCommonConditions()) return;
    const std::vector<std::string> ids = ViewedUserIds(userInfo->ViewedUsers, userInfo->ID);
    ViewedUserList.clear();
    if (ids.empty()) return Toast("No profile visits yet.");
    isSet = false;
    for (const std::string& id : ids) {
        if (UserRecord visitor = Qor_AllUsers::GetUserDetail(id)) {
            ViewedUserList.push_back(std::move(visitor));
            isSet = true;
        }
    }
    // Visitors are listed, but no record was found for any of them, so there is nothing to put in
    // the bubble.
    if (!isSet) return;
    const int count = static_cast<int>(ViewedUserList.size());
    // New visitors are appended to the text, so the list is read from its end to show the latest
    // first. With 7 records, block 0 shows position 6 and block 4 position 2; with 2 records,
    // blocks 2 to 4 are hidden. ClickOnViewedProfile has to reverse the order in the same way.
    for (int block = 0; block < std::ssize(ProfileBlocksAr); ++block) {
        ProfileBlocksAr[block]->SetActive(block < count);
        if (block < count) visitorProfilePic[block]->SetData(ViewedUserList[count - 1 - block]);
    }
    OpenViewPopup();
}

void Qor_ProfilePanelController::OpenViewPopup() {
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
    // A running sequence is killed before the bubble is shown again, because its OnKill hides the
    // bubble and clears the handle. In the other order it would undo the new opening.
    if (viewOpenCloseSequence) {
        viewOpenCloseSequence.Kill();
        ViewUsersPop->SetScale(0);
    }
    const auto showBubble = [this](bool shown) {
        // The bubble lies over the facts row, so showing one hides the other.
        ViewUsersPop->SetActive(shown);
        if (factsRow) factsRow->SetActive(!shown);
    };
    ViewUsersPop->SetScale(0);
    showBubble(true);
    // The bubble waits 0.12 s, grows past full size and settles, stays for 2 s and shrinks away,
    // 2.49 s in all. Unscaled keeps that pace whatever the game's time scale. Restoring the facts
    // row in OnKill covers a sequence that is cut short.
    viewOpenCloseSequence = Sequence(*this)
                                .Pause(0.12f)
                                .Append(tween::Scale(ViewUsersPop, 1.3f, 0.15f))
                                .Append(tween::Scale(ViewUsersPop, 1, 0.1f))
                                .Pause(2)
                                .Append(tween::Scale(ViewUsersPop, 0, 0.12f))
                                .Unscaled()
                                .OnKill([this, showBubble] {
                                    showBubble(false);
                                    viewOpenCloseSequence = {};
                                });
}

void Qor_ProfilePanelController::ClickOnViewedProfile(int index) {
    // The index counts from 1 at the latest visitor: with 7 records, 1 gives position 6 and 7
    // gives 0. An index of 3 with 2 records gives -1 and is ignored.
    const int position = static_cast<int>(ViewedUserList.size()) - index;
    if (position < 0 || position >= std::ssize(ViewedUserList)) return;
    const UserRecord visitor = ViewedUserList[position];
    // Input stays blocked for 0.6 s while this popup closes, then the visitor's profile opens in
    // it. The wait runs on the shared handler rather than on this popup, and the lambda holds its
    // own reference to the record. The unblocking call must stay in the action, or input would
    // remain blocked.
    Qor_UICanvasController::BlockInput(true);
    Qor_CoroutineHandler::Instance->WaitAndCallAction(0.6f, [visitor] {
        Qor_UICanvasController::BlockInput(false);
        OpenProfileOf(visitor);
    });
    CloseClick();
}

void Qor_ProfilePanelController::CopyIDToClipBoard() {
    if (!userInfo) return;
    Clipboard::Set(userInfo->ID);
    Toast("User ID copied");
}

void Qor_ProfilePanelController::OnClickJoinDateBtn() {
    const Ref<Qor_CommonLevelSceneUIManager> common = Qor_CommonLevelSceneUIManager::Instance;
    if (!common || !common->MessageRewardInfoPopup || !JoinDateTextParent) return;
    // Uses the label's text as shown, so a player without a date gets the NoJoinDate text in the
    // message too.
    common->MessageRewardInfoPopup->OnShowPopUpInformation(
        {.text = Translate(playingSinceString) + " " + joinDateTxt->GetText()}, *JoinDateTextParent);
}

void Qor_ProfilePanelController::OnPhotoEditButtonClick() {
    // The pencil is hidden on other players' profiles; the check here holds even if the call comes
    // another way.
    if (!isUserMe) return Toast("You Can't Edit Someone else Profile!");
    if (Qor_PopupManager::THIS) Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_EditProfilePopup, true);
}

void Qor_ProfilePanelController::_SendFriendRequest() {
    if (!Qor_GameUtilities::CanDoOnlineAction() || !userInfo || !Friends()) return;
    // A request from this player is already waiting, so a second one in the other direction is not
    // sent. The buttons aren't switched in this method; they follow when the friends data changes
    // and the popup is refreshed.
    if (IsHaveRequestFrom(userInfo->ID)) return Toast("You Already Have Friend Request from this user!");
    Friends()->SendFriendRequest(userInfo->ID);
}

void Qor_ProfilePanelController::_CancleFriendRequest() {
    if (!userInfo || !Friends()) return;
    Friends()->DeleteSentGameFriendRequest(userInfo->ID);
}

void Qor_ProfilePanelController::_ChatWithUser() {
    if (!userInfo || !Friends()) return;
    const GameFriendshipData* friendship = Friends()->GetGameFriendshipDataWithUser(userInfo->ID);
    const Ref<Qor_GameFriendChatPopUpController> chat = Qor_GameFriendChatPopUpController::Instance;
    if (friendship && chat) {
        // The pointer leads into the friends manager's data, so the friendship is copied before
        // the popup closes and the chat opens.
        const GameFriendshipData open = *friendship;
        CloseClick();
        chat->OnOpenPopUp(open);
    }
    // An open team invitation popup is closed whether or not a chat was opened.
    const Ref<Qor_FriendsInviteToTeamPopUpController> invite = Qor_FriendsInviteToTeamPopUpController::Instance;
    if (invite && invite->IsOpen()) invite->ClosePopup();
}

void Qor_ProfilePanelController::_UnfriendUser() {
    if (!userInfo || !Qor_ConfimationPopupController::instance) return;
    Qor_ConfimationPopupController::instance->ShowConfimationPopUp(
        "Are you sure?", "Do you want to Remove this Friend?", [id = userInfo->ID] {
            if (Friends()) Friends()->RemoveFriend(id);
        });
}

void Qor_ProfilePanelController::_ClickOnFriendRequestAlreadySentBtn() {
    Toast("Request already Send!Please wait for response!");
}

void Qor_ProfilePanelController::OnClickTeamName() {
    if (!userInfo) return;
    if (userInfo->TeamID.empty()) return Toast(Translate("{0} is not in any team!", userInfo->DisplayName));
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(userInfo->TeamID);
    if (!team) return Toast("Cant Find User Team Info!");
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    // Checked before anything is closed, so the profile stays open when the team popup isn't
    // available.
    if (!router || !router->GetPopup(SelectPopup::AboutJoinTeamPopup)) return;
    router->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
    // The team is handed over once the popup is open, as its THIS may not be set before that. The
    // lambda keeps its own reference to the team, so this profile can close meanwhile.
    router->WhenOpen(SelectPopup::AboutJoinTeamPopup, [team] {
        if (const Ref<AboutJoinTeamPopup> popup = AboutJoinTeamPopup::THIS) popup->SetData(team);
    });
    CloseClick();
}

void Qor_ProfilePanelController::OpenLogout() {
    if (Qor_PopupManager::THIS) Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_ExitPopup, false);
}

void Qor_ProfilePanelController::GameFriendsManager_onGameFriendsDataChanged() {
    if (!userInfo) return;
    // If the lookup finds nothing, the record on screen stays. Otherwise it is replaced before the
    // refresh, never during it, since RefreshUI works on references into it. Team updates come
    // through here as well.
    if (UserRecord cached = Qor_AllUsers::GetUserDetail(userInfo->ID)) {
        userInfo = std::move(cached);
        Guarded("friends data", [&] { RefreshUI(userInfo->ID); });
    }
}

void Qor_PlayerStatsUpdater::CheckIfUpdateCurrentUserStats() {
    if (IsInternetOff() || !Qor_CurrentUser::User() || !Qor_GameUtilities::IsLoggedIn()) return;
    // A running streak of 7 over a best of 5 stores 7; against a best of 9 nothing is written. The
    // field below then takes the best streak, not the running one.
    if (SPrefs::GetInt(Qor_DBKeys::highestLevelWinStreakCount) < SPrefs::GetInt(Qor_DBKeys::levelWinStreakCount))
        Qor_MyDB::SETDATA(Qor_DBKeys::highestLevelWinStreakCount, SPrefs::GetInt(Qor_DBKeys::levelWinStreakCount));
    levelWinStreak = SPrefs::GetInt(Qor_DBKeys::highestLevelWinStreakCount);
}

}  // namespace dm
