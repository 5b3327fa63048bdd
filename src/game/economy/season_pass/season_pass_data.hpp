#pragma once

#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// As a track, `NORMAL` is the free one and `PURCHASED` the paid one. The names are part of stored identifiers.
DM_ENUM(SeasonPassState, NONE, NORMAL, PURCHASED);

/// One step of the pass.
struct Qor_DazirPassRewardTargetData {
    /// Keys, counted from the end of the step before.
    int passRewardTarget = 0;
    Rewards free, paid;
    DM_RECORD(passRewardTarget, free, paid);

    const Rewards& GetRewardData(SeasonPassState track) const {
        return track == SeasonPassState::PURCHASED ? paid : free;
    }
};

/// Steps go by number: 0 is the initial one, which takes no keys and whose paid reward comes with the purchase.
struct Qor_DazirPassRewardInfo {
    /// After the last step, so many keys put so many coins into the chest.
    int totalEquivalentKeysForGoldenChest = 0, totalEquivalentCoinsForGoldenChest = 0;
    /// The hearts that the purchase's cart shows.
    int passPurchaseMaxLifeCount = 0;
    Rewards seasonPassChestRewardData;
    RewardDataType passPurchaseTeamMatesGiftData;
    Qor_DazirPassRewardTargetData initialSeasonPassRewardTargetData;
    std::vector<Qor_DazirPassRewardTargetData> seasonPassRewardTargetDatas;
    DM_RECORD(totalEquivalentKeysForGoldenChest, totalEquivalentCoinsForGoldenChest, passPurchaseMaxLifeCount,
        seasonPassChestRewardData, passPurchaseTeamMatesGiftData, initialSeasonPassRewardTargetData,
        seasonPassRewardTargetDatas);

    int LastStep() const { return static_cast<int>(seasonPassRewardTargetDatas.size()); }
    const Qor_DazirPassRewardTargetData& Step(int number) const;
    /// The keys that every step together takes.
    int GetTotalRequiredRewardKeys() const;
};

struct Qor_DazirPassData {
    static constexpr auto ProductId = "season_pass";

    std::string seasonPassID;
    /// Only a pass of type 0 pays, when it has ended, what was left unclaimed.
    int passType = 0;
    /// A term, and a picture.
    std::string passName, icon;
    /// The avatar frame that a buyer gets.
    std::string frameObjectIcon;
    int unlockAtLevel = 0;
    Qor_DazirPassRewardInfo passRewardData;
    DM_RECORD(seasonPassID, passType, passName, icon, frameObjectIcon, unlockAtLevel, passRewardData);

    static const Qor_DazirPassData& Get();
};

/// Thirty days from the 1st, but never into the next month; a 31st is a period of its own.
struct SeasonPassPeriod {
    static constexpr int seasonPassDurationInDays = 30;

    DateTime start, end;

    static SeasonPassPeriod At(DateTime now);
    bool Contains(DateTime now) const { return start <= now && now < end; }
    /// What everything that is stored about the period goes by.
    std::string SeasonPassID(const Qor_DazirPassData& pass) const {
        return pass.seasonPassID + "#" + start.ToString() + "#";
    }
};

/// How far a number of keys goes.
struct SeasonPassStateData {
    SeasonPassStateData(const Qor_DazirPassRewardInfo& table, int keys);

    int totalKeysCollected = 0;
    /// The number of the last step that is reached.
    int currentSeasonPassRewardIndex = 0;
    /// Keys towards the next step, or towards the chest's next coins, and how many that takes.
    int currentSeasonPassProgress = 0, nextSeasonPassTarget = 0;
    bool isSeasonPassCoinsChestActive = false;
    int currentCoinsCount = 0, nextCoinsRewardTarget = 0;
};

/// "02d 05h", "03h 07m" or "59m 08s".
std::string GetRemainingTimeString(TimeSpan left);

}  // namespace dm
