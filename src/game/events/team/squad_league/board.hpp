#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/squad_league/league_claims.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Qor_BaseHintUIView;
class Qor_PopOnOffHelper;
class Qor_RandomTeamFinder;
class ScrollView;
class TeamMemberList;
class Text;
struct TeamTournamentTeam;
namespace kit {
class LiveList;
class RankRow;
class TabStrip;
}  // namespace kit
namespace live {
class UserQuery;
}  // namespace live

/// A team's line in the league: its place, badge, name, total and the reward of its place.
class Qor_SquadLeague_TeamDetails : public Component {
public:
    Ref<kit::RankRow> row;
    /// The reward's picture holds its amount, and hides with it.
    Ref<Image> RewardAmountImg;
    Ref<Text> RewardAmountText;
    Ref<Node> RewardParent;
    TeamRecord teamDetail;
    int index = 0;

    void SetData(TeamRecord team, int place, int score);
    void SetReward(int place);
    /// Says how the reward is shared.
    void RewardImgClick();
};

/// What a member's line in the league adds: the member's share of the own team's reward, for a member with points
/// enough.
class Qor_SquadLeague_LBUserDetails : public Component {
public:
    Ref<Node> RewardParent;
    /// The share's picture holds its amount, and hides with it.
    Ref<Image> RewardAmountImg;
    Ref<Text> RewardAmountText;
    UserRecord userdetail;

    void SetData(UserRecord user);
    void SetReward();
    /// The member's card, over the board, which closes with it; offline the no-internet popup, and nothing for a
    /// member whom the user cache lacks.
    void AboutClick();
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
    /// The header's trophy while the league runs, which the rank stands on.
    Sprite TrophyWithRank;
    std::vector<Ref<Text>> TimerTextAr;
    Ref<Node> TimerText, FinishedText;
    Ref<Text> ClaimText;
    Ref<Button> ClaimButton;
    Ref<Node> rewardTab, ButtomButtonParent, innerBlock;
    /// The teams as the league ranks them, with the strip over the first that wins nothing.
    RankedRows teamRows;
    Ref<kit::LiveList> TeamList;
    Ref<TeamMemberList> UserList;
    Ref<ScrollView> TeamScrollView, MemberScrollView;
    Ref<Node> AddScoreTestBtn, ClearDtaTestBtn;
    /// On the league's home button: the own team's place while the league runs.
    Ref<Node> rankBadge;
    Ref<Text> RankBadgeText;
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
    /// From the stored snapshot, as the schedule judges the league.
    void ShowRankBadge();

    // For testers.
    void TestFinishedEvent();
    void TestAdd10Score();

    /// Shows the team at `place`, from 0, of the ranking in a row of the team list.
    void ShowTeam(Node& row, int place) const;

    Qor_SquadLeague_PlayAreaPopupController();
    ~Qor_SquadLeague_PlayAreaPopupController() override;

    void Awake() override { instance = this; }
    void Start() override;
    void LateUpdate() override;

private:
    struct ShownTeam {
        TeamRecord team;
        int total = 0;
    };

    /// While the board shows a running league, the records of its teams' members: a point won on any game moves
    /// the board.
    void FollowPlayers();
    void OnPlayersChanged() { playersChanged_ = true; }
    Routine WaitForLoad();
    Routine OpenRoutine();
    Routine NewSetUp();
    void SetRank();
    void SetTeamRanktrophy();
    void SetTeamTournamentQuote(bool running);
    void SetTimerText();
    void ClaimButtonShow(bool shown);
    /// Both lists glide back to their tops.
    void RefreshScroll();
    void SetTeamTournamentTeams();
    void SetTeamTournamentUsers();
    void SelectTab(int tab);
    void ShowTab(int tab);
    /// Claims the player's share of the own team's place, and ends the league. A claim of a close that hears no
    /// answer, or is refused, hides the board and leaves the league to the next opening, which settles or offers it.
    void PayAndEnd(bool closing);
    Routine Claim(SquadLeagueClaims::Names names);
    /// Hides the board, keeping what it shows.
    void Hide();

    RoutineHandle open_, claim_;
    /// A close asked for while the claim runs.
    bool closing_ = false;
    bool isloadedFirstTime = true;
    std::vector<ShownTeam> teams_;
    std::unique_ptr<live::UserQuery> players_;
    std::vector<std::string> followedTeams_;
    bool playersChanged_ = false;
    /// Of the real time: the next reckoning of the open board after a change, no sooner than a second after the last.
    static constexpr double RefreshSeconds = 1;
    double nextRefresh_ = 0;
};

/// Before the board: what the league is, or that it is over.
class Qor_SquadLeague_InfoPopupController : public Component {
public:
    static inline Ref<Qor_SquadLeague_InfoPopupController> instance;
    static inline bool IsOpenOnce = false;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> ContinueButton, RandomButton, StartText, EndText;
    Ref<Text> ButtonText, timerText;
    /// Shows the team that the random-team button proposes.
    Ref<Qor_RandomTeamFinder> RandomTeamFinder;
    bool isPlay = true;
    /// Random teams proposed in this run.
    int RandomClick = 0;

    void OpenInfoPopup(bool play);
    void ContinueClick(bool isCloseClick);
    void RandomButtonClick();
    /// The team that the next proposal offers among those open to the player, fullest first, or none. The first
    /// proposal of a run, and every third after it, takes the team at that count's place (or the last one), the
    /// others a team at random.
    TeamRecord ProposeTeam();
    void ClosePopup() { HideMenu(); }
    void ShowMenu();
    void HideMenu();

    void Awake() override { instance = this; }

private:
    Routine LoadAndPropose();

    bool isLoadFirstTime = true;
    RoutineHandle load_;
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
