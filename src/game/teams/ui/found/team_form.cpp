/*
 * Holds what the forms for founding and changing a team have in common: the text rules, the edited
 * values with their widgets, and the steps that save a change or make a founded team the player's
 * own. A TeamForm is loaded by Reset or Fill, changed through its setters, compared by Matches and
 * written out by ApplyTo. Its setters do nothing until `initialised` is true, so that must be set
 * before the form is filled. The free functions also serve the older create popup, which keeps its
 * own state.
 */
#include "game/teams/ui/found/team_form.hpp"

#include <algorithm>

#include "base/strings.hpp"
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
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

void SetSceneLoading(bool shown) {
    if (const auto ui = Qor_CommonLevelSceneUIManager::Instance) ui->SetLoading(shown);
}

void RunLasting(Component& owner, Routine routine) {
    // The routine is handed to the popup manager when there is one, so that it does not hang on
    // the form that started it; the form itself is only the fallback.
    Component& runner = Qor_PopupManager::THIS ? static_cast<Component&>(*Qor_PopupManager::THIS) : owner;
    runner.StartRoutine(std::move(routine));
}

// Cuts every character above U+FFFF and tells whether there was any. The emoji U+1F600 goes, while
// the heart U+2764 stays. Text without such characters is left untouched.
bool StripBeyondBasicPlane(std::string& text) {
    std::u32string decoded = DecodeUtf8(text);
    const auto beyond = [](char32_t c) { return c > 0xFFFF; };
    if (std::ranges::none_of(decoded, beyond)) return false;
    std::erase_if(decoded, beyond);
    text = EncodeUtf8(decoded);
    return true;
}

std::string TeamTextRefusal(
    std::string_view name, std::string& description, int badge, const TeamTextLimits& limits, TeamTextWording wording) {
    // The description is already shortened when this refusal is returned, so the same call made
    // again with it gets past this line. The name is not filtered here.
    if (StripBeyondBasicPlane(description)) return "Invalid Characters!";
    const bool nameBlank = IsBlank(name), descriptionBlank = IsBlank(description);
    // Blank but not empty means that something was typed, yet nothing that counts. It gets its own
    // message, while an empty field falls through to the "atleast" ones below.
    if (nameBlank && descriptionBlank && !name.empty() && !description.empty()) return "Invalid Characters!";
    if (nameBlank && !name.empty()) return "Invalid Characters in TeamName!";
    if (descriptionBlank && !description.empty()) return "Invalid Characters in TeamDescription!";
    const bool counted = wording == TeamTextWording::Counted;
    // Lengths are counted in UTF-16 units, not bytes, so an accented letter that takes two bytes
    // in UTF-8 still counts as one. With a minimum of 3, "ab" is refused and "abc" passes.
    if (nameBlank || Utf16Length(name) < limits.nameMin) {
        return counted ? Translate("Please Enter TeamName atleast {0} Characters!", limits.nameMin)
                       : "Please Enter TeamName atleast 3 Characters!";
    }
    if (descriptionBlank || Utf16Length(description) < limits.descriptionMin) {
        return counted ? Translate("Please Enter TeamDescription atleast {0} Characters!", limits.descriptionMin)
                       : "Please Enter TeamDescription atleast 5 Characters!";
    }
    if (Utf16Length(name) > limits.nameMax) {
        return counted ? Translate("Please maintain TeamName in {0} to {1} Characters!", limits.nameMin, limits.nameMax)
                       : "Please maintain TeamName in 3 to 12 Characters!";
    }
    if (Utf16Length(description) > limits.descriptionMax) {
        if (counted) {
            return Translate("Please maintain TeamDescription in {0} to {1} Characters!", limits.descriptionMin,
                limits.descriptionMax);
        }
        // The fixed sentences cannot take numbers, so the one for 20 is picked by the limit and
        // any other maximum gets the sentence for 30. A form with a new maximum needs the counted
        // wording or a sentence of its own.
        return limits.descriptionMax == 20 ? "Please maintain TeamDescription in 5 to 20 Characters!"
                                           : "Please maintain TeamDescription in 5 to 30 Characters!";
    }
    // Number 0 is the placeholder and means that no badge was chosen. It is tested last, so a
    // player hears about the texts first.
    if (badge == 0) return "Please Select TeamBadge!";
    return {};
}

// The founder is leader and sole member, so the count is 1 and the member list is just the
// founder's ID. Type, badge and required level are left for the caller to set.
TeamRecord FoundedTeam(const Qor_LBUserDetail& founder, std::string id, std::string name, std::string description) {
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = std::move(id);
    team->TeamName = std::move(name);
    team->TeamDESC = std::move(description);
    team->Help = 0;
    team->Leader = founder.ID;
    team->Member = 1;
    team->TeamScore = Qor_TeamManager::CountedLevel(founder);
    team->Country = founder.Country;
    team->TeamUserIDs = founder.ID;
    return team;
}

void TeamForm::SetTeamType(std::string_view typeName) {
    if (!initialised) return;
    // Any name other than the private one counts as public, an empty or unknown one included.
    modifyteamType = typeName == TeamType_Private ? SelectTeamType::Private : SelectTeamType::Public;
    if (TeamTypeText) TeamTypeText->SetTerm(TypeName());
}

