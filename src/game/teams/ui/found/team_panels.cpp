/*
 * Founds a team for a player who has none and saves a leader's edit of an existing one, both out
 * of a TeamForm. A click first passes a gate, MayCreate or MayModify, and only then starts a
 * routine through RunLasting, so that a cloud write can outlast the panel. The routine locks its
 * button, shows the loading overlay, awaits the write, and gives the result to the local records
 * only once the cloud has taken it. The create tab and the edit popup share the free functions at
 * the end, each passing its own form.
 */
#include "game/teams/ui/found/team_panels.hpp"

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/team_screens.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// The `false` leaves other popups open, so the panel that asked is still there when a badge has
// been picked.
void OpenBadgePicker() {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(SelectPopup::Qor_TeamBadgePopup, false);
}

}  // namespace

void Qor_CreateTeamPanel::Initilized() {
    // Comes before Reset: the form's setters do nothing until this is set, so the defaults would
    // not be taken.
    form.initialised = true;
    form.arrowsNeedSignIn = true;
    // Without this button ModifyTeam skips its steps that lock and unlock it.
    form.ChangeBtn = {};
    form.Reset();
}

void Qor_CreateTeamPanel::Show() {
    if (!form.initialised) return;
    // A founding may still be running when the tab is shown again, and then the button stays off.
    // After a successful one Found leaves it off, and this line brings it back.
    if (CreateTeamBtn) CreateTeamBtn->SetInteractable(!creating_);
    if (isModifiedTeam) {
        ShowPlayersTeam(form);
    } else {
        form.Reset();
    }
}

void Qor_CreateTeamPanel::TeamBadgeViewClick() {
    if (form.initialised) OpenBadgePicker();
}

// The first check that fails ends the call, so the player hears one reason at a time. It is more
// than a test: it may fetch a team, open the chat or rewrite the description field.
bool Qor_CreateTeamPanel::MayCreate() {
    // Found turns off only CreateTeamBtn, so `creating_` is what stops a click on the ad button
    // from founding a second team meanwhile.
    if (!form.initialised || creating_) return false;
    if (Qor_GameUtilities::RefusedOffline()) return false;
    const UserRecord player = Qor_CurrentUser::User();
    if (!Qor_GameUtilities::IsLoggedIn() || player->ID.empty()) {
        Toast(online_texts::SignedOut);
        return false;
    }
    // Whether or not the users are loaded yet: a second team would leave the first listing the player.
    if (!IsBlank(player->TeamID)) {
        Toast("You Already joined in Other Team!");
        // The player's record can name a team that the list does not hold yet. It is fetched in
        // the background, and the chat below opens without waiting for it.
        if (!Qor_AllTeams::Teams.contains(player->TeamID)) {
            Qor_TeamManager::GetTeamFromServerByTeamID(player->TeamID).Then(*this, [](const Task<TeamRecord>& found) {
                if (found.Succeeded() && found.Result()) Qor_AllTeams::AddOrUpdateTeamToAllTeam(found.Result());
            });
        }
        if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->ChatButtonClick();
        return false;
    }
    // Having exactly the price is enough: 100 coins pass, 99 do not. Nothing is taken here; Settle
    // charges it later.
    if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < BalanceRequireToCreateTeam) {
        Toast("You don't have Enough Coins to CreateTeam!");
        return false;
    }
    if (player->reachLevel < LevelRequireToCreateTeam) {
        Toast(Translate("Please complete at least {0} level!", LevelRequireToCreateTeam));
        return false;
    }
    std::string description = form.Description();
    const std::string refusal =
        TeamTextRefusal(form.Name(), description, form.ChangeTeamIconIndex, Limits, TeamTextWording::Counted);
    // The check may have taken characters out of the local copy. Writing it back shows the player
    // what is left, and the next click is judged on that text.
    if (form.TeamDescription && description != form.Description()) form.TeamDescription->SetText(description);
    if (refusal.empty()) return true;
    Toast(refusal);
    return false;
}

