/*
 * Finds the booster that a level unlocks in a short table and gives it out once, with a key in
 * `SPrefs` as the memory.
 */
#include "game/gameplay/hud/booster_unlock_condition.hpp"

#include "base/log.hpp"
#include "game/core/my_db.hpp"

namespace dm::Qor_BoosterUnlockCondition {
namespace {

struct Unlock {
    int level;
    const char* key;
    int booster;
};

constexpr Unlock Unlocks[] = {
    {10, "HammerUnlocked", 2}, {13, "BoxingGloveUnlocked", 4}, {17, "AnvilUnlocked", 3}, {20, "ShuffleUnlocked", 9}};
constexpr int UnlockedMark = 4;

}  // namespace

// Asking uses up the answer: level 10 gives 2 the first time, then 0, because the key now exists.
int GetUnlockedBooster(int level) {
    const auto unlock = std::ranges::find(Unlocks, level, &Unlock::level);
    if (unlock == std::end(Unlocks) || SPrefs::HasKey(unlock->key)) return 0;
    SPrefs::SetInt(unlock->key, UnlockedMark);
    return unlock->booster;
}

void checkBoosterUnclock() {
    if (GetUnlockedBooster(Qor_MyDB::ReachedLevel() + 1) != 0) LogInfo("Unlocked new booster panel");
}

}  // namespace dm::Qor_BoosterUnlockCondition
