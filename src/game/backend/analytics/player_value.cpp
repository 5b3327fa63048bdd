/*
 * Sorts the player into a value category and maps numbers to buckets. The category is the first in
 * the list whose test passes, and it is stored only when it beats the saved one, so it can improve
 * but not drop until it is cleared. Buckets are searched in order too, with both ends included.
 */
#include "game/backend/analytics/player_value.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "game/backend/analytics/experience_stats.hpp"
#include "game/core/prefs.hpp"

namespace dm {
namespace {

constexpr auto CategoryKey = "LastSavedCategory_GamePlayerValueType";
// Larger than any real category, so the first one found beats it.
constexpr int NoCategory = INT_MAX;

int LastSavedCategory() {
    return SPrefs::GetInt(CategoryKey, NoCategory);
}

/// The number of buckets when none holds the value.
size_t IndexOf(const std::vector<ValueBucket>& buckets, int value) {
    return std::ranges::find_if(buckets, [value](const ValueBucket& bucket) { return bucket.IsValueInRange(value); }) -
           buckets.begin();
}

}  // namespace

bool GamePlayerValueTypeDataClass::DoesSatisfyCondition() const {
    // Without the collector no category matches, not even one whose thresholds are all 0.
    const auto stats = Qor_PlayerExperienceLevelStatsDataCollector::Instance;
    if (!stats) return false;
    const PlayerLevelExperienceData& record = stats->playerLevelExperienceData;
    const PlayerLevelSessionData& session = stats->playerLevelSessionData;
    // Purchases count only if the category asks for them. Days come from the lasting record, ads
    // and minutes from the session.
    return (isInAppPurchased && record.numberOfInAppPurchased > 0) ||
           record.numberOfConsecutiveAttendDays >= numberOfDaysOpened ||
           session.numberOfAdsWatched >= numberOfAdsWatched || session.SessonRunTimeInMinutes >= numberOfMinutesPlayed;
}

void GamePlayerValueTypeDefinderClass::CalculatePlayerTypeIndex() const {
    const auto& categories = gamePlayerValueTypeDataClasses;
    const auto best = std::ranges::find_if(categories, &GamePlayerValueTypeDataClass::DoesSatisfyCondition);
    // With 3 saved, a match at index 1 gives 2 and is stored; a match at index 3 gives 4 and
    // changes nothing.
    const int category = static_cast<int>(best - categories.begin()) + 1;
    if (best != categories.end() && category < LastSavedCategory()) SPrefs::SetInt(CategoryKey, category);
}

int GamePlayerValueTypeDefinderClass::GetPlayerTypeIndex() const {
    CalculatePlayerTypeIndex();
    const int saved = LastSavedCategory();
    // `NoCategory`, or a saved number beyond the end of the present list, gives 0.
    return saved >= 1 && saved <= std::ssize(gamePlayerValueTypeDataClasses) ? saved : 0;
}

void GamePlayerValueTypeDefinderClass::ClearLastSavedCategory() {
    SPrefs::SetInt(CategoryKey, NoCategory);
}

ValueBucketList ValueBucketList::Parse(std::string_view text) {
    ValueBucketList list;
    for (const std::string& line : Split(text, "\n")) {
        if (line.empty()) continue;
        const std::vector<std::string> parts = Split(line, "\t");
        const auto lower = ParseInt(parts.front()), upper = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!lower || !upper) throw std::invalid_argument("Not a range: " + line);
        list.valueBucketLists.push_back({*lower, *upper});
    }
    return list;
}

int ValueBucketList::GetBucketList(int value) const {
    // Of three buckets, a hit at index 0 gives 1, and a miss gives 3 + 1, cut back to 3. An empty
    // list gives 0.
    return static_cast<int>(std::min(IndexOf(valueBucketLists, value) + 1, valueBucketLists.size()));
}

int DoubleValueBucketList::GetBucketList(int value) const {
    const size_t index = IndexOf(valueBucketLists, value);
    // A bucket without a return value of its own also gets the last one: with five buckets and
    // three values, index 4 yields the value at index 2. With no return values at all, `at`
    // throws.
    return returnValues.at(
        index < std::min(valueBucketLists.size(), returnValues.size()) ? index : returnValues.size() - 1);
}

}  // namespace dm
