#include "game/social/community_coin_reward.hpp"

#include "engine/text/translation.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::Qor_CommunityCoinReward {

void Collect(bool showToast) {
    Qor_MyDB::AddReward(RewardTypes::Coin, COIN_REWARD_AMOUNT);
    // The coins show at once, wherever the help is paid from.
    Qor_GameDelegates::Raise_OnCoinUpdate();
    if (showToast)
        Qor_ToastMessageController::ShowToastMessage(
            Translate("Congratulations, you have got {0} Coin", COIN_REWARD_AMOUNT));
}

}  // namespace dm::Qor_CommunityCoinReward