void Qor_CreateTeamPanel::CreateBtnClick() {
    if (MayCreate()) RunLasting(*this, Found(false));
}

void Qor_CreateTeamPanel::WatchAdCreateBtnClick() {
    if (MayCreate()) RunLasting(*this, Found(true));
}

// Both ways out clear `creating_` and the overlay, and a new exit has to do the same, or the tab
// would refuse further clicks.
Routine Qor_CreateTeamPanel::Found(bool thenAd) {
    creating_ = true;
    if (CreateTeamBtn) CreateTeamBtn->SetInteractable(false);
    SetSceneLoading(true);
    UserRecord player = Qor_CurrentUser::User();
    // The founder is taken from the user cache when it holds them, and read again after the swap,
    // so that FoundedTeam works from the record that is now current.
    if (const UserRecord cached = Qor_AllUsers::GetUserDetail(player->ID)) {
        Qor_CurrentUser::SetCurrentUser(cached);
        player = Qor_CurrentUser::User();
    }
    // The form is read in full before the first wait, so what is typed during the write does not
    // reach the team.
    const TeamRecord team = FoundedTeam(*player, TeamScreens::GetUniqueId(), form.Name(), form.Description());
    team->TeamType = form.TypeName();
    team->TeamIcon = form.ChangeTeamIconIndex;
    team->RequiredLevel = form.modifyRequiredLevel;
    form.SetChangeTeamIcon(team->TeamIcon);
    // The coins go only once the team exists in the cloud: a failed write costs nothing.
    if (!co_await Qor_TeamManager::AddNewTeamToServer(team, TeamScreens::GetUniqueId)) {
        creating_ = false;
        if (CreateTeamBtn) CreateTeamBtn->SetInteractable(true);
        SetSceneLoading(false);
        Toast("The team could not be created. Please try again!");
        co_return;
    }
    TeamForm::Settle(team, BalanceRequireToCreateTeam);
    // The ad starts once the team is already the player's, and the founding does not wait for its
    // outcome.
    if (thenAd) Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::DailyQuest);
    co_await Seconds(0.5f);
    creating_ = false;
    Toast("Congratulations, You have created a New team");
    Qor_MessageSendHalper::SendCreateTeamMessage(*Qor_CurrentUser::User(), team->TeamID);
    SetSceneLoading(false);
    if (const auto tabs = Qor_CommunityTabController::instance) tabs->SideTabClick(CommunityTab::TeamChat);
}

void Qor_CreateTeamPanel::ModifyBtnClick() {
    // The tab has nothing to close after a save, so `done` is empty.
    if (MayModify(form, Limits)) RunLasting(*this, ModifyTeam(&form, Ref<Component>(this), {}));
}

void Qor_EditTeamPanel::Initilized() {
    form.initialised = true;
    if (form.TeamName) form.TeamName->SetText("");
    if (form.TeamDescription) form.TeamDescription->SetText("");
    Qor_PopupView::Initilized();
}

void Qor_EditTeamPanel::Show() {
    PlaySound(Qor_AudioName::UiPopupOpen, MyAudioPlayType::Frame);
    Qor_PopupView::Show();
    if (form.ChangeBtn) form.ChangeBtn->SetInteractable(true);
    ShowPlayersTeam(form);
}

void Qor_EditTeamPanel::Hide() {
    PlaySound(Qor_AudioName::UiPopupClose, MyAudioPlayType::Frame);
    Qor_PopupView::Hide();
}

void Qor_EditTeamPanel::TeamBadgeViewClick() {
    if (form.initialised) OpenBadgePicker();
}

void Qor_EditTeamPanel::ModifyBtnClick() {
    if (!MayModify(form, Qor_CreateTeamPanel::Limits)) return;
    // The lambda holds a bare `this`. ModifyTeam calls it only after seeing that `host`, the same
    // popup, is still there.
    RunLasting(*this, ModifyTeam(&form, Ref<Component>(this), [this] { CloseClick(); }));
}

