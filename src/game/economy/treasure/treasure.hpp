#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"

namespace dm {

DM_ENUM(SaleOfferCardType, free = 1, watchAd, InAppPurchase);
enum class SidePanels { MainPanel, Coin, Booster };

struct Qor_InfinityTreasureDataByIndex {
    SaleOfferCardType offerType = SaleOfferCardType::free;
    /// An offer that is bought names a bundle, and gives that bundle's rewards.
    std::string bundleName;
    Rewards giveRewards;
    DM_RECORD(offerType, bundleName, giveRewards);
};

/// Three endless chains of offers, each claimed in order.
struct TreasureData {
    std::map<std::string, Rewards> bundles;
    /// In the order of `SidePanels`.
    std::vector<std::vector<Qor_InfinityTreasureDataByIndex>> panels;
    DM_RECORD(bundles, panels);

    static std::string ProductIdOf(const std::string& bundleName) { return "treasure_" + bundleName; }

    /// The offer that lies `ahead` places after the next one to claim.
    Qor_InfinityTreasureDataByIndex Offer(SidePanels panel, int ahead) const;
    /// Only the main panel's progress is stored; the others' lasts while the game runs.
    void Advance(SidePanels panel) const;
};

/// The treasure runs for twelve hours and rests for twelve. Every run starts its chains afresh.
namespace StaticEndlessTreasureEventTimer {

DM_ENUM(State, None, Running, Finished);

State GetCurrentState();
/// Of the run or the rest. An end that cannot be read has passed.
TimeSpan TimeLeft();
/// Ends a run or a rest whose time is up.
void EndPhaseIfDue();
/// On arrival at the home scene: also starts a run when one is due, once the level is past the schedule's
/// `unlockedAt`. Whether one is on.
bool CheckEventStatus(int unlockedAt);
bool IsEventFreshUnlocked();
void EventOpenOnce();

}  // namespace StaticEndlessTreasureEventTimer
}  // namespace dm
