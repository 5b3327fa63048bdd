#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/events/team/vuru_davura/duel_data.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

/// Vuru Davura's duel against a generated opponent. It lives on the device alone: the player banks a point for each
/// level won while it runs, the opponent a point for each `LevelTime` seconds, and after `TotalMinutes` the player wins
/// with strictly more points. It lasts for the whole run.
class Qor_MeowBattleController : public Component {
public:
    static constexpr auto EventKey = "ZivevozorEdoruEvent";
    static constexpr auto DataKey = "ZivevozorEdoruDataKey", ScoreKey = "ZivevozorEdoruScore", TimerKey = "_30MinTimer",
                          FirstStartKey = "IsActivateOnceInAWeek", FreeStartKey = "EventStartTypeFree";
    static constexpr auto PlayerId = "GuestID";
    static constexpr auto OverToast = "Event is Over! Please Wait for The Event to Start Again!";

    static inline Ref<Qor_MeowBattleController> instance;

    explicit Qor_MeowBattleController(const Qor_MeowBattle_Scriptable& data) : data_(data) {}

    bool IsSet = false;
    int CurrentScore = 0;
    int OppponentScore = 0;
    std::optional<ZivevozorEdoruUsersClass> zivevozorEdoruUsersClass;
    /// The loaded duel was made in the current interval of the event.
    bool IsNewRecord = false;
    EventState eventState = EventState::NotActivate;
    /// For testers: points, and minutes.
    int cheatSetScore = 0, cheatSetRemaningTime = 0;

    const Qor_MeowBattle_Scriptable& Data() const { return data_; }

    /// Loads the stored duel, or with `isReset` makes one that runs from now.
    void ActivateZivevozorEdoru(bool isReset);
    /// Loads the stored duel; true when it is this player's and the event runs today. One that cannot be read is
    /// deleted.
    bool HasDataKey();
    void UpdateScore();
    void UpdateMatchMaking() { UpdateScore(); }
    void UpdateBotScore();
    void UpdateCurrentScore();
    /// Points for that many seconds at one a `levelTime`, from 0 to 100.
    static int GetBotScore(double totalSpendTime, int levelTime);
    /// Seconds a point; every eleven in a row are the pool in some order.
    static std::vector<int> GetBotTimers(int totalTimers);
    bool IsStartTimerOver() const;
    /// The end stored under `TimerKey`, held to the calendar; `fallback` for text that is no number.
    static DateTime StoredEnd(int64_t fallback = 0);
    bool IsWin() const;
    /// The state by the clock alone, without reading the banked points again.
    EventState StateNow() const;

    void SaveDataKey() const;
    void ClearDataKey();
    /// Forgets the cloud match record and the event's stored progress; leaves the duel.
    void ClearData();
    static void ClearFirstTimeActiveInWeek();
    /// Forgets a stored won duel, for the frame that pays its prize; false when there is none, as after a first claim.
    /// A duel that ended on the event's last minutes is paid after the day is over too.
    bool TakeWonClaim();
    void OnClaimed();
    bool HasClaimAvailable() const;
    bool HasNewsFeedClaim();

    static UserRecord GetUser();
    static std::string GetUserID() { return PlayerId; }
    /// None without a duel.
    UserRecord GetOpponentUser() const;

    /// Opens the duel popup, or says that the event is over.
    void CheckForPanelOpen();
    /// Whether the duel popup has something to offer: a day of duels, or a duel of this player that is under way or
    /// over and not yet settled, which is shown on any day.
    bool CanShowDuel();
    void UpdateScoreIfEventRunning();
    void Initilize();

    // For testers.
    void CheatSetScore();
    void CheatSetRemaningTime();

    void Awake() override;
    void OnEnable() override { UpdateScoreIfEventRunning(); }
    void OnDestroy() override;

private:
    bool EventRunsToday() const;

    const Qor_MeowBattle_Scriptable& data_;
};

/// Banks the points of won levels while a duel runs.
namespace Qor_MeowBattleScoreCollect {

inline int ScoreAmount = 0;
/// What was banked or dropped last.
inline int LastResetedScore = 0;

void IncreaseScore(int scoreAmount = 1);
void CollectIncreasedScore();
void ResetCollectedScore();
bool CanCollectReward();
inline int GetScoreAmount() {
    return ScoreAmount;
}

}  // namespace Qor_MeowBattleScoreCollect
}  // namespace dm
