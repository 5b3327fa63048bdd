#pragma once

namespace dm::Qor_BoosterUnlockCondition {

/// The number of the booster that `level` unlocks, once for each installation; 0 otherwise.
int GetUnlockedBooster(int level);
/// The same for the next level to play.
void checkBoosterUnclock();

}  // namespace dm::Qor_BoosterUnlockCondition
