/*
 * Keeps a collection period by storing one date and comparing it with the game clock; the
 * remaining time is worked out afresh at each call, so nothing counts down here.
 */
#include "game/home/free_coins/free_coins.hpp"

#include "base/format.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"

namespace dm {
namespace {

constexpr auto LastCollectionKey = "FreeCoinsEventData";

/// With no readable date, the first collection is open.
TimeSpan SinceLastCollection() {
    return Qor_GameUtilities::Now() - SPrefs::GetDate(LastCollectionKey).value_or(DateTime());
}

}  // namespace

bool FreeCoinsData::CanCollectFreeCoins() const {
    return SinceLastCollection().TotalHours() > refreshTimeInHours;
}

int FreeCoinsData::SecondsLeft() const {
    const double left = refreshTimeInHours * 3600 - SinceLastCollection().TotalSeconds();
    // Clamped while still a double, since casting a value outside int's range is undefined. A
    // missing date makes the rest hugely negative, which gives 0.
    return static_cast<int>(std::clamp<double>(left, 0, INT32_MAX));
}

void FreeCoinsData::MarkCollected() {
    SPrefs::SetDate(LastCollectionKey, Qor_GameUtilities::Now());
}

std::string FreeCoinsData::CountdownText(int seconds) {
    // 3600 gives "1h : 0m : 0s" and 3599 gives "59m : 59s"; the parts are not padded.
    return (seconds >= 3600 ? Format("{0}h : ", seconds / 3600) : "") +
           Format("{0}m : {1}s", seconds / 60 % 60, seconds % 60);
}

}  // namespace dm
