#pragma once

/// What helping, or being helped by, another player is worth.
namespace dm::Qor_CommunityCoinReward {

constexpr int COIN_REWARD_AMOUNT = 10;

void Collect(bool showToast);

}  // namespace dm::Qor_CommunityCoinReward
