#pragma once

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

/// One chest of the row.
struct Qor_BasketRushTargetData {
    EventGoalTarget eventGoalTarget = EventGoalTarget::CommonObject;
    /// Baskets, counted from the chest before.
    int targetCount = 1;
    Rewards eventReward;
    RewardChestType santasFortuneEventChestType = RewardChestType::BRONZE;
    DM_RECORD(eventGoalTarget, targetCount, eventReward, santasFortuneEventChestType);
};

struct Qor_BasketRushData {
    static constexpr auto Prefs_Key = "SantaFortuneEventPlayerData";

    std::vector<Qor_BasketRushTargetData> santaFortuneTargetDatas;
    /// Baskets count for the first; earned chests can still be opened for the second.
    int eventDurationInMinutes = 0, eventRewardCollectionDurationInMinutes = 0;
    DM_RECORD(santaFortuneTargetDatas, eventDurationInMinutes, eventRewardCollectionDurationInMinutes);

    static std::string GetSantaFortuneRewardKeyFor(int chest) {
        return "SantaFortuneRewardIndex" + std::to_string(chest);
    }
};

/// The stored record of one participation.
struct Qor_BasketRushEventPlayerData {
    int participationCount = 0;
    /// Opening a chest does not lower it.
    int currentEventProgress = 0;
    std::string lastEventParticipatedDay, lastEventCompletedDay;
    std::vector<std::string> eventRewardCollectionKeys;
    /// Until the join popup has been shown.
    bool isEventNewParticipated = false;
    /// Once the end has been shown, or the last chest opened.
    bool isEventEndInitialized = false;
    DM_RECORD(participationCount, currentEventProgress, lastEventParticipatedDay, lastEventCompletedDay,
        eventRewardCollectionKeys, isEventNewParticipated, isEventEndInitialized);

    DateTime GetParticipationTime() const { return DateTime::Parse(lastEventParticipatedDay).value_or(DateTime()); }

    void OnTakeParticipation(DateTime now) {
        *this = {.participationCount = participationCount + 1,
            .lastEventParticipatedDay = now.ToString(),
            .isEventNewParticipated = true};
    }

    void OnEventComplete(DateTime now) {
        lastEventCompletedDay = now.ToString();
        isEventEndInitialized = true;
    }
};

/// What the screens draw: the chest that is being collected, or the last one when all are open.
struct Qor_BasketRushUISetData {
    const Qor_BasketRushTargetData& chest;
    /// How many are open.
    int santasFortuneTargetDataIndex;
    int currentEventProgress;

    /// How full the bar is, without the last `unshown` baskets.
    float Fill(int unshown = 0) const {
        return InverseLerp(
            0, static_cast<float>(chest.targetCount), static_cast<float>(currentEventProgress - unshown));
    }
};

struct Qor_BasketRushEventEndData {
    int claimedChests, totalChests;
};

}  // namespace dm
