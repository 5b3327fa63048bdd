#pragma once

#include "game/economy/season_pass/season_pass_data.hpp"

namespace dm {

enum class SeasonPassCoinsChestState { NOT_ACTIVE, ACTIVE, READY_TO_CLAIM_REWARDS, REWARDS_CLAIMED };

/// What the player has of the period that the store belongs to. It keeps nothing itself: it reads and writes the store.
class SeasonPassPlayerData {
public:
    explicit SeasonPassPlayerData(const Qor_DazirPassData& pass = Qor_DazirPassData::Get())
        : pass_(pass), table_(pass.passRewardData) {}

    /// Starts afresh unless the store belongs to that period already. What the last one left unclaimed is put by.
    void CheckForPlayerDataReset(const std::string& passID) const;
    /// What has been put by, until `PayLeftovers`.
    static Rewards Leftovers();
    static void PayLeftovers();

    SeasonPassStateData StateData() const;
    static bool IsSeasonPassPurchased();
    static bool IsSeasonPassPurchased(const std::string& passID);
    /// Also records the initial step's paid reward, which the caller pays.
    void RecordPurchase() const;

    static bool IsRewardClaimed(int step, SeasonPassState track);
    bool CanClaimReward(int step, SeasonPassState track) const;
    /// The caller pays.
    void RecordClaim(int step, SeasonPassState track) const;

    SeasonPassCoinsChestState ChestState() const;
    /// All that could be claimed now, with one entry for each kind of reward.
    Rewards GetPossibleRewardCollectionSummary() const;
    /// Claims and pays all that.
    Rewards CollectAllRewardsAndGetCollectionSummary() const;

    /// For testers: no keys, no claims and no purchases.
    static void ClearSeasonPassPlayerData();

private:
    struct Claim {
        std::string id;
        Rewards rewards;
    };

    std::vector<Claim> Claimable() const;

    const Qor_DazirPassData& pass_;
    const Qor_DazirPassRewardInfo& table_;
};

}  // namespace dm
