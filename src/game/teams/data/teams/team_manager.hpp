#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/task.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {
struct CloudSnapshot;
}

/// The only reader and writer of team documents. No task fails: offline, or after a logged error, the result is false,
/// null or empty. A change of a stored team is tried again when somebody else wrote it meanwhile; nothing else is.
namespace dm::Qor_TeamManager {

/// Creates the document, only where none of that id is stored. On such a clash the team takes the id that `drawId`
/// gives, a few times over; without it, or after the last, nothing is written.
Task<bool> AddNewTeamToServer(TeamRecord team, std::function<std::string()> drawId = {});
/// Sends all fields; a team that has been deleted stays so. Only for a record that no other player changes: any
/// other write changes only what it changes, through one of the two below.
Task<bool> UpdateTeamToServer(TeamRecord team);
/// Writes just `fields`, with the time of the write; a team that has been deleted stays so.
Task<bool> UpdateTeamFields(std::string teamId, CloudMap fields);
/// Changes the team as it is stored, not as this device last saw it: `change` is shown the stored record, and the
/// fields that it alters are written unless somebody else wrote the team meanwhile, in which case it is shown their
/// version and asked again. `team` then takes the stored record, changed or not. False offline, when the team is
/// gone or after a logged error. With a `member`, that player's record follows in the same commit: it names the team
/// while the changed team lists them, and no team once it does not, so that no kill leaves the two telling apart.
/// `mayList`, where given, is shown the member's stored record: where it says no, or there is none, nothing is
/// written, and the result is false. A `level` above nothing is the member's own, which her record, while the team
/// lists her, is written to hold where it holds less: the cloud counts what she adds to the team's total by it.
using RecordTest = std::function<bool(const CloudSnapshot& record)>;
Task<bool> ChangeTeam(TeamRecord team, std::function<void(Qor_TeamDetail& stored)> change,
    const std::string& member = {}, RecordTest mayList = {}, int level = 0);
/// Mends the stored team as `mend` mended the cached one, so long as it still lists the members `listedIds` that the
/// cached one listed when the mend was judged; otherwise this device was behind, and `team` only takes the stored
/// record.
Task<bool> MendTeam(TeamRecord team, std::string listedIds, std::function<void(Qor_TeamDetail&)> mend);
enum class Joining { Joined, Full, Failed };
/// Adds `user` to the team's members, here and as stored, unless it lists them already (which counts as joined), or
/// the stored team is full; their record names the team, and holds their level, in the same commit. While the stored
/// team still lists the members that this one did, it takes the count and the score that this one shows; otherwise
/// somebody joined or left meanwhile, and the user is added to what it holds.
Task<Joining> AddTeamMember(TeamRecord team, const Qor_LBUserDetail& user);
enum class Admitting { Admitted, AlreadyIn, InAnother, Full, Failed };
/// The leader's taking in of `user`, who asked to join: as `AddTeamMember`, but only while the user's stored record
/// names no team, or this one (`AlreadyIn`, when it tells nobody anything new); `InAnother` when it names another.
Task<Admitting> AdmitMember(TeamRecord team, Qor_LBUserDetail user);
/// With its chat. Its cached members are left without a team. How the team's delete ended: offline, nothing is written.
Task<online::Written> DeleteTeamFromServer(std::string teamId);

/// A team's total moved by a member's share (`direction` 1 as she joins, -1 as she goes), either of which a peer's
/// record may put out of all range: a total below nothing is nothing, a share below nothing moves it not at all, and
/// the total stays a count that the cloud takes.
int MovedTotal(int total, int share, int direction);
/// A member's share of her team's total of levels, as her cloud record holds her level: no more than the game's last
/// level, which a tester's shortcut may set her game past, and nothing below nothing.
int CountedLevel(const Qor_LBUserDetail& member);
/// The listed ids but the player's, each once.
std::vector<std::string> OtherMembers(const Qor_TeamDetail& team, const std::string& playerId);
/// What the old team keeps when `player` leaves it: the ids, and a leader among them (the first of `cachedOrder` that
/// stays, or of the listed ids where none of it does, unless the co-leader does), with a co-leader only if that one
/// stays and does not lead.
void TakeOutOfTeam(Qor_TeamDetail& team, const Qor_LBUserDetail& player, const std::vector<std::string>& cachedOrder);
/// A leave of `teamId`, or a switch from it, is under way, and `LeavingDone` once that team has let the player go.
/// Both are stored in the frame that calls them.
void NoteLeaving(const std::string& teamId);
void LeavingDone();
/// Once the cloud is there: a leave or switch that a stop cut short, after the player's stored record had moved on
/// from the team that it left, is finished, so that no team lists a player whose record names another. One whose
/// record still names that team did not happen, and is forgotten.
Task<> FinishLeaving();

/// Leaves the caches alone.
Task<TeamRecord> FetchTeam(std::string id);
// These two look in the caches first, and cache what they find.
Task<TeamRecord> GetTeamFromServerByTeamID(std::string teamId);
Task<TeamList> GetTeamsFromServerByTeamName(std::string teamName);
/// Takes a team that no longer exists out of both caches.
void Forget(const std::string& teamId);

/// The cached team, once users and teams are loaded.
TeamRecord GetTeamDetails(const std::string& teamId);
int GetTotalUsersInTeamFromAllUsersData(const std::string& teamId);
/// The player's team is a cached one.
bool IsJoinedTheTeam();
int GetOnlineTeamMembersCount();

// Maintenance.

Task<bool> DeleteAllTeams();
/// Those with no members, no id, or the id of an earlier document.
Task<bool> DeleteNulliDTeams();

}  // namespace dm::Qor_TeamManager
