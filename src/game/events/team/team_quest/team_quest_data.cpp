/*
 * Supplies the lookups and small state changes behind the team quest data. A quest is known by its
 * place in teamSingleQuestDatas: its id is built from the index, and a lookup goes the other way
 * by rebuilding ids until one matches. A member's prefs store such ids as plain text, and the two
 * reward methods keep each list free of repeats. ConvertPrefs turns stored text back into prefs,
 * refusing empty or oversized text before it is parsed.
 */
#include "game/events/team/team_quest/team_quest_data.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "engine/text/translation.hpp"
#include "game/events/team/common/team_members.hpp"

namespace dm {
namespace {

void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

int Qor_TeamSingleQuestData::TotalTarget() const {
    int total = 0;
    for (const auto& goal : taskSingleQuestGoalDatas) total += goal.requiredAmount;
    return total;
}

std::string Qor_TeamSingleQuestData::InfoString() const {
    std::vector<FormatArg> amounts;
    for (const auto& goal : taskSingleQuestGoalDatas) amounts.emplace_back(goal.requiredAmount);
    return FormatList(Translate(questInfoString), amounts);
}

Rewards Qor_SquadMissionCheckPointRewardData::DividedRewardsOfChest() const {
    return TeamEvents::Share(rewardsOfChest, ChestDivisor);
}

std::string Qor_SquadMissionData::GetQuestIDOf(int index) {
    return "TeamQuest_" + std::to_string(index + 1);
}
std::string Qor_SquadMissionData::GetChestRewardIDOf(int index) {
    return "TeamQuest_Chest_" + std::to_string(index + 1);
}

// Compares whole rebuilt ids instead of parsing the number, so "TeamQuest_3" gives 2, while
// "TeamQuest_03" or a number past the list gives -1.
int Qor_SquadMissionData::IndexOfQuest(std::string_view id) const {
    for (int index = 0; index < std::ssize(teamSingleQuestDatas); ++index) {
        if (GetQuestIDOf(index) == id) return index;
    }
    return -1;
}

// The pointer leads into teamSingleQuestDatas, so it holds only until that list is changed or
// destroyed.
const Qor_TeamSingleQuestData* Qor_SquadMissionData::GetQuestOf(std::string_view id) const {
    const int index = IndexOfQuest(id);
    return index < 0 ? nullptr : &teamSingleQuestDatas[index];
}

void Qor_SquadMissionPlayerPrefs::OnRewardCollected(const std::string& id) {
    AddOnce(myRewardCollectedIds, id);
}
void Qor_SquadMissionPlayerPrefs::AddRewardToClaim(const std::string& id) {
    AddOnce(myRewardsToCollectIds, id);
}
bool Qor_SquadMissionPlayerPrefs::HasDone(std::string_view id) const {
    return std::ranges::find(myDoneTasks, id) != myDoneTasks.end();
}

std::optional<Qor_SquadMissionPlayerPrefs> TeamQuestUtilities::ConvertPrefs(std::string_view text) {
    // A state is a few hundred bytes; a longer text is a teammate's record gone wrong, or worse.
    constexpr size_t MostStateBytes = 32 * 1024;
    if (text.empty() || text.size() > MostStateBytes) return std::nullopt;
    return FromJson<Qor_SquadMissionPlayerPrefs>(text);
}

}  // namespace dm
