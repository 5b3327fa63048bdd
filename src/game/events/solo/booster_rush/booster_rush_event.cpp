/*
 * Keeps a streak of won levels as one stored number. A win raises it up to TopStep, and a loss or
 * quit sets it back to 0 through ResetHatRush. Displays and progress read it through Step, which
 * applies the lock and the limits.
 */
#include "game/events/solo/booster_rush/booster_rush_event.hpp"

#include "game/core/my_db.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

using BoosterRush = Qor_BoosterRushEvent;
using Qor_DBKeys::SantaHatRushStep;

// Reaching level 15 is not enough; the event opens at 16.
bool BoosterRush::IsUnlocked() {
    constexpr int LastLockedLevel = 15;
    return Qor_MyDB::ReachedLevel() > LastLockedLevel;
}

int BoosterRush::Step() {
    return IsUnlocked() ? std::clamp(Qor_MyDB::GetIntData(SantaHatRushStep), 0, TopStep) : 0;
}

// HatOf can return any index below TopStep, so there must be one sprite for each step.
static_assert(Qor_SpriteCollection::santaHatOutLineSprite.size() == BoosterRush::TopStep);

// Steps 0 and 1 both give index 0, and step 3 gives index 2.
Sprite BoosterRush::HatOf(int step) {
    return Qor_SpriteCollection::santaHatOutLineSprite[std::clamp(step - 1, 0, TopStep - 1)];
}

void BoosterRush::SetLevel(int cheat_step) {
    SPrefs::SetInt(SantaHatRushStep, std::clamp(cheat_step, 0, TopStep));
}

void BoosterRush::CollectEventRewards() {
    LogInfo("Implement Santa Hat Collect event reward!");
}

std::optional<EventStateData> BoosterRush::GetEventStateData(int addedProgress) {
    return EventStateData{.eventRewardDisplayName = "Santa Hat",
        .currentProgress = Step(),
        .addedProgress = addedProgress,
        .target = TopStep,
        .targetDisplayImage = HatOf(Step())};
}

void BoosterRush::OnLevelWin() {
    // At the top step a win changes nothing, so the flag is cleared and there is no rise to show.
    isIncreasedStep = Step() < TopStep;
    if (isIncreasedStep) Qor_MyDB::SETDATA(SantaHatRushStep, Step() + 1);
}

void BoosterRush::ResetHatRush() {
    isIncreasedStep = false;
    // Writes only when there is a streak to lose.
    if (Qor_MyDB::GetIntData(SantaHatRushStep) != 0) Qor_MyDB::SETDATA(SantaHatRushStep, 0);
}

}  // namespace dm
