/*
 * Lists the players who hold the pass and answers taps on them. On Awake the panel hands its query
 * and BindRow to the list, which fills rows through SetData. An enabled row also listens for
 * changes of the VIP offer, and the panel opens only when the online state is ready, otherwise
 * showing a toast with the reason.
 */
#include "game/economy/season_pass/season_pass_leaderboard.hpp"

#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/records/gender.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void BindRow(Node& row, const UserRecord& user, int index) {
    row.Get<Qor_DazirPassLeaderBoardPlayerDetail>()->SetData(user, index);
}

}  // namespace

void Qor_DazirPassLeaderBoardPlayerDetail::SetData(const UserRecord& user, int place) {
    // Places count from 0 but ranks from 1, so place 0 is shown as rank 1.
    index = place;
    // Stored before SetVIPObject, which reads it here and again on later events. It can still be
    // empty when OnEnable runs before the first SetData.
    userDetail = user;
    ShowPlayerRank(GetNode(), place + 1, user, user->reachLevel);
    SetVIPObject();
    UserGenderSign->SetTheme(user->Gender == MaleGender ? 0 : 1);
    // No completion time is published for other players yet.
    completedInTimeText->SetTerm("Completed in : {0}", {""});
}

void Qor_DazirPassLeaderBoardPlayerDetail::SetVIPObject() {
    if (!VipObject) return;
    // Switched off first, so a crown that was already showing is enabled afresh.
    VipObject->SetActive(false);
    VipObject->SetActive(userDetail && userDetail->IsVIP);
}

void Qor_DazirPassLeaderBoardPlayerDetail::OnEnable() {
    Qor_VIPPassManager::onVIPOfferStateChanged.Add(*this, &Qor_DazirPassLeaderBoardPlayerDetail::SetVIPObject);
    // Catches up on changes that came while the row was disabled and not listening.
    SetVIPObject();
}

void Qor_DazirPassLeaderBoardPlayerDetail::OnDisable() {
    Qor_VIPPassManager::onVIPOfferStateChanged.RemoveAll(*this);
}

void Qor_DazirPassLeaderBoardPanel::Awake() {
    infiniteScroll->ShowRecords(usersLeaderBoard, BindRow);
}

void Qor_DazirPassLeaderBoardPanel::OnOpenPopUp() {
    const LiveState online = OnlineState();
    if (online != LiveState::Ready) return Qor_ToastMessageController::ShowToastMessage(OnlineText(online));
    SetView();
}

void Qor_DazirPassLeaderBoardPanel::SetView() {
    detector->SetActive(true);
}

void Qor_DazirPassLeaderBoardPanel::AboutUserClick(Qor_ProfilePictureController& row) {
    const UserRecord& user = row.userDetail;
    if (!user) return;
    Qor_DebugFile::DebugNormalMsg(user->DisplayName + " TopPlayer OnClick");
    // The first two checks guard the third: User() is read only once a player is signed in and
    // loaded.
    if (Qor_GameUtilities::IsLoggedIn() && Qor_CurrentUser::IsCurrentUserLoaded() &&
        user->ID == Qor_CurrentUser::User()->ID)
        return Qor_ToastMessageController::ShowToastMessage("This is You!");
    row.OnButtonClick();
}

void Qor_DazirPassLeaderBoardPanel::OnButtonClick_Close() {
    detector->SetActive(false);
}

}  // namespace dm
