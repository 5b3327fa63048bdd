#pragma once

#include <vector>

#include "game/core/rewards.hpp"

namespace dm {

struct SecreatHatReward {
    /// `Coal` is the bomb.
    RewardTypes SelectRewardType = RewardTypes::None;
    int minAmount = 0, maxAmount = 0;
    DM_RECORD(SelectRewardType, minAmount, maxAmount);
};

/// What the gifts of one step hide.
struct Qor_MeowMysteryScriptable {
    std::vector<SecreatHatReward> rewardGroup;
    DM_RECORD(rewardGroup);

    /// A reward for each entry, in a random order.
    Rewards FillRandomRewardInGift() const;
};

/// The rules and the stored state of Zizo Rorazod.
namespace SecretBox {

constexpr auto Title = "Zizo Rorazod";
constexpr int GiftCount = 3;
constexpr RewardDataType GrandPrize{RewardTypes::Coin, 1000};

/// Throws unless every step has a reward for each gift, and one bomb at most.
std::vector<Qor_MeowMysteryScriptable> LoadSteps();

/// As the home scene starts: whether today's free play is still to be had. A new day opens one.
bool CheckFreePlay();
/// Whether the entry panel has yet to offer a free play today.
bool IsNewDayForPanel();
/// The entry panel offers the free play. A new day's price starts again.
void OfferFreePlay();
void UseFreePlay();

int EntryPrice();
void CountPaidEntry();

/// Only the first continue that the player ever takes is free.
bool IsFreeChanceUsed();
void UseFreeChance();
/// After that many paid continues in this game.
int ContinuePrice(int paidContinues);

/// Whether the player has that many coins; if not, a toast says so.
bool CanAfford(int coins);
void Spend(int coins);

}  // namespace SecretBox
}  // namespace dm
