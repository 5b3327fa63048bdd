#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/events/framework/views/own_team.hpp"

namespace dm {

class Qor_CommonEventController;
class Qor_CommonEventInfos;
class Qor_CommonEventTestModule;
class Qor_CommonEventUserDetails;
class Qor_EventTargetProgressBar;
class Qor_PopOnOffHelper;
class Text;

/// The leaderboard of a group, and the leader's claim when it is finished.
class Qor_CommonEventPlayAreaPop : public Component {
public:
    Ref<Qor_CommonEventController> EventController;
    Ref<Qor_CommonEventInfos> infoPopup;
    Ref<Qor_PopOnOffHelper> detector;
    /// A tester's, on their devices alone.
    Ref<Qor_CommonEventTestModule> TestModule;
    std::vector<Ref<Qor_CommonEventUserDetails>> UserList;
    /// Lies among the rows, above the first that has not scored.
    Ref<Node> NotGetingRewardStrip;
    Ref<Text> HeaderRankText, ClaimText;
    /// The first is for a running group, the others for a finished one.
    Ref<Node> BoosterAnimObject, GiftBoxParent, topQuote, ClaimPanel;
    /// The player's score against the leader's.
    Ref<Qor_EventTargetProgressBar> progressBar;
    Ref<Text> goalHave;

    /// The group has been refreshed, claimed or dropped.
    Event<> changed;

    /// Shows the info popup instead when the event is over and nothing can be claimed.
    void OpenPopup();
    void OpenPlayAreaPopup();
    /// Claims first, if there is something to claim. A finished group is dropped.
    void ClosePlayAreaPopup();
    void ClaimButtonClick() { ClosePlayAreaPopup(); }

    void LateUpdate() override;

private:
    void SetEventUsers();
    void ShowGapToLeader();
    void Claim();

    bool claiming_ = false;
    /// Whose name and badge the player's row shows.
    OwnTeamRecord team_;
};

/// A tester's buttons on the board.
class Qor_CommonEventTestModule : public Component {
public:
    static constexpr int EventScoreAddAmount = 5, EventScoreRemoveAmount = 5;

    explicit Qor_CommonEventTestModule(Qor_CommonEventPlayAreaPop& board) : board_(board) {}

    void TestAddScore() { ChangeScore(EventScoreAddAmount); }
    void TestRemoveScore() { ChangeScore(-EventScoreRemoveAmount); }
    void TestFinishedEvent();

    /// A group that a tester finished stays when the board closes, so that it can be claimed again.
    bool IsTestFinishedClosed = false;

    /// Hides its node on a player's device.
    void Awake() override;

private:
    void ChangeScore(int amount);

    Ref<Qor_CommonEventPlayAreaPop> board_;
};

}  // namespace dm
