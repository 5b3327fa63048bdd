#pragma once

#include <string_view>
#include <vector>

#include "base/json.hpp"

namespace dm {

/// One category of player. Any one of its tests is enough, so a threshold of 0 always holds.
struct GamePlayerValueTypeDataClass {
    int numberOfAdsWatched = 0, numberOfMinutesPlayed = 0, numberOfDaysOpened = 0;
    bool isInAppPurchased = false;
    DM_RECORD(numberOfAdsWatched, numberOfMinutesPlayed, numberOfDaysOpened, isInAppPurchased);

    bool DoesSatisfyCondition() const;
};

/// Categories count from 1, the best. The best that the player has ever been in is remembered.
struct GamePlayerValueTypeDefinderClass {
    std::vector<GamePlayerValueTypeDataClass> gamePlayerValueTypeDataClasses;
    DM_RECORD(gamePlayerValueTypeDataClasses);

    void CalculatePlayerTypeIndex() const;
    /// 0 for a player who has been in none.
    int GetPlayerTypeIndex() const;
    static void ClearLastSavedCategory();
};

struct ValueBucket {
    int lowerRange = 0, upperRange = 0;
    DM_RECORD(lowerRange, upperRange);

    bool IsValueInRange(int value) const { return lowerRange <= value && value <= upperRange; }
};

struct ValueBucketList {
    std::vector<ValueBucket> valueBucketLists;
    DM_RECORD(valueBucketLists);

    /// From lines of two numbers with a tab between them; throws for any other line that is not empty.
    static ValueBucketList Parse(std::string_view text);
    /// The place, from 1, of the first bucket that holds the value, or else of the last.
    int GetBucketList(int value) const;
};

struct DoubleValueBucketList {
    std::vector<ValueBucket> valueBucketLists;
    std::vector<int> returnValues;
    DM_RECORD(valueBucketLists, returnValues);

    /// The return value of the first bucket that holds the value, or else the last return value.
    int GetBucketList(int value) const;
};

}  // namespace dm
