#include "game/economy/season_pass/season_pass_leaderboard.hpp"

#include "engine/ui/recycling_list.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr float RowHeight = 150;

}  // namespace

void Qor_DazirPassLeaderBoardPanel::OnOpenPopUp() {
    if (Qor_GameUtilities::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage("Please Check Your Internet Connection!");
    if (!Qor_GameUtilities::IsLoggedIn() || !Qor_GameUtilities::IsUserIdExist())
        return Qor_ToastMessageController::ShowToastMessage("Please log-In first!");
    Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true).Then(*this, [this](const auto&) { SetView(); });
}

void Qor_DazirPassLeaderBoardPanel::SetView() {
    usersLeaderBoard.clear();
    for (const auto& [id, user] : Qor_AllUsers::Users) {
        if (user->IsPurchasedCookPass) usersLeaderBoard.push_back(user);
    }
    std::ranges::stable_sort(usersLeaderBoard, std::greater(), &Qor_LBUserDetail::reachLevel);
    usersLeaderBoard.resize(std::min(usersLeaderBoard.size(), showOnlyUsers));

    detector->SetActive(true);
    noRecordParent->SetActive(usersLeaderBoard.empty());
    infiniteScroll->bindCell = [this](Node& row, int index) {
        const UserRecord& user = usersLeaderBoard[index];
        row.Get<kit::RankRow>()->Show(
            index + 1, user->DisplayName, user->reachLevel, user->ID == Qor_CurrentUser::User()->ID);
        row.Get<Qor_ProfilePictureController>()->SetData(user);
    };
    infiniteScroll->SetItems(static_cast<int>(usersLeaderBoard.size()), RowHeight);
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
