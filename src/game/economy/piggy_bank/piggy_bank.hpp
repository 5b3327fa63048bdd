#pragma once

/// A pot that wins fill, and that the player can buy once it is full.
namespace dm::Qor_PiggyBank {

bool IsUnlocked();
int GetMaxLimit();
int GetCurrentGoldPot();
bool IsCurrentPotFull();
bool IsCheckPointOver();
/// For each won level.
void IncreasePotAmount();
void ResetPiggyBankPot();

}  // namespace dm::Qor_PiggyBank
