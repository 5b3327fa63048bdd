/*
 * Works out a team's standing in the round from the members' stored states. Of reads each member's
 * text, keeps the decoded state beside the member list, and from these adds up the stars, the
 * members due a reward, and who holds or has done each quest. It can take over decoded states from
 * earlier totals, so unchanged texts are not parsed again. The per-member questions answer from
 * the kept state when it still matches the record, and otherwise decode the record afresh.
 */
#include "game/events/team/team_quest/team_totals.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "game/events/framework/views/target_views.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {

// A null quest gives empty goals, so the result of a failed lookup can be passed straight in.
EventTargetData TeamQuestUtilities::GetEventTargetData(const Qor_TeamSingleQuestData* quest) {
    EventTargetData data;
    if (!quest) return data;
    for (const auto& goal : quest->taskSingleQuestGoalDatas) {
        data.taskGoals.push_back({Qor_SpriteCollection::GetTargetSpirteForCollection(goal.taskTarget), goal.taskTarget,
            goal.requiredAmount});
    }
    return data;
}

// Entries are moved out of before, not copied, so its kept states must not be read after this
// call. Its quest data, round start and team must all match, since decoding depends on the round
// and team, and the stars on the quest data.
TeamQuestEventCalculationData TeamQuestEventCalculationData::Of(
    const Qor_SquadMissionEvent& event, TeamQuestEventCalculationData* before) {
    TeamQuestEventCalculationData totals;
    // These three fields come first because StateOf and StarsOf, called in the loop below, read
    // them.
    totals.data_ = &event.teamQuestData;
    totals.roundStart_ = event.eventStartDateTime.ToUtc().ticks;
    totals.teamId_ = Qor_CurrentUser::User()->TeamID;
    totals.eventAllParticipants = TeamEvents::Members();
    // What the last totals read of a member holds while her state's text is the same, of the same round and team.
    std::unordered_map<std::string_view, Kept*> lent;
    if (before && before->data_ == totals.data_ && before->roundStart_ == totals.roundStart_ &&
        before->teamId_ == totals.teamId_) {
        for (size_t member = 0; member < before->kept_.size() && member < before->eventAllParticipants.size(); ++member)
            lent.emplace(before->eventAllParticipants[member]->ID, &before->kept_[member]);
    }
    // Each member's state is read once, and kept for the screens: a teammate's may be long.
    for (const UserRecord& member : totals.eventAllParticipants) {
        const auto held = lent.find(member->ID);
        const bool same = held != lent.end() && held->second->text == member->TeamQuestPrefsDataString;
        // The old entry is reused only if the text is identical; otherwise the state is decoded
        // again. A state that is refused is kept as well, as an empty one, so bad text is not
        // parsed again until it changes.
        Kept kept = same ? std::move(*held->second) : Kept{member->TeamQuestPrefsDataString, totals.StateOf(*member)};
        if (!same && kept.state) kept.stars = totals.StarsOf(*kept.state);
        // A used entry has been moved from, so it leaves the map; a second member with the same ID
        // would be decoded afresh.
        if (held != lent.end()) lent.erase(held);
        const Kept& counted = totals.kept_.emplace_back(std::move(kept));
        // kept_ already has its entry at this point, so it stays index for index with
        // eventAllParticipants even for members who are skipped here.
        if (!counted.state || counted.state->myDoneTasks.empty()) continue;
        totals.eventRewardableParticipants.push_back(member);
        totals.totalStarsCollected += counted.stars;
    }
    const auto& quests = event.teamQuestData.teamSingleQuestDatas;
    for (int index = 0; index < std::ssize(quests); ++index) {
        TeamQuestSinglQuestCalculationData entry{.questID = Qor_SquadMissionData::GetQuestIDOf(index),
            .totalQuestsNumber = quests[index].totalNumberOfTasks};
        for (size_t member = 0; member < totals.kept_.size(); ++member) {
            const auto& state = totals.kept_[member].state;
            if (!state) continue;
            const std::string& id = totals.eventAllParticipants[member]->ID;
            // Done is tested first, so a member whose record lists a quest as both done and active
            // counts once, as done.
            if (state->HasDone(entry.questID))
                entry.completedQuestByParticipants.push_back(id);
            else if (state->myActiveTask == entry.questID)
                entry.runningQuestByParticipants.push_back(id);
        }
        totals.teamQuestSinglQuestCalculationDatas.push_back(std::move(entry));
    }
    return totals;
}

