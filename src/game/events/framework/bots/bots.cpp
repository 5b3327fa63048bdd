/*
 * Replays a bot's game from its seed at each question and stores no score. A fresh generator
 * starts the same sequence of draws, so a later minute repeats the earlier levels and adds to
 * them. `InitializeBot` must therefore come first, and the order of the draws is part of the
 * result.
 */
#include "game/events/framework/bots/bots.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"

namespace dm {
namespace {

/// Keeps a bot with a pace of nothing from playing for ever.
constexpr float ShortestLevel = 0.01f;

float Draw(Generator& dice, Vec2 range) {
    return dice.Range(range.x, range.y);
}

}  // namespace

float Qor_CarRaceBot::LevelMinutes(Generator& dice) const {
    const float playing = VariedPace(dice, completeTimeChangeRange);
    // Pace 2 with a change of 10 percent gives 2.2 minutes, and 0.5 of surfing makes 2.7.
    return std::max(playing + Draw(dice, extraGameSurfTime), ShortestLevel);
}

int Qor_CarRaceBot::GetBotScore(int passedMinutes) const {
    Generator dice = Dice();
    int levels = 0;
    // A level counts once its end is reached: with levels of 2.5 minutes, minute 6 gives 2, since
    // 7.5 is too late.
    for (double total = LevelMinutes(dice); total <= passedMinutes; total += LevelMinutes(dice)) ++levels;
    return levels;
}

float Qor_CarRaceBot::GetMinutesTakenToReachGoal(int goal) const {
    Generator dice = Dice();
    double total = 0;
    for (int level = 0; level < goal; ++level) total += LevelMinutes(dice);
    return static_cast<float>(total);
}

int Qor_ZivevozorEdoruBot::GetBotScore(int passedMinutes) const {
    Generator dice = Dice();
    double score = 0;
    for (int minute = 0; minute < passedMinutes; ++minute) score += VariedPace(dice, scoreChangePercentageRange);
    return static_cast<int>(score);
}

int Qor_LikeFeverBot::GetBotScore(int passedMinutes) const {
    Generator dice = Dice();
    const auto levelMinutes = [&] {
        const float playing = Draw(dice, avgTimeTakenPerLevel);
        return std::max(playing + Draw(dice, extraGameSurfTime), ShortestLevel);
    };
    double score = 0;
    // A level's time is drawn before its points; swapping them would change the scores of existing
    // seeds.
    for (double total = levelMinutes(); total <= passedMinutes; total += levelMinutes())
        score += VariedPace(dice, scoreChangePercentageRange);
    return static_cast<int>(score);
}

int Qor_SpringSeasonBot::GetBotScore(int passedMinutes) const {
    // Whole division drops the remainder, so 17 becomes 15.
    return std::max(Qor_LikeFeverBot::GetBotScore(passedMinutes), 0) / 5 * 5;
}

const Qor_BotManager& Qor_BotManager::Instance() {
    static const auto manager = LoadData<Qor_BotManager>("events/bots");
    return manager;
}

}  // namespace dm
