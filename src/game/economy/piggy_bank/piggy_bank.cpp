/*
 * Keeps the pot as one stored number and clamps it on reading, so the checks here work with a
 * value from 0 to the capacity.
 */
#include "game/economy/piggy_bank/piggy_bank.hpp"

#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"

namespace dm::Qor_PiggyBank {
namespace {

constexpr int CheckPoint = 3000;

}  // namespace

bool IsUnlocked() {
    return Qor_MyDB::ReachedLevel() >= Globalvariables::PiggyBankUnlockLevel;
}
int GetMaxLimit() {
    return Globalvariables::PiggyBankStorageCapacity;
}
int GetCurrentGoldPot() {
    return std::clamp(Qor_MyDB::GetIntData(Qor_DBKeys::PiggyBankStorage), 0, GetMaxLimit());
}
bool IsCurrentPotFull() {
    return GetCurrentGoldPot() == GetMaxLimit();
}
bool IsCheckPointOver() {
    return GetCurrentGoldPot() >= CheckPoint;
}

void IncreasePotAmount() {
    // With a capacity of 5000 and a gain of 100, a pot of 4950 is stored as 5050 but reads back as
    // 5000 and counts as full.
    if (!IsUnlocked() || IsCurrentPotFull()) return;
    Qor_MyDB::SETDATA(Qor_DBKeys::PiggyBankStorage, GetCurrentGoldPot() + Globalvariables::PiggyBankCoinGainAmount);
}

void ResetPiggyBankPot() {
    Qor_MyDB::SETDATA(Qor_DBKeys::PiggyBankStorage, 0);
}

}  // namespace dm::Qor_PiggyBank
