/*
 * Draws a player's avatar in its frame and opens that player's profile on a tap. A record comes in
 * through SetData, a bare pair of numbers through SetLook, and a picture marked isMine chooses
 * between the two in ShowOwn when it is enabled and when the profile changes. A tap goes through
 * OnButtonClick, loads the users first where needed, and ends in OpenProfileOf, which raises
 * profileOpened once the popup is open. The builders at the end wire these components into views.
 */
#include "game/social/profile/profile_picture.hpp"

#include "base/strings.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/social/profile/picture_loaders.hpp"
#include "game/social/profile/user_name_label.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_lookups.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

using Qor_GameUtilities::IsInternetOff;
using Qor_GameUtilities::IsLoggedIn;

// Shows the player before subscribing, since the event reports only later changes. OnDisable
// unsubscribes, so enabling again does not leave a second subscription.
void Qor_ProfilePictureController::OnEnable() {
    if (!isMine) return;
    ShowOwn();
    Qor_GameDelegates::onUserProfileChange.Add(*this, &Qor_ProfilePictureController::ShowOwn);
}

void Qor_ProfilePictureController::OnDisable() {
    if (isMine) Qor_GameDelegates::onUserProfileChange.RemoveAll(*this);
}

// Needs a record, as its fields are read at once. The avatar and frame are set even when the
// account's own picture is wanted, so a controller without profilePicture, such as a ranking row,
// still shows a face.
void Qor_ProfilePictureController::SetData(UserRecord user) {
    userDetail = std::move(user);
    const bool isPlayer = userDetail == Qor_CurrentUser::User();
    const auto& module = TeamModule();
    AvtarImgSprite->sprite =
        module.AvtarSpritePicList[isPlayer ? SPrefs::GetInt(Qor_DBKeys::AvtarKey) : userDetail->AvtarPic];
    FrameImg->sprite =
        userDetail->IsPurchasedCookPass ? module.GoldenFrame : module.AvtarFrameList[userDetail->AvtarFrame];
    if (userDetail->AvtarPic != Qor_FirebaseDocumentPaths::AvtarPicFromFacebook) {
        if (profilePicture) profilePicture->GetNode().SetActive(false);
        return LoaderState(false);
    }
    if (!profilePicture) return;
    profilePicture->GetNode().SetActive(true);
    profilePicture->LoadImageUsingTask(GetProfilePicLink());
}

void Qor_ProfilePictureController::LoaderState(bool state) {
    if (LoaderObj) LoaderObj->SetActive(state);
}

// Dropping the record also changes the tap: online and signed in, OnButtonClick then does nothing
// unless isMine is set.
void Qor_ProfilePictureController::SetLook(int avatar, int frame) {
    userDetail = nullptr;
    if (profilePicture) profilePicture->GetNode().SetActive(false);
    AvtarImgSprite->sprite = TeamModule().AvtarSpritePicList[avatar];
    FrameImg->sprite = TeamModule().AvtarFrameList[frame];
}

void Qor_ProfilePictureController::ShowOwn() {
    constexpr int FirstBuiltInAvatar = 1;
    if (!SPrefs::HasKey(Qor_DBKeys::AvtarKey)) Qor_MyDB::SETDATA(Qor_DBKeys::AvtarKey, FirstBuiltInAvatar);
    if (Qor_CurrentUser::IsCurrentUserLoaded() && !IsInternetOff() && IsLoggedIn())
        return SetData(Qor_CurrentUser::User());
    // Without a usable record the stored numbers stand in. The remainder folds an avatar number
    // past the end back into the list: 14 with 12 pictures gives 2.
    SetLook(SPrefs::GetInt(Qor_DBKeys::AvtarKey) % TeamModule().AvtarSpritePicList.Count(),
        SPrefs::GetInt(Qor_DBKeys::FrameKey));
}

// With isMine the link comes from the current user's record, not from userDetail; for others the
// provider finds it by ID.
std::string Qor_ProfilePictureController::GetProfilePicLink() const {
    if (!isMine) return userDetail ? Qor_ProfilePictureLinkProvider::GetProfilePictureLink(userDetail->ID) : "";
    const UserRecord player = Qor_CurrentUser::User();
    return player->AvtarPic == Qor_FirebaseDocumentPaths::AvtarPicFromFacebook ? player->ProfilePicURL : "";
}

// The cases run in order: offline, signed out, record at hand, record still to be loaded. An
// isMine picture filled by SetLook has no userDetail yet, so it takes the last one.
void Qor_ProfilePictureController::OnButtonClick() {
    if (IsInternetOff()) {
        if (Qor_PopupManager::THIS)
            Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_InternetConnetionPopup, false);
    } else if (!IsLoggedIn()) {
        Qor_ToastMessageController::ShowToastMessage(online_texts::SignedOut);
    } else if (userDetail && !userDetail->ID.empty() && Qor_CurrentUser::IsCurrentUserLoaded()) {
        OpenProfile();
    } else if (userDetail || isMine) {
        StartRoutine(LoadData());
    }
}

