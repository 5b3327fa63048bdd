#include "game/events/team/team_quest/team_totals.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "game/events/framework/views/target_views.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {

EventTargetData TeamQuestUtilities::GetEventTargetData(const Qor_TeamSingleQuestData* quest) {
    EventTargetData data;
    if (!quest) return data;
    for (const auto& goal : quest->taskSingleQuestGoalDatas) {
        data.taskGoals.push_back({Qor_SpriteCollection::GetTargetSpirteForCollection(goal.taskTarget), goal.taskTarget,
            goal.requiredAmount});
    }
    return data;
}

TeamQuestEventCalculationData TeamQuestEventCalculationData::Of(const Qor_SquadMissionEvent& event) {
    TeamQuestEventCalculationData totals;
    totals.data_ = &event.teamQuestData;
    totals.roundStart_ = event.eventStartDateTime.ToUtc().ticks;
    totals.teamId_ = Qor_CurrentUser::User()->TeamID;
    totals.eventAllParticipants = TeamEvents::Members();
    // Each member's state is read once, and kept for the screens: a teammate's may be long.
    for (const UserRecord& member : totals.eventAllParticipants) {
        const auto& state =
            totals.kept_.emplace_back(Kept{member->TeamQuestPrefsDataString, totals.StateOf(*member)}).state;
        if (!state || state->myDoneTasks.empty()) continue;
        totals.eventRewardableParticipants.push_back(member);
        totals.totalStarsCollected += totals.StarsOf(*state);
    }
    const auto& quests = event.teamQuestData.teamSingleQuestDatas;
    for (int index = 0; index < std::ssize(quests); ++index) {
        TeamQuestSinglQuestCalculationData entry{.questID = Qor_SquadMissionData::GetQuestIDOf(index),
            .totalQuestsNumber = quests[index].totalNumberOfTasks};
        for (size_t member = 0; member < totals.kept_.size(); ++member) {
            const auto& state = totals.kept_[member].state;
            if (!state) continue;
            const std::string& id = totals.eventAllParticipants[member]->ID;
            if (state->HasDone(entry.questID))
                entry.completedQuestByParticipants.push_back(id);
            else if (state->myActiveTask == entry.questID)
                entry.runningQuestByParticipants.push_back(id);
        }
        totals.teamQuestSinglQuestCalculationDatas.push_back(std::move(entry));
    }
    return totals;
}

std::optional<Qor_SquadMissionPlayerPrefs> TeamQuestEventCalculationData::StateOf(const Qor_LBUserDetail& user) const {
    auto state = TeamQuestUtilities::ConvertPrefs(user.TeamQuestPrefsDataString);
    if (!state || !TeamEvents::IsOfRound(state->EventStartDate, state->currentTeamID, DateTime{roundStart_}, teamId_))
        return std::nullopt;
    // A quest is done once, however often a record lists it; a teammate's list may be of any length.
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> done;
    for (const std::string& id : state->myDoneTasks) {
        if (seen.insert(id).second) done.push_back(id);
    }
    state->myDoneTasks = std::move(done);
    return state;
}

const std::optional<Qor_SquadMissionPlayerPrefs>* TeamQuestEventCalculationData::KeptStateOf(
    const Qor_LBUserDetail& user) const {
    for (size_t member = 0; member < kept_.size() && member < eventAllParticipants.size(); ++member) {
        if (eventAllParticipants[member].get() == &user)
            return kept_[member].text == user.TeamQuestPrefsDataString ? &kept_[member].state : nullptr;
    }
    return nullptr;
}

int TeamQuestEventCalculationData::GetTotalQuestsCompletedBy(const Qor_LBUserDetail& user) const {
    if (const auto* kept = KeptStateOf(user)) return *kept ? static_cast<int>((*kept)->myDoneTasks.size()) : 0;
    const auto state = StateOf(user);
    return state ? static_cast<int>(state->myDoneTasks.size()) : 0;
}

int TeamQuestEventCalculationData::GetTotalStarsEarnedBy(const Qor_LBUserDetail& user) const {
    if (const auto* kept = KeptStateOf(user)) return *kept ? StarsOf(**kept) : 0;
    const auto state = StateOf(user);
    return state ? StarsOf(*state) : 0;
}

int TeamQuestEventCalculationData::StarsOf(const Qor_SquadMissionPlayerPrefs& state) const {
    if (!data_) return 0;
    int stars = 0;
    for (const std::string& id : state.myDoneTasks) {
        if (const auto* quest = data_->GetQuestOf(id)) stars += quest->starRewardOfQuest;
    }
    return stars;
}

bool TeamQuestEventCalculationData::IsQuestCompletedBy(const Qor_LBUserDetail& user, std::string_view questId) const {
    if (const auto* kept = KeptStateOf(user)) return *kept && (*kept)->HasDone(questId);
    const auto state = StateOf(user);
    return state && state->HasDone(questId);
}

bool TeamQuestEventCalculationData::IsQuestRunningBy(const Qor_LBUserDetail& user, std::string_view questId) const {
    if (const auto* kept = KeptStateOf(user)) return *kept && (*kept)->myActiveTask == questId;
    const auto state = StateOf(user);
    return state && state->myActiveTask == questId;
}

int TeamQuestEventCalculationData::GetTotalQuestsCompletedByMe() const {
    return GetTotalQuestsCompletedBy(*Qor_CurrentUser::User());
}

const TeamQuestSinglQuestCalculationData* TeamQuestEventCalculationData::GetQuestCalculationDataOf(
    std::string_view questId) const {
    const auto found =
        std::ranges::find(teamQuestSinglQuestCalculationDatas, questId, &TeamQuestSinglQuestCalculationData::questID);
    return found == teamQuestSinglQuestCalculationDatas.end() ? nullptr : &*found;
}

UserRecord TeamQuestEventCalculationData::GetUserData(std::string_view userId) const {
    const auto found =
        std::ranges::find_if(eventAllParticipants, [&](const UserRecord& user) { return user->ID == userId; });
    return found == eventAllParticipants.end() ? nullptr : *found;
}

}  // namespace dm
