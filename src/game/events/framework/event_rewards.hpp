#pragma once

#include "game/events/framework/sheets/sheet_models.hpp"
#include "game/ui/rewards/reward_data.hpp"

namespace dm {

/// The reward for reaching a goal.
struct Qor_EventDataScriptable : Qor_RewardDataScriptable {
    EventGoalTarget GoalType = EventGoalTarget::None;
    int TargetAmount = 0;
    DM_RECORD(giveRewards, GoalType, TargetAmount);
};

/// Rewards with the chest that they come in.
struct Qor_MultiRewardDataScriptable : Qor_RewardDataScriptable {
    RewardChestType myChestType = RewardChestType::BRONZE;
    DM_RECORD(giveRewards, myChestType);
};

struct Qor_EventsCommonRewardDataSO {
    GoogleSheet::EventsCommonRewardData RewardData;
    DM_RECORD(RewardData);
};

}  // namespace dm