// Gives nothing when the text cannot be read or the state does not belong to this round and team,
// so old progress adds no stars.
std::optional<Qor_SquadMissionPlayerPrefs> TeamQuestEventCalculationData::StateOf(const Qor_LBUserDetail& user) const {
    auto state = TeamQuestUtilities::ConvertPrefs(user.TeamQuestPrefsDataString);
    if (!state || !TeamEvents::IsOfRound(state->EventStartDate, state->currentTeamID, DateTime{roundStart_}, teamId_))
        return std::nullopt;
    // A quest is done once, however often a record lists it; a teammate's list may be of any length.
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> done;
    for (const std::string& id : state->myDoneTasks) {
        // The first mention of each id is kept, in order: TeamQuest_1, TeamQuest_1, TeamQuest_3
        // becomes two entries. The set holds views into the old list, so that list is replaced
        // only after the loop.
        if (seen.insert(id).second) done.push_back(id);
    }
    state->myDoneTasks = std::move(done);
    return state;
}

// Finds the member by the record's address, not by ID. Null means that nothing usable is kept,
// because the record is not in the list or its text has changed, and the caller must decode it. A
// result with an empty state means the text was read and refused.
const TeamQuestEventCalculationData::Kept* TeamQuestEventCalculationData::KeptStateOf(
    const Qor_LBUserDetail& user) const {
    for (size_t member = 0; member < kept_.size() && member < eventAllParticipants.size(); ++member) {
        if (eventAllParticipants[member].get() == &user)
            return kept_[member].text == user.TeamQuestPrefsDataString ? &kept_[member] : nullptr;
    }
    return nullptr;
}

int TeamQuestEventCalculationData::GetTotalQuestsCompletedBy(const Qor_LBUserDetail& user) const {
    if (const Kept* kept = KeptStateOf(user))
        return kept->state ? static_cast<int>(kept->state->myDoneTasks.size()) : 0;
    const auto state = StateOf(user);
    return state ? static_cast<int>(state->myDoneTasks.size()) : 0;
}

int TeamQuestEventCalculationData::GetTotalStarsEarnedBy(const Qor_LBUserDetail& user) const {
    if (const Kept* kept = KeptStateOf(user)) return kept->stars;
    const auto state = StateOf(user);
    return state ? StarsOf(*state) : 0;
}

// Totals that have no quest data give 0, and an id that matches no quest adds nothing. Two done
// quests worth 1 and 2 stars give 3.
int TeamQuestEventCalculationData::StarsOf(const Qor_SquadMissionPlayerPrefs& state) const {
    if (!data_) return 0;
    int stars = 0;
    for (const std::string& id : state.myDoneTasks) {
        if (const auto* quest = data_->GetQuestOf(id)) stars += quest->starRewardOfQuest;
    }
    return stars;
}

bool TeamQuestEventCalculationData::IsQuestCompletedBy(const Qor_LBUserDetail& user, std::string_view questId) const {
    if (const Kept* kept = KeptStateOf(user)) return kept->state && kept->state->HasDone(questId);
    const auto state = StateOf(user);
    return state && state->HasDone(questId);
}

bool TeamQuestEventCalculationData::IsQuestRunningBy(const Qor_LBUserDetail& user, std::string_view questId) const {
    if (const Kept* kept = KeptStateOf(user)) return kept->state && kept->state->myActiveTask == questId;
    const auto state = StateOf(user);
    return state && state->myActiveTask == questId;
}

// Needs a current user. If that record is not the very object in the member list, its state is
// decoded on the spot.
int TeamQuestEventCalculationData::GetTotalQuestsCompletedByMe() const {
    return GetTotalQuestsCompletedBy(*Qor_CurrentUser::User());
}

// Null for an unknown quest; otherwise the pointer leads into these totals and is good only while
// they live unchanged.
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
