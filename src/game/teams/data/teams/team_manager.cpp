#include "game/teams/data/teams/team_manager.hpp"

#include "base/clock.hpp"
#include "base/strings.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm::Qor_TeamManager {
namespace {

using namespace online;

/// Teams read by id or by name, among them those that the team cache refuses.
std::unordered_map<std::string, TeamRecord> FetchedTeam_Dict;

void Remember(const std::string& documentId, const TeamRecord& team) {
    FetchedTeam_Dict[documentId] = team;
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(team);
}

/// `doom` is shown each team's document, and adds what is to go.
Task<bool> Purge(std::function<void(const CloudSnapshot&, CloudBatch&)> doom) {
    Qor_APIHandler::isUpdateTeams = true;
    const auto documents = co_await Find(Paths::GetLBTeamPath(), "Exception : ");
    Qor_APIHandler::isUpdateTeams = false;
    if (!documents) co_return false;
    CloudBatch batch;
    for (const CloudSnapshot& snapshot : *documents) doom(snapshot, batch);
    co_return co_await Outcome(batch.Commit(), "Exception : ");
}

}  // namespace

Task<bool> AddNewTeamToServer(TeamRecord team) {
    const Paths::Document document = Paths::GetLBTeamData(team->TeamID);
    if (!IsAvailable() || !document) co_return false;
    if (!co_await Outcome(document->Set(team->ToDictionary()), "TeamNotAdded Cause : ")) co_return false;
    Qor_DebugFile::DebugMsgWithColor("TeamAdded", "green");
    co_return true;
}

Task<bool> UpdateTeamToServer(TeamRecord team) {
    const Paths::Document document = Paths::GetLBTeamData(team->TeamID);
    if (!IsAvailable() || !document) co_return false;
    team->LastUpdateTime = Clock::Get().UtcNow().UnixSeconds();
    co_return co_await Outcome(document->Update(team->ToDictionary()), "Error ");
}

Task<> DeleteTeamFromServer(std::string teamId) {
    if (Qor_InternetConnection::IsInternetOff()) co_return;
    Qor_Team_Chat_Operations::DeleteChat(teamId);
    Forget(teamId);
    const Paths::Document document = Paths::GetLBTeamData(teamId);
    if (!document) co_return;

    Qor_APIHandler::isUpdateTeams = true;
    co_await Outcome(document->Delete(), "Error : ");
    Qor_APIHandler::isUpdateTeams = false;
    if (Qor_PopupManager::THIS) Qor_PopupManager::THIS->UpdatePopups();
}

Task<TeamRecord> FetchTeam(std::string id) {
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) co_await Qor_FirebaseInit::InitFirebase();
    if (IsBlank(id)) co_return nullptr;
    const auto snapshot = co_await Read(Paths::GetLBTeamData(id), "FetchTeam : ");
    if (!snapshot) co_return nullptr;
    if (snapshot->exists) co_return std::make_shared<Qor_TeamDetail>(snapshot->fields, id);
    Qor_DebugFile::DebugNormalMsg("FetchTeam userdoct is null: " + id);
    co_return nullptr;
}

Task<TeamRecord> GetTeamFromServerByTeamID(std::string teamId) {
    if (!IsAvailable()) co_return nullptr;
    if (const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamId)) co_return cached;
    if (FetchedTeam_Dict.contains(teamId)) co_return FetchedTeam_Dict.at(teamId);
    const TeamRecord team = co_await FetchTeam(teamId);
    if (team) Remember(teamId, team);
    co_return team;
}

Task<TeamList> GetTeamsFromServerByTeamName(std::string teamName) {
    TeamList teams;
    const Paths::Collection all = Paths::GetLBTeamPath();
    if (!IsAvailable() || !all) co_return teams;
    for (const auto& [id, team] : Qor_AllTeams::Teams) {
        if (team->TeamName == teamName) co_return TeamList{team};
    }
    const auto found = co_await Find(all->WhereEqualTo(Qor_TeamDetail::TeamName_Path, teamName), "NotFound: ");
    if (!found) co_return teams;
    for (const CloudSnapshot& snapshot : *found) {
        teams.push_back(std::make_shared<Qor_TeamDetail>(snapshot.fields, snapshot.Id()));
        Remember(snapshot.Id(), teams.back());
    }
    co_return teams;
}

void Forget(const std::string& teamId) {
    FetchedTeam_Dict.erase(teamId);
    Qor_AllTeams::RemoveTeam(teamId);
}

TeamRecord GetTeamDetails(const std::string& teamId) {
    return Qor_APIHandler::IsLoadedUsersAndTeams() ? Qor_AllTeams::GetTeamDetail(teamId) : nullptr;
}

int GetTotalUsersInTeamFromAllUsersData(const std::string& teamId) {
    return static_cast<int>(Qor_AllUsers::GetUsersInTeam(teamId).size());
}

bool IsJoinedTheTeam() {
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    if (Qor_AllTeams::GetTeamDetail(teamId)) return true;
    if (!teamId.empty()) Qor_DebugFile::DebugNormalMsg("UserLefts team left due to team Load Issue");
    return false;
}

int GetOnlineTeamMembersCount() {
    const UserList members = Qor_AllUsers::GetUsersInTeam(Qor_CurrentUser::User()->TeamID);
    return static_cast<int>(std::ranges::count_if(members, Qor_AllUsers::IsUserOnline, &Qor_LBUserDetail::ID));
}

Task<bool> DeleteAllTeams() {
    Qor_Team_Chat_Operations::DeleteAllChat();
    return Purge([](const CloudSnapshot& snapshot, CloudBatch& batch) { batch.Delete(snapshot.document); });
}

Task<bool> DeleteNulliDTeams() {
    if (!IsAvailable()) return Task<bool>::Resolved(false);
    return Purge([seen = std::set<std::string>()](const CloudSnapshot& snapshot, CloudBatch& batch) mutable {
        const std::string id = snapshot[Qor_TeamDetail::TeamID_Path].ToString();
        const bool isFirst = seen.insert(id).second;
        // A count that cannot be read is not known to be 0.
        if (isFirst && !id.empty() && snapshot[Qor_TeamDetail::Member_Path].ToInt(1) != 0) return;
        batch.Delete(snapshot.document);
        if (const Paths::Document chat = Paths::GetLBTeamChatHistoryRoot(id)) batch.Delete(*chat);
    });
}

}  // namespace dm::Qor_TeamManager
