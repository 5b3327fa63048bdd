#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/team/team_quest/team_quest_data.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Qor_SquadMissionEvent;
struct EventTargetData;

namespace TeamQuestUtilities {

/// A goal cell for each goal, with its picture and amount. None for no quest.
EventTargetData GetEventTargetData(const Qor_TeamSingleQuestData* quest);

}  // namespace TeamQuestUtilities

struct TeamQuestSinglQuestCalculationData {
    std::string questID;
    std::vector<std::string> completedQuestByParticipants, runningQuestByParticipants;
    int totalQuestsNumber = 0;

    int TakenCount() const {
        return static_cast<int>(completedQuestByParticipants.size() + runningQuestByParticipants.size());
    }
    bool CanTakeQuest() const { return TakenCount() < totalQuestsNumber; }
};

/// The team's progress, worked out from the teammates' cloud records. A teammate's state counts only when it is of
/// the running round and of this team: one left from an earlier round or team adds nothing.
class TeamQuestEventCalculationData {
public:
    /// Every cached member of the player's team, in the cache's order.
    UserList eventAllParticipants;
    /// Those with a done quest.
    UserList eventRewardableParticipants;
    int totalStarsCollected = 0;
    /// One a quest, in the asset's order.
    std::vector<TeamQuestSinglQuestCalculationData> teamQuestSinglQuestCalculationDatas;

    /// `before`, the totals worked out last, lends the states of the members whose records have not changed since;
    /// it is left without them.
    static TeamQuestEventCalculationData Of(
        const Qor_SquadMissionEvent& event, TeamQuestEventCalculationData* before = nullptr);

    /// The member's state, when it counts.
    std::optional<Qor_SquadMissionPlayerPrefs> StateOf(const Qor_LBUserDetail& user) const;
    int GetTotalQuestsCompletedBy(const Qor_LBUserDetail& user) const;
    int GetTotalStarsEarnedBy(const Qor_LBUserDetail& user) const;
    bool IsQuestCompletedBy(const Qor_LBUserDetail& user, std::string_view questId) const;
    bool IsQuestRunningBy(const Qor_LBUserDetail& user, std::string_view questId) const;
    int GetTotalQuestsCompletedByMe() const;

    /// None when absent.
    const TeamQuestSinglQuestCalculationData* GetQuestCalculationDataOf(std::string_view questId) const;
    UserRecord GetUserData(std::string_view userId) const;

private:
    /// Of each participant, in their order: the text of her state as read, what it read as, and her stars by it.
    struct Kept {
        std::string text;
        std::optional<Qor_SquadMissionPlayerPrefs> state;
        int stars = 0;
    };
    /// Of a participant, the state read as the totals were worked out, while her record still holds it; else none.
    const Kept* KeptStateOf(const Qor_LBUserDetail& user) const;
    int StarsOf(const Qor_SquadMissionPlayerPrefs& state) const;

    std::vector<Kept> kept_;

    const Qor_SquadMissionData* data_ = nullptr;
    int64_t roundStart_ = 0;
    std::string teamId_;
};

}  // namespace dm
