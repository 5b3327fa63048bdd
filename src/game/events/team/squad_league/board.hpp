#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/teams/data/records/team_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_BaseHintUIView;
class Qor_PopOnOffHelper;
class TeamMemberList;
class Text;
struct TeamTournamentTeam;
namespace kit {
class RankRow;
class TabStrip;
}  // namespace kit

/// A team's line in the league: its place, badge, name, total and the reward of its place.
class Qor_SquadLeague_TeamDetails : public Component {
public:
    Ref<kit::RankRow> row;
    Ref<Image> RewardAmountImg;
    Ref<Text> RewardAmountText;
    Ref<Node> RewardParent;
    TeamRecord teamDetail;
    int index = 0;

    void SetData(TeamRecord team, int place, int score);
    /// Says how the reward is shared.
    void RewardImgClick();
};

/// The Squad League's board: the teams and the player's teammates, ranked, the own team's place and reward, the time
/// left, and once the league is over the claim of the player's share.
class Qor_SquadLeague_PlayAreaPopupController : public Component {
public:
    static inline Ref<Qor_SquadLeague_PlayAreaPopupController> instance;
    static inline bool hasClaimRewardAvailable = false;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::TabStrip> tabs;
    Ref<Node> TeamsBlock, MembersBlock;
    Ref<Text> TeamRankText, RewardAmountText;
    Ref<Image> TrophyImg, RewardImg;
    std::vector<Ref<Text>> TimerTextAr;
    Ref<Node> TimerText, FinishedText;
    Ref<Text> ClaimText;
    Ref<Button> ClaimButton;
    Ref<Node> rewardTab, ButtomButtonParent, innerBlock;
    /// The team rows and their strip; the rows are kept for the next time.
    Ref<Node> TeamList, NotGetingRewardTeamStrip;
    Template teamTournament_TeamDetailsPrefab;
    Ref<TeamMemberList> UserList;
    Ref<Node> AddScoreTestBtn, ClearDtaTestBtn;
    bool IsPopupActive = false;
    int TeamRank = 1;

    void OpenPopup();
    void ClosePopup();
    void ClaimButtonClick();
    void TournamentButtonClick() { SelectTab(0); }
    void MyTeanButtonClick() { SelectTab(1); }
    void ShowMenu();
    void HideMenu();
    void CloseInfoPopup() { HideMenu(); }
    void ClearDataKey();
    bool HasNewsFeedClaim();

    // For testers.
    void TestFinishedEvent();
    void TestAdd10Score();

    void Awake() override { instance = this; }
    void Start() override;

private:
    Routine WaitForLoad();
    Routine OpenRoutine();
    Routine NewSetUp();
    void SetRank();
    void SetTeamRanktrophy();
    void SetTeamTournamentQuote(bool running);
    void SetTimerText();
    void ClaimButtonShow(bool shown);
    void SetTeamTournamentTeams();
    void SetTeamTournamentUsers();
    void SelectTab(int tab);
    void ShowTab(int tab);
    void PayAndEnd();

    RoutineHandle open_;
    bool isloadedFirstTime = true;
};

/// Before the board: what the league is, or that it is over.
class Qor_SquadLeague_InfoPopupController : public Component {
public:
    static inline Ref<Qor_SquadLeague_InfoPopupController> instance;
    static inline bool IsOpenOnce = false;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> StartText, EndText;
    Ref<Text> ButtonText, timerText;
    bool isPlay = true;

    void OpenInfoPopup(bool play);
    void ContinueClick(bool isCloseClick);
    void ClosePopup() { HideMenu(); }
    void ShowMenu();
    void HideMenu();

    void Awake() override { instance = this; }
};

/// How the league works.
class Qor_SquadLeague_HintPopup : public Component {
public:
    static inline Ref<Qor_SquadLeague_HintPopup> instance;

    Ref<Qor_BaseHintUIView> popOpenCloseAnim;

    void ShowMenu();
    void HideMenu();

    void Awake() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace dm
