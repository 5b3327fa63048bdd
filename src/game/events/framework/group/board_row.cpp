/*
 * Draws one entrant of a group, from the account's own record when the row is the signed-in
 * player's and that record is loaded, and otherwise from what the group stored. Each SetData fills
 * the row anew, so a widget can pass from one entrant to another. The team it finds is kept for a
 * later tap on the team's name.
 */
#include "game/events/framework/group/board_row.hpp"

#include "game/core/game_utilities.hpp"
#include "game/events/framework/group/group_event.hpp"
#include "game/home/panels/notices.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void Qor_CommonEventUserDetails::SetData(const EventUsers& row, int index) {
    const bool hasAccount = row.IsPlayer() && Qor_GameUtilities::IsLoggedIn() && Qor_CurrentUser::IsCurrentUserLoaded();
    // Null for bots and for a player without a loaded account; each use below then falls back on
    // the row.
    const UserRecord user = hasAccount ? Qor_CurrentUser::User() : nullptr;
    user ? profilePictureController->SetData(user) : profilePictureController->SetLook(row.Avtar, row.Frame);

    const TextStyle name = user && user->IsPurchasedCookPass ? TeamModule().GoldenNameMaterial : kit::type::Body();
    // Keeps the size the layout gave, as board and side panel use different ones.
    User_name->SetStyle(name.Sized(User_name->Style().size));
    User_name->SetPlain(user ? user->DisplayName : row.DisplayName);
    Score->SetNumber(row.ShownScore());
    plate->sprite = row.IsPlayer() ? kit::look::Card(kit::Tone::Green) : kit::look::Card();
    SetRank(index + 1);
    if (TeamParent) ShowTeam(user ? user->TeamID : "");
}

void Qor_CommonEventUserDetails::SetRank(int rank) {
    const SpriteList& medals = TeamModule().RankSpriteList;
    // With three medals, rank 3 shows medals[2] and no number, while rank 4 shows only "4". Rank
    // 0, from an index of -1, shows neither.
    const bool hasMedal = rank >= 1 && rank <= medals.Count();
    highestRankBlock->sprite = hasMedal ? medals[rank - 1] : Sprite();
    rankText->SetText(hasMedal || rank < 1 ? "" : ToText(rank));
    if (RewardObject) RewardObject->SetActive(rank == 1);
}

void Qor_CommonEventUserDetails::ShowTeam(const std::string& teamId) {
    // Stored even when null, so that a reused row forgets its former team and a tap opens nothing.
    teamDetail = Qor_AllTeams::GetTeamDetail(teamId);
    TeamParent->SetActive(teamDetail != nullptr);
    if (ViewTeamBtn) ViewTeamBtn->SetInteractable(teamDetail != nullptr);
    if (!teamDetail) return;
    Team_name->SetPlain(teamDetail->TeamName);
    Team_Icon->sprite = TeamModule().TeamIconList[teamDetail->TeamIcon];
}

void Qor_CommonEventUserDetails::ViewTeamClick() {
    if (Qor_InternetConnection::IsInternetOff()) return Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
    if (teamDetail) ShowTeamDetails(*this, teamDetail, "Loading Team...");
}

void Qor_CommonEventUserDetails::GiftInfoClick() {
    // Bound in the layout to RewardObject itself, so the node exists whenever this tap arrives.
    RewardTooltip().OnShowPopUpInformation({.rewards = rewards}, *RewardObject);
}

void Qor_CommonEventUserDetails::AboutClick() {
    if (Qor_InternetConnection::IsInternetOff()) Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
}

}  // namespace dm
