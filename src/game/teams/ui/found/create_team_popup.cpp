/*
 * Runs one popup in two modes, founding a team or changing the player's own, and carries each
 * through to the cloud and the team chat. FlusData picks the mode and fills the fields, and the
 * buttons wired in Initilized then edit them. A press on Create or Save checks its conditions
 * first and only then starts a coroutine, Found or Modify, through RunLasting. Both coroutines
 * hold busy_ while the cloud is working, so a second press does nothing. The type lives in
 * private_, the badge in ChangeTeamIconIndex, and the level only in its label.
 */
#include "game/teams/ui/found/create_team_popup.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/team_screens.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// The owner must be a Qor_CreateTeamPopup, as the cast is unchecked. Clearing first keeps a second
// Initilized from making one click run the method twice. A button that the layout left out is
// skipped.
void Bind(const Ref<Button>& button, Component& owner, void (Qor_CreateTeamPopup::*click)()) {
    if (!button) return;
    auto& popup = static_cast<Qor_CreateTeamPopup&>(owner);
    button->onClick.Clear();
    button->onClick.Add(owner, [&popup, click] { (popup.*click)(); });
}

void OpenTeamChat() {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(SelectPopup::Qor_ChatPopup, true);
}

void SetLoader(bool shown) {
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (loader && shown) loader->On();
    if (loader && !shown) loader->Off();
}

}  // namespace

void Qor_CreateTeamPopup::Initilized() {
    Qor_PopupView::Initilized();
    isModifiedTeam = false;
    FlusData(false);
    if (teamTab.i_btn) {
        teamTab.i_btn->onClick.Clear();
        teamTab.i_btn->onClick.Add(*this, [] {
            if (const auto router = Qor_PopupManager::THIS) router->i_BtnClick();
        });
    }
    Bind(CreateBtn, *this, &Qor_CreateTeamPopup::CreateBtnClick);
    Bind(ModifyTeamBtn, *this, &Qor_CreateTeamPopup::ModifyBtnClick);
    Bind(ChangeBadgeBtn, *this, &Qor_CreateTeamPopup::ChangeTeamBageClick);
    Bind(TeamTypeText.LeftBtn, *this, &Qor_CreateTeamPopup::ToggleTeamType);
    Bind(TeamTypeText.RightBtn, *this, &Qor_CreateTeamPopup::ToggleTeamType);
    Bind(RequiredLevelText.LeftBtn, *this, &Qor_CreateTeamPopup::DecreaseLevel);
    Bind(RequiredLevelText.RightBtn, *this, &Qor_CreateTeamPopup::IncreaseLevel);
    if (TeamDescription) {
        TeamDescription->onSubmit.Add(*this, [this](const std::string& text) { CheckEmojiInTeamDescription(text); });
    }
}

void Qor_CreateTeamPopup::Show() {
    Qor_PopupView::Show();
    // The flag serves one opening: FlusData reads it here and the next line drops it, so whoever
    // wants the form filled from the team sets it before each Show.
    FlusData(isModifiedTeam);
    isModifiedTeam = false;
    if (isAllMebersLeft) {
        isAllMebersLeft = false;
        Qor_APIHandler::IsUserLeaveTeam = false;
        Toast("All TeamMembers has been Left!");
    }
}

void Qor_CreateTeamPopup::FlusData(bool modify) {
    const int reachLevel = Qor_CurrentUser::User()->reachLevel;
    const TeamRecord team = Qor_CurrentTeam::Team();
    // A request to modify counts only if there is a current team. With a blank TeamID the form
    // falls back to founding, with empty fields and the Create button.
    const bool fromTeam = modify && !IsBlank(team->TeamID);
    if (!fromTeam) isModifiedTeam = false;
    if (TeamName) TeamName->SetText(fromTeam ? team->TeamName : "");
    if (TeamDescription) TeamDescription->SetText(fromTeam ? team->TeamDESC : "");
    const std::string type = fromTeam ? team->TeamType : TeamForm::TeamType_Public;
    private_ = type == TeamForm::TeamType_Private;
    ShowType();
    // A new team's required level starts at the player's own: someone who has reached level 34
    // sees 34.
    if (RequiredLevelText.textbox) RequiredLevelText.textbox->SetNumber(fromTeam ? team->RequiredLevel : reachLevel);
    if (CreateBtn) {
        CreateBtn->GetNode().SetActive(!fromTeam);
        // Found leaves this button off after a success, so refilling the form is what makes it
        // usable again.
        CreateBtn->SetInteractable(true);
    }
    if (ModifyTeamBtn) {
        ModifyTeamBtn->GetNode().SetActive(fromTeam);
        ModifyTeamBtn->SetInteractable(true);
    }
    // A private team is not made public here.
    const bool arrows = !fromTeam || type != TeamForm::TeamType_Private;
    for (const Ref<Button>& arrow : {TeamTypeText.LeftBtn, TeamTypeText.RightBtn}) {
        if (arrow) arrow->GetNode().SetActive(arrows);
    }
    SetChangeTeamIcon(fromTeam ? team->TeamIcon : 0);
    SetLevelBtns(reachLevel);
}

