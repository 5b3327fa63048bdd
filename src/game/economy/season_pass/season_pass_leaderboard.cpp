#include "game/economy/season_pass/season_pass_leaderboard.hpp"

#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

void BindRow(Node& row, const UserRecord& user, int index) {
    ShowPlayerRank(row, index + 1, user, user->reachLevel);
}

}  // namespace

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
    if (Qor_GameUtilities::IsLoggedIn() && Qor_CurrentUser::IsCurrentUserLoaded() &&
        user->ID == Qor_CurrentUser::User()->ID)
        return Qor_ToastMessageController::ShowToastMessage("This is You!");
    row.OnButtonClick();
}

void Qor_DazirPassLeaderBoardPanel::OnButtonClick_Close() {
    detector->SetActive(false);
}

}  // namespace dm
