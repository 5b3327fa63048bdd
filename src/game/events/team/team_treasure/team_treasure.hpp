#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/events/framework/base_team_event.hpp"
#include "game/events/team/team_treasure/paid_claims.hpp"
#include "game/events/team/team_treasure/team_treasure_data.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Qor_SquadTreasureEventStartCheck;
class Qor_WeekMonthlyEventTimer;
class TeamChestMark;
class TeamMemberList;
class Text;
namespace live {
class UserQuery;
}  // namespace live

/// Varev Avizerir. Every level won in the round is a star; the stars that the team's members gathered in it open
/// three gift boxes, of which every member with enough stars of their own takes a share. The player's device keeps the
/// round, with the team as it counted it; teammates' stars come from their cloud records.
class Qor_SquadTreasureMainPopUp : public Qor_BaseTeamEvent {
public:
    static constexpr auto Title = "Varev Avizerir";

    struct BoxState {
        bool isUnlocked = false, isClaimed = false;
    };

    explicit Qor_SquadTreasureMainPopUp(Qor_SquadTreasureData data);
    ~Qor_SquadTreasureMainPopUp() override;

    static inline Ref<Qor_SquadTreasureMainPopUp> instance;
    /// Whether the player had a box to take at the last full set-up.
    static inline bool hasClaimRewardAvailable = false;

    const Qor_SquadTreasureData data;
    Ref<Qor_SquadTreasureEventStartCheck> startCheck;
    std::optional<TeamTreasureUsersClass> teamTreasureUsersClass;
    /// Whether the round of the record runs.
    bool IsNewRecord = true;
    /// From 1.
    int YourRank = 0;
    int TeamTrmScore = 0;
    std::vector<BoxState> boxes;

    // The screen
    Ref<Qor_PopOnOffHelper> Detector;
    Ref<Node> TimerText, FinishedText;
    Ref<Text> TeamNameText, TeamTrmScoreText;
    Ref<Image> TeamIcon, RewardFiller;
    /// The bar, and what stands in its place once every box is taken.
    Ref<Node> FillerObject, EndFillerObject;
    Ref<TeamMemberList> members;
    std::vector<Ref<TeamChestMark>> boxMarks;

    // The record

    /// Whether the stored round is the player's, in the player's team. One that is not is deleted.
    bool HasDataKey();
    void ActivateTeamTreasure();
    bool SetTeamTreasureQuote();
    /// Brings the roster in line with the team, and stores it.
    void UpdatedMembers();
    bool IsMemberExist(std::string_view userId) const;
    void SetTeamTreasureUsers();
    void SetUsersRank();
    /// -1 when absent.
    int GetIndexOfTeamtreasureUser(std::string_view userId) const;
    /// Most stars first; a tie keeps the roster's order.
    std::vector<TeamTreasureUser> GetSortedParticipantDatas() const;
    /// From 0; -1 when absent.
    int GetRank(std::string_view userId) const;
    int GetTeamScore() const;
    void SaveDataKey() const;
    void ClearDataKey();
    void NewSetUp();
    /// The members' stars as their records hold them, the places, the team's score and its boxes.
    void ShowTeamScore();
    /// Once the round is over, its stars go, unless a box still waits for the player.
    void EndOfEventReset();

    // The boxes

    bool CanUserClaimReward(std::string_view userId) const;
    bool HasClaimAvailable(std::string_view userId) const;
    bool HasNewsFeedClaim();
    void SetRewardBoxes();
    void OnClaimed(int claimNo);
    /// Claims the boxes, from 0, or the place, of `shares` on the player's record, and pays those that it takes;
    /// `closing` ends a round that is over once the claims are heard.
    void Claim(std::vector<std::pair<int, Rewards>> shares, bool closing);
    /// Settles the claims of this device that an earlier run sent and heard no answer to.
    Routine SettleAwaitedClaims();
    /// From 1.
    void OpenBox(int boxNumber);
    /// Pays what is due and hides the popup; after the round it ends the record.
    void ClosePopup();

    // The screen

    void OpenPopup();
    void HideMenu();
    /// The strip over the members without a share: before the member at `index`, from 0, or hidden when `index` is the
    /// team's member count.
    void SetNotGetingRewardStripAtIndex(int index);
    void TestAdd10Score();

    /// Where the score lies on a bar whose boxes sit at their fills.
    static float FillFor(int score, const std::vector<TeamTreasureGiftBoxData>& boxes);

    void Awake() override;
    void Start() override;

private:
    TeamTreasureUser EntryOf(const Qor_LBUserDetail& user) const;
    /// The member's stars in the record's round; `counted` is what the record counted so far.
    int ReachScoreOf(const Qor_LBUserDetail& user, int counted) const;
    void CountOwnStars();
    std::string PlayerId() const;
    bool Claimed(int box) const;
    /// Takes into the record the boxes that the player took in its round on any game, and gives the player's cloud
    /// record those that only this device knows of.
    void TakeInPaidClaims();
    void DrawBoxes();
    void DrawMembers();
    Routine Open();
    Routine ResetWhenReady();
    /// While the popup shows the team, its members' stars as their records change.
    void FollowTeam(const std::string& teamId);
    void OnTeamChanged();

    /// What the boxes and the place pay.
    TeamTreasureClaims::ShareOf Sharing();
    TeamTreasureClaims::Pay Paying();

    RoutineHandle open_;
    /// The boxes whose claim runs now.
    std::set<int> claiming_;
    std::unique_ptr<live::UserQuery> team_;
};

/// What the cheat panel asks of the stored round, without the popup.
namespace Qor_SquadTreasureController {

/// Whether a round of the stored player and team is stored; nothing is deleted.
bool HasDataKey();
/// Whether the player's own stars reach a box of 500, 1500 or 3000 that the stored round has not taken.
bool CanCollectReward();
/// Drops the stored round and the player's stars.
void ClearDataKey();

}  // namespace Qor_SquadTreasureController

}  // namespace dm
