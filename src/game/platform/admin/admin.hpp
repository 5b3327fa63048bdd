#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/format.hpp"
#include "engine/view.hpp"
#include "game/backend/analytics/global_analytics_data.hpp"
#include "game/teams/data/dummy_data.hpp"
#include "services/cloud/cloud_references.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

struct Qor_LBUserDetail;
struct Qor_DazirPassRewardInfo;

/// The developers' tools on the shared cloud, for a tester's device or the editor. On a cloud server they act with
/// the operator's right, under the token that the device's settings name (`OperatorToken`), which the server checks;
/// never in the player's session. The file cloud checks no rights.
namespace DevCloud {

/// Whether this run may use them.
bool IsAllowed();
/// Empty when the device has none.
const std::string& OperatorToken();

}  // namespace DevCloud

namespace NewTeamChat {

/// Moves a team's lead and its members about, as only the operator may.
class Qor_FirebaseTeamChatAdmin : public Component {
public:
    std::string Admin_UserId, Admin_TeamId;
    /// What each operation came to, for the screen: a term and its arguments.
    Event<std::string, std::vector<FormatArg>> reported;

    static bool CheckIsTester();

    /// Gives the team to the user, who joins it if there is room; a team that is full and does not hold the user
    /// keeps its leader.
    void ChangeTeamLeader_OnlyAdmin();
    void AddUserInTeam_OnlyAdmin();
    void RemoveUserFromTeam_OnlyAdmin();
    /// Only looks the user up: nothing says what removing one would take away.
    void RemoveUser_OnlyAdmin();

    /// Made-up players and a team of them, which the tools make once a run.
    DummyData testPlayers;
    /// Ten players, and a team of them if the one picked to lead it is strong enough.
    void TestUsersGenerator();
    /// Makes the made-up players and teams stored ones, as the operator.
    void LoadUsersAndTeamsOnServer();

private:
    /// The writes go together or not at all, and the caches take them once the cloud has.
    Routine Write(std::string done, std::vector<std::pair<std::string, CloudMap>> users,
        std::vector<std::pair<std::string, CloudMap>> teams, CloudWrite::Kind kind = CloudWrite::Kind::Update);
    void Report(std::string term, std::vector<FormatArg> args = {});
};

}  // namespace NewTeamChat

/// Reads another player's analytics record from the player's cloud save.
class Qor_GetOtherUserGlobalAnylytic : public Component {
public:
    std::string userID;
    std::optional<GlobalAnalyticsData> userAnylyticDatas;
    Event<std::string, std::vector<FormatArg>> reported;

    void FetchAnylyticData();

private:
    Routine Fetch(std::string id);
};

namespace DevTools {

/// One player's figures, from the cloud save.
struct Qor_UserStatistic {
    std::string userId, displayName;
    /// `areaIndex` is never filled.
    int levelNumber = 0, coin = 0, areaIndex = 0, tapBreaker = 0, powerGlove = 0, magicWand = 0, seasonPassKeys = 0;
    std::string seasonPassActiveID;
    int seasonPassBoughtCount = 0, seasonPassEndCoinAmount = 0, collectionEventProgress = 0;
    DM_RECORD(userId, displayName, levelNumber, coin, areaIndex, tapBreaker, powerGlove, magicWand, seasonPassKeys,
        seasonPassActiveID, seasonPassBoughtCount, seasonPassEndCoinAmount, collectionEventProgress);
};

struct Qor_AllUserSaveFile {
    std::vector<Qor_UserStatistic> allUserData;
    DM_RECORD(allUserData);
};

/// Walks the cached users, reads each one's cloud save, and writes their figures to a file in the data folder, in a
/// folder of the exporter's own.
class Qor_GetBoosterData : public Component {
public:
    static constexpr auto DefaultFile = "UserStatistics.json", Folder = "Statistics";

    /// A file name in the exporter's folder: a path is refused.
    std::string jsonFilePath = DefaultFile;
    /// One more than this is read.
    int maxDataToGet = 100;
    Qor_AllUserSaveFile userSaveClass;
    Event<std::string, std::vector<FormatArg>> reported;

    void GetAllUserBoosterData();
    static Qor_UserStatistic AfterUserDataFetch(
        const CloudMap& document, const std::string& userKey, const Qor_LBUserDetail& user);
    /// The coins that the keys past the pass's last step are worth.
    static int SeasonPassEndCoins(int keys, const Qor_DazirPassRewardInfo& rewards);
    /// Where the file `name` goes in the data folder `data`, apart from the files that the game keeps there; none for
    /// a name that is not a plain file name.
    static std::optional<std::filesystem::path> FileFor(const std::filesystem::path& data, const std::string& name);

private:
    Routine Export();
};

}  // namespace DevTools
}  // namespace dm
