/*
 * Answers the team buttons and provides ids, names and user merging for the team screens. The two
 * click handlers share a helper that opens a popup when a condition holds and shows a toast
 * otherwise. Fresh ids are drawn at random and checked against the cached users and teams, while
 * an arriving user is either added or merged into the record already held.
 */
#include "game/teams/ui/team_screens.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "game/core/debug_file.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/join/find_team_popup.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::TeamScreens {
namespace {

void OpenOrToast(bool canOpen, SelectPopup popup, std::string_view otherwise) {
    if (canOpen)
        Qor_PopupManager::THIS->WhichPopupOn(popup, false);
    else
        Qor_ToastMessageController::ShowToastMessage(otherwise);
}

// std::tie makes a tuple of references, so assigning one of these to another copies field by
// field. A field left out, such as ID, keeps its cached value.
auto SharedFieldsOf(Qor_LBUserDetail& user) {
    return std::tie(user.DisplayName, user.AvtarPic, user.AvtarFrame, user.reachLevel, user.Country, user.TeamID,
        user.IsActive, user.Help, user.Request, user.EmailId);
}

}  // namespace

void TeamIconClick() {
    OpenOrToast(
        !Qor_CurrentTeam::Team()->TeamID.empty(), SelectPopup::AboutLeaveTeamPopup, "Please Create Or Join Team!");
}

void SearchClick(bool isChooseTopTeam) {
    if (Qor_APIHandler::isdebugTest)
        Qor_DebugFile::DebugNormalMsg(
            std::string("SearchTeam IsChooseTopTeam?: ") + (isChooseTopTeam ? "true" : "false"));
    const UserRecord player = Qor_CurrentUser::User();
    // For the top teams one cached team is enough. Otherwise a team that requires level 20 counts
    // for a player at 20 but not at 19, and without a player record none counts.
    const auto isListed = [&](const auto& entry) {
        return isChooseTopTeam || (player && entry.second->RequiredLevel <= player->reachLevel);
    };
    const bool listed = std::ranges::any_of(Qor_AllTeams::Teams, isListed);
    OpenOrToast(listed, SelectPopup::Qor_FindTeamPopup, "No Records has been Found!");
    if (listed) {
        Qor_PopupManager::THIS->WhenOpen(SelectPopup::Qor_FindTeamPopup, [isChooseTopTeam] {
            if (const auto popup = Qor_FindTeamPopup::THIS) popup->SetData(isChooseTopTeam);
        });
    }
}

int GetRandomTeamId() {
    return Random().Range(1'000'000, 99'999'999);
}

std::string GetUniqueId() {
    std::string id;
    do id = std::to_string(GetRandomTeamId());
    while (CheckUserIdIsExist(id));
    return id;
}

bool CheckUserIdIsExist(const std::string& id) {
    return Qor_AllUsers::Users.contains(id) || Qor_AllTeams::Teams.contains(id);
}

std::string GetRandomName() {
    std::string name = "Aaaa";
    // An offset of 25 turns 'A' into 'Z' and 'a' into 'z', so each place keeps its case.
    for (char& letter : name) letter = static_cast<char>(letter + Random().Range(0, 26));
    return name;
}

void AddUserIfNotExist(const UserRecord& user) {
    const UserRecord cached = Qor_AllUsers::GetUserDetail(user->ID);
    if (!cached) return Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    SharedFieldsOf(*cached) = SharedFieldsOf(*user);
    Qor_DebugFile::DebugMsgWithColor(user->DisplayName + ": User Already Exist!", "yellow");
}

}  // namespace dm::TeamScreens
