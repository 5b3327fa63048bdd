#include "game/teams/data/teams/team_manager.hpp"

#include <limits>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::Qor_TeamManager {
namespace {

using namespace online;

/// Teams read by id or by name, among them those that the team cache refuses.
std::unordered_map<std::string, TeamRecord> FetchedTeam_Dict;
const bool forgets = RunEnd::Forget([] { FetchedTeam_Dict.clear(); });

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

Task<bool> AddNewTeamToServer(TeamRecord team, std::function<std::string()> drawId) {
    constexpr int MostDraws = 5;
    for (int draw = 1;; ++draw) {
        const Paths::Document document = Paths::GetLBTeamData(team->TeamID);
        if (!IsAvailable() || !document) co_return false;
        // Only where no team of that id is stored: a replaced team would be lost to all of its members.
        CloudBatch batch;
        batch.writes.push_back({.kind = CloudWrite::Kind::Require, .document = *document, .version = 0});
        batch.Set(*document, team->ToDictionary());
        try {
            co_await batch.Commit();
            break;
        } catch (const CloudConflict&) {
            if (!drawId || draw == MostDraws) {
                LogError("TeamNotAdded Cause : a team of the id {} exists already", team->TeamID);
                co_return false;
            }
        } catch (const std::exception& error) {
            LogError("TeamNotAdded Cause : {}", error.what());
            co_return false;
        }
        team->TeamID = drawId();
    }
    Qor_DebugFile::DebugMsgWithColor("TeamAdded", "green");
    co_return true;
}

Task<bool> UpdateTeamToServer(TeamRecord team) {
    const Paths::Document document = Paths::GetLBTeamData(team->TeamID);
    if (!IsAvailable() || !document) co_return false;
    team->LastUpdateTime = Clock::Get().UtcNow().UnixSeconds();
    co_return co_await Outcome(document->Update(team->ToDictionary()), "Error ");
}

Task<bool> UpdateTeamFields(std::string teamId, CloudMap fields) {
    const Paths::Document document = Paths::GetLBTeamData(teamId);
    if (!IsAvailable() || !document) co_return false;
    fields[Qor_TeamDetail::LastUpdateTime_Path] = Clock::Get().UtcNow().UnixSeconds();
    co_return co_await Outcome(document->Update(std::move(fields)), "Error ");
}

/// The fields of the player's record that keep it in step with the team as changed: none where it is already.
CloudMap MembershipFields(const Qor_TeamDetail& team, const std::string& member, const CloudSnapshot& record) {
    const std::string named(Trim(record[Qor_LBUserDetail::TeamID_Path].ToString()));
    const std::string names = team.Lists(member) ? team.TeamID : named == team.TeamID ? std::string() : named;
    if (names == named) return {};
    return {{Qor_LBUserDetail::TeamID_Path, names},
        {Qor_LBUserDetail::LastUpdateTime_Path, Clock::Get().UtcNow().UnixSeconds()}};
}

Task<bool> ChangeTeam(TeamRecord team, std::function<void(Qor_TeamDetail& stored)> change, const std::string& member,
    RecordTest mayList, int level) {
    const Paths::Document document = Paths::GetLBTeamData(team->TeamID);
    std::vector<Paths::Document> documents = {document};
    if (!IsBlank(member)) documents.push_back(Paths::GetLBUserData(member));
    if (!IsAvailable() || !std::ranges::all_of(documents, &Paths::Document::has_value)) co_return false;
    // What `change` made of the stored record, at the last attempt; none when it is gone, or was not to be written.
    const auto after = std::make_shared<std::optional<Qor_TeamDetail>>();
    const auto changed = [after, change = std::move(change), id = team->TeamID, member, mayList = std::move(mayList),
                             level](size_t index, const CloudSnapshot& stored) -> std::optional<CloudMap> {
        // The member's record comes second, after the team's change.
        if (index > 0) {
            if (!*after) return CloudMap{};
            if (mayList && !(stored.exists && mayList(stored))) {
                after->reset();
                return std::nullopt;
            }
            if (!stored.exists) return CloudMap{};
            CloudMap fields = MembershipFields(**after, member, stored);
            const int64_t* reach = stored[Qor_LBUserDetail::ReachLevel_Path].As<int64_t>();
            if (level > 0 && (*after)->Lists(member) && (!reach || *reach < level))
                fields[Qor_LBUserDetail::ReachLevel_Path] = int64_t{level};
            return fields;
        }
        const Qor_TeamDetail before(stored.fields, id);
        Qor_TeamDetail& made = after->emplace(before);
        change(made);
        const CloudMap was = before.ToDictionary();
        CloudMap fields;
        for (auto& [name, value] : made.ToDictionary()) {
            const auto old = was.find(name);
            if (old == was.end() || old->second != value) fields.emplace(name, std::move(value));
        }
        if (fields.empty()) return fields;
        made.LastUpdateTime = Clock::Get().UtcNow().UnixSeconds();
        fields[Qor_TeamDetail::LastUpdateTime_Path] = made.LastUpdateTime;
        return fields;
    };
    ++Qor_APIHandler::FirebaseUpdateRequestCount;
    // A team that an earlier attempt found may be gone by the last: nothing of it is taken then.
    if (!co_await UpdateFrom(documents, changed, "The team " + team->TeamID + " could not be changed: ") || !*after) {
        Qor_DebugFile::DebugNormalMsg("ChangeTeam: the team is gone, or could not be written: " + team->TeamID);
        co_return false;
    }
    *team = std::move(**after);
    co_return true;
}

Task<bool> MendTeam(TeamRecord team, std::string listedIds, std::function<void(Qor_TeamDetail&)> mend) {
    return ChangeTeam(
        std::move(team), [listedIds = std::move(listedIds), mend = std::move(mend)](Qor_TeamDetail& stored) {
            if (stored.TeamUserIDs == listedIds) mend(stored);
        });
}

namespace {

/// `AddTeamMember`, where the member's stored record, where `mayList` is given, must let the team list them.
Task<Joining> TakeMember(TeamRecord team, Qor_LBUserDetail user, RecordTest mayList, int level = 0) {
    if (IsBlank(user.ID)) co_return Joining::Failed;
    // Those listed past a full team count too: the list that the join writes keeps them.
    const auto isFull = [](const Qor_TeamDetail& joined) {
        std::vector<std::string> listed = joined.MemberIds();
        std::ranges::move(joined.ListedPastFull(), std::back_inserter(listed));
        return std::ranges::count_if(listed, [](const std::string& id) { return !IsBlank(id); }) >=
               static_cast<std::ptrdiff_t>(Qor_TeamDetail::MostMembers);
    };
    const auto join = [id = user.ID, level = CountedLevel(user)](Qor_TeamDetail& joined) {
        joined.TeamScore = MovedTotal(joined.TeamScore, level, 1);
        std::vector<std::string> ids = joined.MemberIds();
        ids.push_back(id);
        joined.ListMembers(ids);
    };
    const std::string listed = team->TeamUserIDs;
    const int members = team->Member, score = team->TeamScore;
    const bool joinedHere = !team->Lists(user.ID) && !isFull(*team);
    if (joinedHere) join(*team);
    // Whether the stored team, at the last look, had no room left for the user.
    const auto full = std::make_shared<bool>(false);
    const bool written = co_await ChangeTeam(
        team,
        [=, seen = *team](Qor_TeamDetail& stored) {
            *full = false;
            if (stored.Lists(user.ID)) return;
            if (isFull(stored)) return void(*full = true);
            if (stored.TeamUserIDs != listed) return join(stored);
            stored.Member = seen.Member;
            stored.TeamScore = seen.TeamScore;
            stored.TeamUserIDs = seen.TeamUserIDs;
        },
        user.ID, std::move(mayList), level);
    if (!written) {
        // The team shows here what it holds: it did not take the user.
        if (joinedHere) {
            team->Member = members;
            team->TeamScore = score;
            team->TeamUserIDs = listed;
        }
        co_return Joining::Failed;
    }
    if (!*full) co_return Joining::Joined;
    LogWarning("{} was not added to the team {}: it is full", user.ID, team->TeamID);
    co_return Joining::Full;
}

}  // namespace

Task<Joining> AddTeamMember(TeamRecord team, const Qor_LBUserDetail& user) {
    // The join is her own: her level goes with it, though its upload may have failed before.
    return TakeMember(std::move(team), user, {}, user.reachLevel);
}

Task<Admitting> AdmitMember(TeamRecord team, Qor_LBUserDetail user) {
    // The team that the user's stored record named at the last look; none when it could not be read.
    const auto named = std::make_shared<std::optional<std::string>>();
    const auto mayList = [named, teamId = team->TeamID](const CloudSnapshot& record) {
        const std::string& names = named->emplace(Trim(record[Qor_LBUserDetail::TeamID_Path].ToString()));
        return names.empty() || names == teamId;
    };
    const std::string teamId = team->TeamID;
    const Joining joined = co_await TakeMember(std::move(team), std::move(user), mayList);
    if (*named && !(*named)->empty() && **named != teamId) co_return Admitting::InAnother;
    switch (joined) {
        case Joining::Full: co_return Admitting::Full;
        case Joining::Failed: co_return Admitting::Failed;
        case Joining::Joined: break;
    }
    co_return *named == teamId ? Admitting::AlreadyIn : Admitting::Admitted;
}

Task<Written> DeleteTeamFromServer(std::string teamId) {
    if (Qor_InternetConnection::IsInternetOff()) co_return Written::Refused;
    Qor_Team_Chat_Operations::DeleteChat(teamId);
    Forget(teamId);
    const Paths::Document document = Paths::GetLBTeamData(teamId);
    // An id that names no document names no stored team either.
    if (!document) co_return Written::Done;

    Qor_APIHandler::isUpdateTeams = true;
    const Written deleted = co_await Ending(document->Delete(), "Error : ");
    Qor_APIHandler::isUpdateTeams = false;
    if (Qor_PopupManager::THIS) Qor_PopupManager::THIS->UpdatePopups();
    co_return deleted;
}

int MovedTotal(int total, int share, int direction) {
    const int64_t moved = int64_t{std::max(total, 0)} + direction * int64_t{std::max(share, 0)};
    return static_cast<int>(std::clamp<int64_t>(moved, 0, std::numeric_limits<int32_t>::max()));
}

int CountedLevel(const Qor_LBUserDetail& member) {
    return std::clamp(member.reachLevel, 0, Qor_LBUserDetail::MostLevelsKept);
}

std::vector<std::string> OtherMembers(const Qor_TeamDetail& team, const std::string& playerId) {
    std::vector<std::string> others;
    for (std::string& id : team.MemberIds()) {
        if (!IsBlank(id) && id != playerId && std::ranges::find(others, id) == others.end())
            others.push_back(std::move(id));
    }
    return others;
}

void TakeOutOfTeam(Qor_TeamDetail& team, const Qor_LBUserDetail& player, const std::vector<std::string>& cachedOrder) {
    team.TeamScore = MovedTotal(team.TeamScore, CountedLevel(player), -1);
    team.TeamRequest = MovedTotal(team.TeamRequest, player.Request, -1);
    // The listed ids are kept, those of the members who could not be loaded too; the cached first, best first. One
    // whom the cache still holds and the stored list no longer names was taken out meanwhile, and stays out.
    const std::vector<std::string> listed = OtherMembers(team, player.ID);
    std::vector<std::string> stay, cachedStaying;
    for (const std::string& id : cachedOrder) {
        if (std::ranges::find(listed, id) == listed.end() || std::ranges::find(stay, id) != stay.end()) continue;
        stay.push_back(id);
        cachedStaying.push_back(id);
    }
    for (const std::string& id : listed) {
        if (std::ranges::find(stay, id) == stay.end()) stay.push_back(id);
    }
    team.ListMembers(stay, player.ID);
    // Where the records of none of those who stay could be read, the lead goes to one as the team lists them: a
    // leader who stayed the leader of a team she has left would leave it with nobody to take players in.
    const std::vector<std::string>& heirs = cachedStaying.empty() ? stay : cachedStaying;
    if (team.Leader == player.ID && !heirs.empty()) {
        const bool coLeaderStays = std::ranges::find(heirs, team.CoLeader) != heirs.end();
        team.Leader = coLeaderStays ? team.CoLeader : heirs.front();
    }
    // A co-leader who leaves, or who now leads, is no longer the co-leader.
    if (team.CoLeader == player.ID || team.CoLeader == team.Leader) team.CoLeader.clear();
}

void NoteLeaving(const std::string& teamId) {
    SPrefs::SetString(TeamChatModuleCommonStringKeys::UnfinishedLeave, teamId);
}

void LeavingDone() {
    SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::UnfinishedLeave);
}

