#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(VipOfferType, None, Daily, Weekly, Monthly);

struct Qor_VIPPassData {
    VipOfferType offerType = VipOfferType::None;
    int offerLastDays = 0;
    Rewards onPurchaseRewards, dailyRewards;
    DM_RECORD(offerType, offerLastDays, onPurchaseRewards, dailyRewards);

    std::string ProductId() const { return "vip_" + NameOf(offerType); }
};

/// The player's pass. It ends at the midnight that lies its length after the start of the day it was bought on.
namespace Qor_VIPPassManager {

/// When a pass begins or ends.
inline Event<> onVIPOfferStateChanged;

/// From the shortest to the longest.
const std::vector<Qor_VIPPassData>& VIPOfferDataList();
/// Null while none runs.
const Qor_VIPPassData* RunningPass();
inline bool IsVIPOfferPurchased() {
    return RunningPass() != nullptr;
}
TimeSpan TimeLeft();

/// Once each calendar day, that of the purchase included.
bool CanCollectTodayReward();
/// Only notes it: the caller pays.
void OnTodayRewardCollect();
/// Starts the pass, unless one runs. The caller pays its purchase rewards.
void OnVIPOfferPurcahsed(const Qor_VIPPassData& pass);
/// Clears a pass that has ended out of the record.
void CheckForVIPOfferTimeOver();
/// Brings the VIP mark of the player's cloud record in line, when that can be reached.
void CheckForVIPOfferPurchaseStateUpdate();

// For testers

/// Makes a running pass that much older.
void Tst_AddVipOfferTime(int addVipOfferMinutes);
void ClearPlayerData();

}  // namespace Qor_VIPPassManager
}  // namespace dm
