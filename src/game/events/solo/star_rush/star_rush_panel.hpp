#pragma once

#include "engine/tween/tween.hpp"
#include "engine/view.hpp"
#include "game/events/framework/views/own_team.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Qor_WeekMonthlyEventTimer;
class Text;
struct KeyLeagueUser;

/// The ways into Rari Ziva: its introduction, once an interval, and then its board.
class Qor_StarRushPlayAreaPopup : public Component {
public:
    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_PopOnOffHelper> infoDetector, detector;
    Ref<Node> rows, ClaimButton;
    Ref<Text> YourRankText, topQuote, OnLevelScreenRankText;
    /// The chest of the player's place, while that place is paid.
    Ref<Image> rewardParent;
    /// Of the introduction.
    Ref<Text> infoText, RankText, buttonText;
    std::function<View(const KeyLeagueUser&, bool isPlayer)> rowTemplate;
    /// Stands above the first row with too few stars for a reward.
    Template NotGetingRewardStrip;

    /// The home button and the event's card.
    void UnlockedBtnClick();
    /// Invites to the league, or says that it is over.
    void OpenInfoPopup(bool isPlay);
    /// While the event runs, it leaves a fresh league behind.
    void StartButtonClick();
    void OpenPopup();
    /// Claims first what is due, and then clears a league that is over.
    void ClosePopup();
    void SetRankOnLevelScreen();
    void OnEventFinished();
    /// What the player's last place pays.
    void ShowReward();
    /// A tap on a row: the card of a player whom the cloud knows.
    static void AboutClick(const UserRecord& user);

    void TestAddScore(int stars);
    /// Ends the league as if its interval were over, and closes the board without settling it.
    void TestFinishedEvent();

    void LateUpdate() override;

private:
    void NewSetUp();

    bool isPlayMode = false;
    Tween scrollToTop_;
    /// Whose name and badge the player's row shows.
    OwnTeamRecord team_;
};

}  // namespace dm