Task<> FinishLeaving() {
    const std::string left = SPrefs::GetString(TeamChatModuleCommonStringKeys::UnfinishedLeave);
    const std::string id = Qor_CurrentUser::StoredId();
    if (left.empty() || IsBlank(id) || !IsAvailable()) co_return;
    const std::optional<CloudSnapshot> record =
        co_await Read(Paths::GetLBUserData(id), "The record of a player who was leaving a team could not be read: ");
    // Unread, it waits for the next start.
    if (!record) co_return;
    const Qor_LBUserDetail player(record->fields, id);
    if (!record->exists || Trim(player.TeamID) == left) co_return LeavingDone();
    const TeamRecord team = co_await FetchTeam(left);
    if (team && team->Lists(id)) {
        LogWarning("A leave of the team {} was cut short: the team lets the player go now", left);
        if (OtherMembers(*team, id).empty()) {
            if (co_await DeleteTeamFromServer(left) != Written::Done) co_return;
        } else if (!co_await ChangeTeam(
                       team,
                       [player, id](Qor_TeamDetail& stored) {
                           if (stored.Lists(id)) TakeOutOfTeam(stored, player, stored.MemberIds());
                       },
                       id)) {
            co_return;
        }
    }
    LeavingDone();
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
    if (const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamId)) {
        // A copy fetched earlier takes the cache's newer one, so that it is not handed out once the cache lets go.
        if (const auto fetched = FetchedTeam_Dict.find(teamId); fetched != FetchedTeam_Dict.end())
            fetched->second = cached;
        co_return cached;
    }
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

// By the team's list rather than the whole cache: a start may put thousands of players online, and each tells.
int GetOnlineTeamMembersCount() {
    const std::string& teamId = Qor_CurrentUser::User()->TeamID;
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(teamId);
    if (IsBlank(teamId) || !team) return 0;
    std::vector<std::string> listed = team->MemberIds();
    std::ranges::sort(listed);
    const auto [end, last] = std::ranges::unique(listed);
    listed.erase(end, last);
    return static_cast<int>(std::ranges::count_if(listed, [&](const std::string& id) {
        const UserRecord user = Qor_AllUsers::GetUserDetail(id);
        return user && Qor_AllUsers::IsUserOnline(id) && Qor_AllUsers::IsInTeam(*user, teamId, listed);
    }));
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
