#include "game/events/framework/bots/bot_handler.hpp"

#include <algorithm>
#include <numeric>

#include "base/random.hpp"
#include "game/home/play_time/play_time.hpp"
#include "game/teams/data/team_module.hpp"

namespace dm {
namespace {

/// Deals `base` plus each offset, and shuffles whenever the deck has gone round.
std::vector<int> Deal(int count, int base, std::vector<int> offsets) {
    std::vector<int> timers;
    for (size_t i = 0; std::ssize(timers) < count; i = (i + 1) % offsets.size()) {
        if (i == 0) Random().Shuffle(offsets);
        timers.push_back(base + offsets[i]);
    }
    return timers;
}

}  // namespace

int Qor_GameUtilities::BotScoreIncreaseBaseTimer() {
    // The times are stored, so they may be anything; no level takes longer than a day.
    constexpr int Day = 86400;
    return std::clamp(
        std::midpoint(Qor_GameTimeRecord::GetUserMinLevelPlayedTime(), Qor_GameTimeRecord::GetUserMaxLevelPlayedTime()),
        0, Day);
}

std::vector<int> Qor_BotHandler::GetBotTimers(int TotalTimers, int minRange, int maxRange) {
    return Deal(TotalTimers, Random().Range(minRange, maxRange), {-10, 0, 10, 20, 40, 60, 70, 80, 100, 120, 150});
}

std::vector<int> Qor_BotHandler::GetBotTimersNew(int TotalTimers, int Range, int MinSecond) {
    constexpr int LeastMinSecond = 20;
    if (MinSecond <= LeastMinSecond)
        return Deal(TotalTimers, Range + LeastMinSecond, {-30, -20, -10, 0, 20, 40, 50, 60, 80, 100, 130});

    const std::vector fast{-30, -20, -10}, slow{10, 20, 30, 40, 50, 60};
    std::vector<int> timers;
    for (int i = 0; i < TotalTimers; ++i) timers.push_back(Range + MinSecond + Random().Pick(i % 2 == 0 ? fast : slow));
    return timers;
}

int Qor_BotHandler::GetBotScore(double TotalSpendTime, int LevelTime, int maxSpendTime) {
    return LevelTime > 0 ? static_cast<int>(std::clamp<double>(TotalSpendTime, 0, maxSpendTime) / LevelTime) : 0;
}

Qor_BotHandler::BotIdentity Qor_BotHandler::RandomIdentity() {
    const auto& module = TeamModule();
    return {std::to_string(Random().Range(100'000'000, 999'999'999)), module.GetRandomName(),
        module.AvtarSpritePicList.RandomIndex(), module.AvtarFrameList.RandomIndex()};
}

std::string Qor_BotHandler::UnusedName(std::string name, const std::vector<std::string>& taken) {
    // Enough to find one of the few names left in a list that a group nearly uses up.
    constexpr int Draws = 64;
    for (int draw = 0; draw < Draws && std::ranges::count(taken, name); ++draw) name = TeamModule().GetRandomName();
    return name;
}

}  // namespace dm