void Qor_CreateTeamPopup::SetLevelBtns(int level) {
    const int reachLevel = Qor_CurrentUser::User()->reachLevel;
    Ref<Button> lower = RequiredLevelText.LeftBtn, raise = RequiredLevelText.RightBtn;
    if (level >= reachLevel) {
        if (raise) raise->SetInteractable(false);
    } else if (level <= 20) {
        if (lower) lower->SetInteractable(false);
    } else {
        if (lower) lower->SetInteractable(true);
        if (raise) raise->SetInteractable(true);
    }
}

// Reads the number back from the label. A missing label or text that is no number gives 0.
int Qor_CreateTeamPopup::Level() const {
    if (!RequiredLevelText.textbox) return 0;
    return ParseInt(RequiredLevelText.textbox->GetText()).value_or(0);
}

std::string Qor_CreateTeamPopup::TypeName() const {
    return private_ ? TeamForm::TeamType_Private : TeamForm::TeamType_Public;
}

void Qor_CreateTeamPopup::ShowType() {
    if (TeamTypeText.textbox) TeamTypeText.textbox->SetTerm(TypeName());
}

void Qor_CreateTeamPopup::SetChangeTeamIcon(int index) {
    const SpriteList& badges = TeamModule().TeamIconList;
    // A number outside the list falls back to the placeholder: with 12 sprites, 0 to 11 are kept
    // and 12 or -1 becomes 0. TeamTextRefusal turns badge 0 down, so such a team cannot be saved
    // until a badge is picked.
    if (index < 0 || index >= badges.Count()) index = 0;
    ChangeTeamIconIndex = index;
    if (ChangeTeamIcon) ChangeTeamIcon->sprite = badges[index];
    if (teamTab.img) teamTab.img->sprite = badges[index];
}

void Qor_CreateTeamPopup::ChangeTeamBageClick() {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(SelectPopup::Qor_TeamBadgePopup, false);
}

// Both arrows call this, since with two types a step either way is the same flip.
void Qor_CreateTeamPopup::ToggleTeamType() {
    if (!TeamTypeText.textbox) return;
    private_ = !private_;
    ShowType();
}

void Qor_CreateTeamPopup::DecreaseLevel() {
    const int level = Level() - 1;
    if (RequiredLevelText.textbox) RequiredLevelText.textbox->SetNumber(level);
    SetLevelBtns(level);
}

void Qor_CreateTeamPopup::IncreaseLevel() {
    const int level = Level() + 1;
    if (RequiredLevelText.textbox) RequiredLevelText.textbox->SetNumber(level);
    SetLevelBtns(level);
}

void Qor_CreateTeamPopup::CheckEmojiInTeamDescription(const std::string& text) {
    std::string description = text;
    if (StripBeyondBasicPlane(description)) Toast("Invalid Characters in Team-Description!");
    // The field gets the text back even when nothing was removed, so it shows exactly what was
    // accepted.
    if (TeamDescription) TeamDescription->SetText(description);
}

// A missing field is read as empty text and therefore refused. Once this returns true both fields
// exist, which is why CreateBtnClick, ModifyBtnClick and Modify use them without a null check.
bool Qor_CreateTeamPopup::TextsPass() {
    const std::string name = TeamName ? TeamName->GetText() : std::string();
    std::string description = TeamDescription ? TeamDescription->GetText() : std::string();
    const std::string refusal = TeamTextRefusal(name, description, ChangeTeamIconIndex, Limits, TeamTextWording::Fixed);
    // TeamTextRefusal may have cut characters from its copy. Writing that copy back lets the next
    // press go through with the shortened text, if nothing else is wrong.
    if (TeamDescription && description != TeamDescription->GetText()) TeamDescription->SetText(description);
    if (refusal.empty()) return true;
    Toast(refusal);
    return false;
}

// The checks run in order and the first that fails shows its message and ends the click, so
// nothing is built or sent before all have passed.
void Qor_CreateTeamPopup::CreateBtnClick() {
    if (busy_) return;
    // Founding asks for a connection, an account and no team already, as the create tab does.
    const UserRecord player = Qor_CurrentUser::User();
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn() || player->ID.empty()) return Toast(online_texts::SignedOut);
    // A team that the loaded teams lack is gone, and its player may found another; before they load, it may not be.
    const bool teamKnownGone = Qor_AllTeams::isTeamsLoaded && !Qor_AllTeams::Teams.contains(player->TeamID);
    if (!IsBlank(player->TeamID) && !teamKnownGone) return Toast("You Already joined in Other Team!");
    // Both limits are inclusive: exactly 100 coins and exactly level 10 are enough.
    if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < BalanceRequireToCreateTeam)
        return Toast("You don't have Enough Coins to CreateTeam!");
    if (player->reachLevel < LevelRequireToCreateTeam) return Toast("Please ReachLevel at least above 10");
    if (!TextsPass()) return;
    const TeamRecord team =
        FoundedTeam(*player, TeamScreens::GetUniqueId(), TeamName->GetText(), TeamDescription->GetText());
    // FoundedTeam fills in only the texts and what follows from the founder, so the type, badge
    // and level must be added before the record is sent.
    team->TeamType = TypeName();
    team->TeamIcon = ChangeTeamIconIndex;
    team->RequiredLevel = Level();
    RunLasting(*this, Found(team));
}

