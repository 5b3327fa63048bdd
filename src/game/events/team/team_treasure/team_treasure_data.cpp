#include "game/events/team/team_treasure/team_treasure_data.hpp"

#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/common/team_members.hpp"

namespace dm {

Rewards TeamTreasureGiftBoxData::DividedRewardsOfChest() const {
    return TeamEvents::Share(ContainsRewards, ShareDivisor);
}

void TeamTresureScoreCollect::IncreaseScore(int scoreAmount) {
    if (!IsEventActiveAndUnlocked) return;
    ScoreAmount += scoreAmount;
    CollectIncreasedScore();
}

void TeamTresureScoreCollect::CollectIncreasedScore() {
    Qor_MyDB::SETDATA(Qor_DBKeys::TeamTreasureScore, Qor_MyDB::GetIntData(Qor_DBKeys::TeamTreasureScore) + ScoreAmount);
    LastResetedScore = ScoreAmount;
    ScoreAmount = 0;
}

void TeamTresureScoreCollect::ResetCollectedScore() {
    LastResetedScore = ScoreAmount;
    ScoreAmount = 0;
}

bool TeamTresureScoreCollect::CanCollectReward() {
    return EventStore::IsEventUnlockedAndActive(Qor_DBKeys::TeamTreasureEvent) &&
           !Qor_InternetConnection::IsInternetOff() && Qor_GameUtilities::IsLoggedIn();
}

}  // namespace dm
