/*
 * Counts the items dropped in a level, banks them on a win, and moves the player along the chain
 * of missions. The running count lives in memory only, while the mission's level and progress are
 * kept in the database. Banking feeds two tallies, the current mission's progress and the bonus
 * step's score, and only the first is cleared when a mission begins.
 */
#include "game/events/solo/builder_mission/builder_mission.hpp"

#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "engine/text/translation.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"

namespace dm {

using namespace Qor_DBKeys;

namespace {

/// Items of a level that the run never finished are nobody's in the next; its mission names its own drop.
const bool forgets = RunEnd::Forget([] {
    Qor_BuilderMission::ResetScore();
    Qor_BuilderMission::currentDropType = EventGoalTarget::None;
});

}  // namespace

bool Qor_BuilderMission::IsEventActive() {
    return EventStore::IsEventUnlockedAndActive(GrannyMissionEvent);
}

void Qor_BuilderMission::IncreaseScore(EventGoalTarget dropType) {
    if (dropType == currentDropType && IsEventActive()) ++CurrentScore;
}

void Qor_BuilderMission::CollectIncreasedScore() {
    AddProgress(CurrentScore);
    if (CurrentScore > 0) EventStore::AddScore(GrannyMission, CurrentScore);
    // Cleared after both tallies have been fed, so a second call adds nothing.
    ResetScore();
}

int Qor_BuilderMission::Progress() {
    constexpr int Most = 1'000'000;
    // Bounds a stored value before it is used or added to: with -5 stored, adding 3 writes 3, and
    // the sum in AddProgress cannot overflow for a level's worth of items.
    return std::clamp(Qor_MyDB::GetIntData(GranyMissionCurrentProgress), 0, Most);
}

void Qor_BuilderMission::AddProgress(int items) {
    Qor_MyDB::SETDATA(GranyMissionCurrentProgress, Progress() + items);
}

int Qor_GranyMissionData::CurrentLevel() const {
    // A stored level of 7 in a chain of 5 reads as 4. The chain must hold at least one mission, or
    // the upper bound falls below the lower.
    return std::clamp(
        Qor_MyDB::GetIntData(GranyMissionCurrentLevel), 0, static_cast<int>(m_granyMissionData.size()) - 1);
}

Qor_GranyMissionData::TargetImagePair Qor_GranyMissionData::PairOf(EventGoalTarget type) const {
    const auto pair = std::ranges::find(m_targetImagePair, type, &TargetImagePair::type);
    if (pair != m_targetImagePair.end()) return *pair;
    Qor_DebugFile::DebugErrorMsg("NotFound...." + NameOf(type));
    return {};
}

Sprite Qor_GranyMissionData::GetTargetImage(EventGoalTarget type) const {
    return PairOf(type).image;
}

std::string Qor_GranyMissionData::GetTaskText() const {
    return Format("{0} {1} - {2}", Translate("Collect"), Current().targetAmount, Translate("Win Amazing Rewards!"));
}

std::string Qor_GranyMissionData::TargetDescription() const {
    return Format("{0} {1} {2} to Win the Reward! Complete all step to win the Grand Prize!", Translate("Collect"),
        Current().targetAmount, PairOf(Current().targetType).itemName);
}

void Qor_GranyMissionData::LevelComplete() const {
    // In a chain of 5, level 3 leads to 4, and 4 leads back to 0.
    BeginMission(IsJackpotClaimReady() ? 0 : CurrentLevel() + 1);
}

void Qor_GranyMissionData::BeginMission(int level) const {
    Qor_MyDB::SETDATA(GranyMissionCurrentLevel, level);
    Qor_MyDB::SETDATA(GranyMissionCurrentProgress, 0);
    // Comes after the level is written, because the drop type is read from the mission that is now
    // current.
    SetDropType();
}

void Qor_GranyMissionData::RestartInNewInterval() const {
    constexpr auto GrannyMissionStartDate = "GrannyMissionStartDate";
    const auto started = ParseLong(SPrefs::GetString(GrannyMissionStartDate));
    // A start date that is absent or unreadable counts as a new interval, so the chain begins on
    // first use.
    if (started && EventStore::CheckEvent_LastupdateTime(GrannyMissionEvent, DateTime{*started})) return;
    SPrefs::SetString(GrannyMissionStartDate, std::to_string(Qor_GameUtilities::Now().ticks));
    BeginMission(0);
    // Without its record the bonus step reads as unpaid again.
    EventStore::DeleteRecord(GrannyMission);
}

}  // namespace dm
