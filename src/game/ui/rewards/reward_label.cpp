/*
 * Subscribes to the reward amount event while enabled and rewrites the label on each change;
 * enabling also refreshes at once, because changes made while disabled were not heard.
 */
#include "game/ui/rewards/reward_label.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/core/my_db.hpp"

namespace dm {

void Qor_RewardTypeUIChangeHandler::OnEnable() {
    Qor_MyDB::RewardTypeAmountChange.Add(*this, &Qor_RewardTypeUIChangeHandler::UpdateValue);
    UpdateValue();
}

void Qor_RewardTypeUIChangeHandler::OnDisable() {
    Qor_MyDB::RewardTypeAmountChange.RemoveAll(*this);
}

void Qor_RewardTypeUIChangeHandler::UpdateValue() {
    GetNode().GetInChildren<Text>()->SetNumber(Qor_MyDB::GetRewardData(myRewardType));
}

}  // namespace dm