// The listed record is preferred and the current team stands in for it. MayModify and ModifyTeam
// choose the same way, so the form is filled from, compared with and saved over one and the same
// record.
void ShowPlayersTeam(TeamForm& form) {
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID);
    const TeamRecord team = cached ? cached : Qor_CurrentTeam::Team();
    form.Fill(*team);
}

// Texts are judged first, then whether anything changed, then leadership. A member who does not
// lead and has changed nothing is therefore told to modify something, not that only the leader
// may.
bool MayModify(TeamForm& form, TeamTextLimits limits) {
    if (!form.initialised) return false;
    if (Qor_GameUtilities::RefusedOffline()) return false;
    std::string description = form.Description();
    const std::string refusal =
        TeamTextRefusal(form.Name(), description, form.ChangeTeamIconIndex, limits, TeamTextWording::Fixed);
    if (form.TeamDescription && description != form.Description()) form.TeamDescription->SetText(description);
    if (!refusal.empty()) {
        Toast(refusal);
        return false;
    }
    const UserRecord player = Qor_CurrentUser::User();
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(player->TeamID);
    // Only a listed team is compared; when the list lacks it, an unchanged form goes on to the
    // leader check.
    if (cached && form.Matches(*cached)) {
        Toast("Please Modify TeamDetails!");
        return false;
    }
    const TeamRecord team = cached ? cached : Qor_CurrentTeam::Team();
    // Two blank ids would compare equal, so without the blank checks a player with no id would
    // pass as leader of a team with none.
    if (IsBlank(player->ID) || IsBlank(team->TeamID) || team->Leader != player->ID) {
        Toast("Only the team's leader may change it!");
        return false;
    }
    return true;
}

Routine ModifyTeam(TeamForm* formPointer, Ref<Component> host, Action done) {
    TeamForm& form = *formPointer;
    if (form.ChangeBtn) form.ChangeBtn->SetInteractable(false);
    SetSceneLoading(true);
    const UserRecord player = Qor_CurrentUser::User();
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(player->TeamID);
    const TeamRecord team = cached ? cached : Qor_CurrentTeam::Team();
    // A team that turns public has nobody left to accept: its requests to join go first, or nothing changes.
    const bool opens = team->TeamType == TeamForm::TeamType_Private && form.TypeName() != TeamForm::TeamType_Private;
    // Only a change from Private to Public awaits the deletion; for other edits `opens` is false
    // and the call is not made.
    if (opens && !co_await Qor_Team_Chat_Operations::DeleteAllRequestToJoinMessages(player->TeamID)) {
        if (form.ChangeBtn) form.ChangeBtn->SetInteractable(true);
        SetSceneLoading(false);
        if (host) Toast("Server Error, Please Modify After sometimes!");
        co_return;
    }
    // The change is made on a copy, so that a refused write leaves the shown team as the cloud holds it.
    auto changed = std::make_shared<Qor_TeamDetail>(*team);
    changed->TeamID = player->TeamID;
    form.ApplyTo(*changed);
    form.SetChangeTeamIcon(changed->TeamIcon);
    const bool saved = co_await TeamForm::Save(changed);
    // The values are copied into the existing record instead of replacing it, so whoever else
    // holds that record sees them too.
    if (saved) {
        *team = *changed;
        Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
        Qor_UserManager::UpdateUserToServer(player);
    }
    co_await RealSeconds(1);
    if (!host) co_return;
    if (const auto tabs = Qor_CommunityTabController::instance) tabs->RefreshTeamIcon();
    if (form.ChangeBtn) form.ChangeBtn->SetInteractable(true);
    SetSceneLoading(false);
    // After a failed save `done` is not called, so the popup stays open with the entered values
    // for another try.
    if (saved && done) done();
    Toast(saved ? "Team has been Modified Sucessfully" : "The team could not be changed. Please try again!");
}

}  // namespace dm
