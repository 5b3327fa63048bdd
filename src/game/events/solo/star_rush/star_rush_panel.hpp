#pragma once

#include "engine/view.hpp"

namespace dm {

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
    std::function<View(const KeyLeagueUser&, bool isPlayer)> rowTemplate;
    /// Stands above the first row with too few stars for a reward.
    Template NotGetingRewardStrip;

    /// The home button and the event's card.
    void UnlockedBtnClick();
    /// Leaves a fresh league behind.
    void StartButtonClick();
    void OpenPopup();
    /// Claims first what is due, and then clears a league that is over.
    void ClosePopup();
    void SetRankOnLevelScreen();

    void TestAddScore(int stars);
    void TestFinishedEvent();

private:
    void NewSetUp();
};

}  // namespace dm
