#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// A row of a group: the player or a bot.
struct EventUsers {
    std::string UserID, DisplayName;
    int Avtar = 0, Frame = 0;
    int StartScore = 0, EventScore = 0;
    /// From 1; 0 for a row that has not scored.
    int Rank = 0;
    bool IsClaimed = false;
    /// Seconds a level; 0 for the player.
    int LevelTime = 0;
    DM_RECORD(UserID, DisplayName, Avtar, Frame, StartScore, EventScore, Rank, IsClaimed, LevelTime);

    int& ReachScore() { return EventScore; }
    bool IsPlayer() const;
    /// What has been gained since the group was formed.
    int ShownScore() const;
    bool HasScored() const { return ShownScore() > 0; }
};

struct EventUserClass {
    /// Ticks of the game clock.
    int64_t StartDate = 0;
    std::string CurrentUserID;
    int PlayTimeAtStartTime = 0, BaseTime = 0;
    /// The player, then the bots; never reordered.
    std::vector<EventUsers> eventGrpUsers;
    DM_RECORD(StartDate, CurrentUserID, PlayTimeAtStartTime, BaseTime, eventGrpUsers);
};

/// The keys and the tuning of one group event.
struct GroupEventData {
    /// Of the stored group, of the player's live score, and of the event.
    std::string EventDataKey, EventScoreKey, EventNameKey;
    /// The bounds of the bots' base time for a level, in seconds.
    int BotTimersMin = 0, BotTimersMax = 0;
    int MaxUsers = 5;
    /// For joining, and for leading the group at the end.
    Rewards startRewards, giveRewards;
    DM_RECORD(
        EventDataKey, EventScoreKey, EventNameKey, BotTimersMin, BotTimersMax, MaxUsers, startRewards, giveRewards);
};

/// The player's private race against bots over one interval of an event. The whole group is one stored record.
/// Whatever needs a group does nothing without one.
class Qor_CommonEventStartCheck;

class Qor_CommonEventController : public Component {
public:
    explicit Qor_CommonEventController(GroupEventData data) : data(std::move(data)) {}

    const GroupEventData data;
    std::optional<EventUserClass> EventClass;
    /// Whether the loaded group belongs to the interval that is running.
    bool IsTodaysData = true;
    /// Which links itself here, and whose schedule shows a claim.
    Ref<Qor_CommonEventStartCheck> commonEventStartCheck;
    /// On a tester's device, makes the group count as finished.
    bool IsTestFinished = false;

    bool HasDataKey() const;
    bool IsEventActiveAndUnlocked() const;
    bool IsFirstTimeOpen() const;

    /// Loads and refreshes the stored group, or else forms one if it may. A damaged group is dropped.
    void ActivateEvent(bool CanCreateNewData);
    /// Drops the old group and the event's progress, and forms a new group.
    void StartAfresh();
    /// Brings scores and ranks up to date, and stores them.
    void UpdateEventUsers();
    void UpdateScoreIfEventRunning();
    void SaveDataKey() const;
    /// Drops the group and the player's score.
    void ClearDataKey();

    /// Best first. The player wins a tie.
    std::vector<EventUsers> GetSortedParticipantDatas() const;
    /// From 0; -1 for one who has not scored.
    int GetRank(std::string_view userId) const;

    /// Only the leader can claim, once, when the group is finished.
    bool HasClaimAvailable(std::string_view userId) const;
    /// The same for the player, after loading the stored group if need be.
    bool CheckIsClaimRewardAvalible();
    void OnClaimed();

private:
    /// False for a stored group that could not be read, which is dropped.
    bool LoadData();
    void GenerateNewData();
    void UpdateBotScore();
    void CheckIsNewData();
};

}  // namespace dm
