#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/task.hpp"
#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"
#include "game/events/team/squad_league/league_claims.hpp"

namespace dm {

struct Qor_LBUserDetail;
struct Qor_TeamDetail;

/// A member of the player's team, as the snapshot counts them.
struct TeamTournamentUser {
    std::string UserID, DisplayName;
    int Avtar = 0, Frame = 0;
    int StartScore = 0, ReachScore = 0;
    int Rank = 0;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartScore, ReachScore, Rank);

    /// Wide enough for any two stored scores.
    int64_t Contribution() const { return std::max<int64_t>(0, int64_t{ReachScore} - StartScore); }
};

/// A team of the league, the player's own among them.
struct TeamTournamentTeam {
    std::string TeamID, TeamName;
    int Qor_TeamBadge = 0;
    int Member = 0;
    std::string Leader;
    int StartScore = 0, ReachScore = 0;
    int Rank = 0;
    DM_RECORD(TeamID, TeamName, Qor_TeamBadge, Member, Leader, StartScore, ReachScore, Rank);

    int64_t Contribution() const { return std::max<int64_t>(0, int64_t{ReachScore} - StartScore); }
};

/// The device's snapshot of a league: the player's team and the teams that it plays against.
struct TeamTournamentUsersClass {
    int64_t StartDate = 0;
    std::string CurrentUserID, TeamId;
    bool IsClaimed = false;
    std::optional<std::vector<TeamTournamentUser>> eventGrpUsers;
    std::optional<std::vector<TeamTournamentTeam>> eventGrpTeams;
    DM_RECORD(StartDate, CurrentUserID, TeamId, IsClaimed, eventGrpUsers, eventGrpTeams);
};

/// The tuning of the Squad League, from assets/data/events/squad_league.json.
struct Qor_SquadLeagueData {
    /// Entry i is the reward of the team in place i + 1; each member who scored enough gets a share of it.
    Rewards TeamRewards;
    int ShareDivisor = 30;
    /// The least that a member must score for a share, and the fewest members of a team that plays.
    int RequiredScore = 5, LeastMembers = 5;
    DM_RECORD(TeamRewards, ShareDivisor, RequiredScore, LeastMembers);
};

/// Banks a point for each level won while the league runs.
namespace TeamTournamentScoreCollect {
inline bool IsEventActiveAndUnlocked = false;
inline int ScoreAmount = 0;
void IncreaseScore(int amount);
void CollectIncreasedScore();
void ResetCollectedScore();
inline int GetScoreAmount() {
    return ScoreAmount;
}
bool CanCollectReward();
}  // namespace TeamTournamentScoreCollect

/// The Squad League: a snapshot of the player's team against every team of five or more, counted from the members'
/// cloud records, with the team totals written back to the team records. It lives in the home scene.
class Qor_SquadLeagueManager : public Component {
public:
    static constexpr auto EventKey = "TeamTournamentEvent";
    static inline Ref<Qor_SquadLeagueManager> Instance;

    explicit Qor_SquadLeagueManager(Qor_SquadLeagueData data) : data(std::move(data)) {}

    const Qor_SquadLeagueData data;
    std::optional<TeamTournamentUsersClass> teamTournamentUsersClass;
    bool isActivateTeamTournamentLoaded = false;
    /// The snapshot belongs to the league that runs now.
    bool IsNewRecord = false;
    /// For testers: the running league counts as over.
    bool IsTestFinished = false;

    const Rewards& MyTeamReward() const { return data.TeamRewards; }
    /// The reward of that 1-based place, if it has one.
    std::optional<RewardDataType> TeamReward(int place) const;
    /// A member's part of that place's reward.
    std::optional<RewardDataType> MemberShare(int place) const;

    void GenerateOrLoadTeamTournamentData();
    static bool HasDataKey();
    void LoadData();
    bool IsDataSuccessFullyLoaded() const;
    /// Loads and brings up to date the stored snapshot unless one is held; false when there is none that is valid.
    bool LoadStoredIfNeeded();
    void SaveDataKey() const;
    void UpdatedMembersAndTeams();

    /// Of the player's team, without the player; none until users and teams are loaded.
    static std::optional<std::vector<std::string>> GetTeamMemberUsers(const std::string& teamId);
    std::vector<std::string> GetRequiredTeam() const;
    std::vector<std::string> GetTeams();

    std::vector<TeamTournamentUser> GetSortedParticipantUsers() const;
    std::vector<TeamTournamentTeam> GetSortedParticipantTeams() const;
    int GetRank(const std::string& userId) const;
    int GetTeamRank(const std::string& teamId) const;
    int GetMyTeamRank() const;
    /// In the snapshot's own order, the player and the own team first as it was made; -1 when absent.
    int GetIndexOfTeamtreasureUser(const std::string& userId) const;
    int GetIndexOfTeamtreasureTeam(const std::string& teamId) const;
    void ArrangeMyTeamUsers();
    int GetTeamScore() const;
    /// The own team's place, from 1, in the stored snapshot as it was last reckoned; 0 without one of the player's.
    static int StoredTeamRank();
    /// Whether a member's cloud points count for this snapshot.
    bool Counts(int64_t updatedTicks) const;

    bool CheckIsNewRecord();
    bool HasClaimAvailable(const std::string& userId);
    void OnClaimed();
    void ClearDataKeys();

    /// What the player's claim of `share` in the snapshot's league names: the claim that awaits an answer for that
    /// league, if one does, with the share that it was sent with.
    SquadLeagueClaims::Names ClaimNames(const RewardDataType& share) const;
    /// Stores the answer of a claim of the player's: no longer awaited, and the snapshot of its league claimed, held or
    /// stored.
    static void StoreClaim(const SquadLeagueClaims::Names& names);
    /// Settles the player's claims that heard no answer by her stored record: a won one pays in the frame that hears
    /// so, without the chest. Whether any was settled.
    static Task<bool> SettleClaims();

    void Awake() override { Instance = this; }
    void Start() override;

private:
    void GenerateNewUsersAndTeams();
    /// The snapshot's league counts as claimed where the player's record, as this game last heard it, holds a claim of
    /// it that this device does not await an answer to: another game of hers claimed and paid it.
    void TakeClaimsOfOtherGames();
    TeamTournamentUser MemberOf(const Qor_LBUserDetail& user) const;
    TeamTournamentTeam TeamOf(
        const Qor_TeamDetail& team, const std::vector<std::shared_ptr<Qor_LBUserDetail>>& members) const;
};

}  // namespace dm
