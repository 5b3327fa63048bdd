#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "game/core/rewards.hpp"

namespace dm {

/// The name of each is also its product's id.
DM_ENUM(StarterPackOptions, StarterPack_Combo, StarterPack, Premium_StarterPack_Combo = 100, Premium_StarterPack,
    Exclusive_StarterPack_Combo = 200, Exclusive_StarterPack);

struct Qor_OfferPackData {
    Rewards rewardDatas;
    StarterPackOptions id = StarterPackOptions::StarterPack;
    std::string offerName;
    int priority = 0;
    DM_RECORD(rewardDatas, id, offerName, priority);
};

struct Qor_StarterPackPersistantData {
    int selectedPackIndex = 0, selectedPatternIndex = 0;
    /// In ticks of the game clock.
    int64_t starterPackStartTime = 0;
    DM_RECORD(selectedPackIndex, selectedPatternIndex, starterPackStartTime);
};

/// Offers one pack at a time, and moves on to the next when its time is up or it is bought.
struct Qor_StarterPackScript {
    std::vector<Qor_OfferPackData> allAvalibleOffers;
    /// The rotation, as indexes of the offers.
    std::vector<int> starterPackShowPattern2;
    int offerVisibleTimeInMinutes = 15;
    DM_RECORD(allAvalibleOffers, starterPackShowPattern2, offerVisibleTimeInMinutes);

    /// The index of the pack on offer. Once its window has ended or it was bought, the next entry of the rotation
    /// opens a new window, even when that entry was the last one bought. None, and nothing stored, when no entry can
    /// be offered.
    std::optional<int> ChooseStarterPackOffer() const;
    /// Of the stored window; none left when there is none.
    TimeSpan GetRemaningTime() const;
    bool IsCurrentStarterPackInVisibleTime() const;
    /// Whether the open window's pack is the last one bought.
    bool IsCurrentOfferPurchased() const;
    static void MarkBought(const Qor_OfferPackData& pack);
    /// Whether there is a pack to offer, and none has been opened on this day of the month.
    bool IsStarterPackAvailable() const;
    /// These forget when a pack was last opened, and which was last bought.
    static void RemoveLastDate();
    static void RemoveLastBoughtDate();

private:
    /// Whether the index names a pack that was not the last one bought.
    bool IsViable(int index) const;
    bool IsLastBoughtPack(int index) const;
};

}  // namespace dm