// Takes the record by value, because the coroutine outlives the click that built it and a
// reference would dangle after the first wait.
Routine Qor_CreateTeamPopup::Found(TeamRecord team) {
    busy_ = true;
    if (CreateBtn) CreateBtn->SetInteractable(false);
    if (teamTab.nametextbox) teamTab.nametextbox->SetPlain(team->TeamName);
    // The coins go only once the team exists in the cloud.
    const bool founded = co_await Qor_TeamManager::AddNewTeamToServer(team, TeamScreens::GetUniqueId);
    // Released before the result is looked at, so that after a failure the player can press Create
    // again.
    busy_ = false;
    if (!founded) {
        if (CreateBtn) CreateBtn->SetInteractable(true);
        co_return Toast("The team could not be created. Please try again!");
    }
    // Comes before the message and the chat, since it is what makes the new team the player's
    // current one and writes its id into the player's record.
    TeamForm::Settle(team, BalanceRequireToCreateTeam);
    const UserRecord player = Qor_CurrentUser::User();
    co_await Seconds(2 * animationduration);
    Toast("Congratulations, You have created a NewTeam");
    Qor_MessageSendHalper::SendCreateTeamMessage(*player, team->TeamID);
    OpenTeamChat();
    SetLoader(false);
}

void Qor_CreateTeamPopup::ModifyBtnClick() {
    if (busy_ || !TextsPass()) return;
    const std::string name = TeamName->GetText();
    const UserRecord player = Qor_CurrentUser::User();
    for (const auto& [id, team] : Qor_AllTeams::Teams) {
        // The player's own team is passed over, or saving with an unchanged name would be refused
        // as a duplicate. The comparison is exact, so a name that differs only in case counts as
        // another, and it covers the teams held in Qor_AllTeams.
        if (team && id != player->TeamID && team->TeamName == name) return Toast("TeamName Already Exist!");
    }
    const TeamRecord team = Qor_CurrentTeam::Team();
    // The IDs are tested for blanks first, as a blank player ID would otherwise equal a blank
    // leader.
    if (IsBlank(player->ID) || IsBlank(team->TeamID) || team->Leader != player->ID)
        return Toast("Only the team's leader may change it!");
    RunLasting(*this, Modify());
}

Routine Qor_CreateTeamPopup::Modify() {
    busy_ = true;
    if (ModifyTeamBtn) ModifyTeamBtn->SetInteractable(false);
    const TeamRecord team = Qor_CurrentTeam::Team();
    // The edits go into a copy, so a failed save leaves the current team's record as it was.
    auto changed = std::make_shared<Qor_TeamDetail>(*team);
    changed->TeamName = TeamName->GetText();
    changed->TeamDESC = TeamDescription->GetText();
    changed->TeamType = TypeName();
    changed->RequiredLevel = Level();
    changed->TeamIcon = ChangeTeamIconIndex;
    if (teamTab.nametextbox) teamTab.nametextbox->SetPlain(changed->TeamName);
    // Both ways out of this routine have to turn the loader off again, the failure below and the
    // end after the chat opens.
    SetLoader(true);
    const bool saved = co_await TeamForm::Save(changed);
    busy_ = false;
    if (saved) {
        *team = *changed;
        // Follows the copy into the shared record and precedes UpdatePopups, so that the popups
        // redraw from the new values.
        Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
        if (const auto router = Qor_PopupManager::THIS) router->UpdatePopups();
    }
    co_await Seconds(2.5f * animationduration);
    // busy_ is already clear during the wait above, so the disabled button is what holds off a
    // second save until now.
    if (ModifyTeamBtn) ModifyTeamBtn->SetInteractable(true);
    if (!saved) {
        SetLoader(false);
        co_return Toast("The team could not be changed. Please try again!");
    }
    Toast("Team has been Modified Sucessfully.");
    const UserRecord player = Qor_CurrentUser::User();
    // The phrase is translated before posting, so the message carries the sender's language and
    // not each reader's.
    Qor_Team_Chat_Operations::PostMessage(
        {player->ID, player->DisplayName, team->TeamID, Qor_GameUtilities::Now().UnixSeconds(),
            MessageType::ModifyTeamType, player->DisplayName + " " + Translate("has modify the Team")});
    OpenTeamChat();
    SetLoader(false);
}

}  // namespace dm