// Opens nothing when the load fails or the user cache lacks the player, because the popup's
// ShownPlayer looks the record up in that same cache.
Routine Qor_ProfilePictureController::LoadData() {
    if (!co_await Qor_APIHandler::LoadAllUser()) co_return;
    if (!userDetail) userDetail = Qor_CurrentUser::User();
    if (Qor_AllUsers::GetUserDetail(userDetail->ID)) OpenProfile();
}

void Qor_ProfilePictureController::OpenProfile() const {
    // The player's own record is replaced whenever the cloud reports a change: the one kept here may be old.
    OpenProfileOf(isMine ? Qor_CurrentUser::User() : userDetail);
}

// The record moves into the callback because the popup may open after this returns, and
// profileOpened waits for that moment. A null record is passed on as well.
void OpenProfileOf(UserRecord user) {
    const Ref<Qor_PopupManager> router = Qor_PopupManager::THIS;
    if (!router || !router->GetPopup(SelectPopup::Qor_AboutUserPopup)) return;
    router->WhichPopupOn(SelectPopup::Qor_AboutUserPopup, false);
    router->WhenOpen(SelectPopup::Qor_AboutUserPopup, [user = std::move(user)] {
        if (Qor_APIHandler::isdebugTest && user)
            Qor_DebugFile::DebugNormalMsg("<color=cyan>SetDataAboutUserPopup: " + user->DisplayName + "</color>");
        Qor_ProfilePictureController::profileOpened(user);
    });
}

View AccountPicture(Ref<Qor_ProfilePictureSetter>& into, float size) {
    View view = View("AccountPicture").Stretch().Hidden();
    auto& setter = view.Add<Qor_ProfilePictureSetter>();
    into = &setter;
    return std::move(view).Children(kit::Icon({}, size).Named("Account").Hidden().Into(setter.imageToUpdate));
}

View ProfilePicture(const ProfilePictureStyle& style) {
    View root = kit::Avatar(TeamModule().AvtarSpritePicList[0], TeamModule().AvtarFrameList[0], style.size);
    auto& picture = root.Add<Qor_ProfilePictureController>();
    picture.isMine = style.isMine;
    // Both children are found by name, so these names must match the ones that kit::Avatar gives
    // its nodes.
    Node& face = *root.GetNode().Find("Picture");
    picture.AvtarImgSprite = face.Get<Image>();
    picture.FrameImg = root.GetNode().Find("Frame")->Get<Image>();
    face.Parent()->Add(AccountPicture(picture.profilePicture, style.size * 0.8f));
    if (!style.opensProfile) return root;
    return kit::Tappable(std::move(root), Call(picture, &Qor_ProfilePictureController::OnButtonClick))
        .Into(picture.button);
}

View PlayerRankRow() {
    return PlayerRankRowWith("noto/star");
}

// Leaves profilePicture and button unset, so SetData stops at the built-in avatar and the frame.
View PlayerRankRowWith(Sprite scoreIcon) {
    View view = kit::LeaderboardRow(std::move(scoreIcon));
    const kit::RankRow& row = *view.GetNode().Get<kit::RankRow>();
    auto& profile = view.Add<Qor_ProfilePictureController>();
    profile.AvtarImgSprite = row.picture;
    profile.FrameImg = row.frame;
    AddPlayerNameLook(*row.name);
    return view;
}

// Each preset names its colour apart from its lettering, because ApplyTextPreset overwrites the
// style's colour with textColor, which is white unless given.
void AddPlayerNameLook(Text& label) {
    auto& name = label.GetNode().Add<Qor_UserNameTextUI>();
    name.userNameText = label;
    name.defaultTextPreset = {kit::type::Body(), kit::type::Body().color};
    name.myNameTextPreset = {kit::type::Body(), kit::ShadesOf(kit::Tone::Green).ink};
    name.passPurchasedHighlightTextPreset = {TeamModule().GoldenNameMaterial, TeamModule().GoldenNameMaterial.color};
}

void ShowPlayerRank(Node& row, int place, const UserRecord& user, int points) {
    const UserRecord player = Qor_CurrentUser::User();
    // A blank ID matches nobody, so a row without an ID is not taken for the player.
    const bool isPlayer = IsLoggedIn() && player && !IsBlank(user->ID) && user->ID == player->ID;
    row.Get<kit::RankRow>()->Show(place, user->DisplayName, points, isPlayer);
    // Runs after Show, so that the label ends with the look that SetUserName picks.
    row.GetInChildren<Qor_UserNameTextUI>()->SetUserName(user->DisplayName, user->ID);
    row.Get<Qor_ProfilePictureController>()->SetData(user);
}

}  // namespace dm