void TeamForm::ChangeTeamType() {
    if (!initialised) return;
    SetTeamType(modifyteamType == SelectTeamType::Private ? TeamType_Public : TeamType_Private);
}

void TeamForm::SetRequiredLevel(int level) {
    if (!initialised) return;
    modifyRequiredLevel = level;
    if (RequiredLevelText) RequiredLevelText->SetNumber(level);
    // Read afresh on each change, because IncreaseRequiredLevel uses this stored value as its
    // ceiling.
    UserReachLevel = Qor_CurrentUser::User()->reachLevel;
    const bool raise = level >= 1, lower = level >= 2 ? level <= UserReachLevel : level <= 0;
    if (IncreaseRequiredLvl) IncreaseRequiredLvl->SetInteractable(raise);
    if (DecreaseRequiredLvl) DecreaseRequiredLvl->SetInteractable(lower);
}

void TeamForm::DicreaseRequiredLevel() {
    if (arrowsNeedSignIn && !Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return;
    }
    // Stops at 1: from 2 it goes to 1, and from 1 nothing happens.
    if (initialised && modifyRequiredLevel > 1) SetRequiredLevel(modifyRequiredLevel - 1);
}

void TeamForm::IncreaseRequiredLevel() {
    if (arrowsNeedSignIn && !Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return;
    }
    if (!initialised) return;
    // With a reached level of 12, a press at 11 gives 12 and the next press only shows the
    // message.
    if (modifyRequiredLevel < UserReachLevel) {
        SetRequiredLevel(modifyRequiredLevel + 1);
    } else {
        Toast("Required more level!!");
    }
}

void TeamForm::SetChangeTeamIcon(int index) {
    if (!initialised) return;
    const SpriteList& badges = TeamModule().TeamIconList;
    // A stored number that the list does not have shows the placeholder instead of reading past
    // the end.
    if (index < 0 || index >= badges.Count()) index = 0;
    ChangeTeamIconIndex = index;
    if (TeamBadgeImg) TeamBadgeImg->sprite = badges[index];
}

void TeamForm::Reset() {
    if (!initialised) return;
    if (TeamName) TeamName->SetText("");
    if (TeamDescription) TeamDescription->SetText("");
    SetTeamType(TeamType_Public);
    SetRequiredLevel(MinLevelToCreateTeam);
    SetChangeTeamIcon(0);
}

void TeamForm::Fill(const Qor_TeamDetail& team) {
    if (!initialised) return;
    if (TeamName) TeamName->SetText(team.TeamName);
    if (TeamDescription) TeamDescription->SetText(team.TeamDESC);
    SetTeamType(team.TeamType);
    SetRequiredLevel(team.RequiredLevel);
    SetChangeTeamIcon(team.TeamIcon);
}

std::string TeamForm::Name() const {
    return TeamName ? TeamName->GetText() : std::string();
}

std::string TeamForm::Description() const {
    return TeamDescription ? TeamDescription->GetText() : std::string();
}

// Compares all five values that a player can edit, so true means that saving would change nothing
// in the given record.
bool TeamForm::Matches(const Qor_TeamDetail& team) const {
    return team.TeamName == Name() && team.TeamDESC == Description() && team.TeamType == TypeName() &&
           team.RequiredLevel == modifyRequiredLevel && team.TeamIcon == ChangeTeamIconIndex;
}

void TeamForm::ApplyTo(Qor_TeamDetail& team) const {
    team.TeamName = Name();
    team.TeamDESC = Description();
    team.TeamType = TypeName();
    team.RequiredLevel = modifyRequiredLevel;
    team.TeamIcon = ChangeTeamIconIndex;
}

Task<bool> TeamForm::Save(TeamRecord edited) {
    // The edit is copied into the callback, so later changes to `edited` do not reach it. Only the
    // five form values are written over the stored team; its score, members and leader stay as the
    // cloud has them.
    return Qor_TeamManager::ChangeTeam(edited, [edit = *edited](Qor_TeamDetail& stored) {
        stored.TeamName = edit.TeamName;
        stored.TeamDESC = edit.TeamDESC;
        stored.TeamType = edit.TeamType;
        stored.RequiredLevel = edit.RequiredLevel;
        stored.TeamIcon = edit.TeamIcon;
    });
}

// To be called once the team exists in the cloud, as it charges the price without checking the
// balance: 250 coins at a price of 100 leave 150.
void TeamForm::Settle(const TeamRecord& founded, int price) {
    const UserRecord player = Qor_CurrentUser::User();
    Qor_CurrentTeam::Initialize();
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(founded);
    // Must be set before UpdateUserToServer, which is given this record, or the player would be
    // sent without the new team.
    player->TeamID = founded->TeamID;
    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, founded->TeamID);
    Qor_UserManager::UpdateUserToServer(player);
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, Qor_MyDB::GetRewardData(RewardTypes::Coin) - price);
    // Raised after the new balance is saved, so that listeners who read it get the reduced amount.
    Qor_GameDelegates::Raise_OnCoinUpdate();
    Qor_APIHandler::IsUserLeaveTeam = false;
}

}  // namespace dm
