#pragma once

#include <optional>
#include <vector>

#include "base/json.hpp"
#include "base/random.hpp"

namespace dm {

DM_ENUM(BotType, EASY, INTERMEDIATE, HARD, PRO);

/// An opponent whose score follows from a seed and the minutes that have passed, and never falls. Copy one from the
/// `Qor_BotManager` before initialising it. A range is a `Vec2` of its least and its greatest value.
struct Qor_BaseBot {
    BotType botType = BotType::EASY;

    /// `pace` is minutes a level for a racer, and points a minute or a level for the others.
    void InitializeBot(float pace, int seed) {
        pace_ = pace;
        randomSeedVal = seed;
    }
    float Pace() const { return pace_; }
    int Seed() const { return randomSeedVal; }

protected:
    /// A generator of its own, so that asking a bot leaves the run's chance alone.
    Generator Dice() const { return Generator(static_cast<uint32_t>(randomSeedVal)); }
    float VariedPace(Generator& dice, Vec2 percent) const {
        return pace_ * (1 + dice.Range(percent.x, percent.y) / 100);
    }

private:
    float pace_ = 0;
    int randomSeedVal = 0;
};

/// Scores a point for each whole level.
struct Qor_CarRaceBot : Qor_BaseBot {
    Vec2 completeTimeChangeRange{}, extraGameSurfTime{};
    DM_RECORD(botType, completeTimeChangeRange, extraGameSurfTime);

    int GetBotScore(int passedMinutes) const;
    float GetMinutesTakenToReachGoal(int goal) const;

private:
    float LevelMinutes(Generator& dice) const;
};
struct Qor_EliteLeagueBot : Qor_CarRaceBot {};

/// What a duel's bot starts from.
struct Qor_ZivevozorEdoruBotInitializationData {
    float scoreIncreasePerMinute = 0;
    int randomSeedVal = 0;
};

/// Scores every minute.
struct Qor_ZivevozorEdoruBot : Qor_BaseBot {
    Vec2 scoreChangePercentageRange{};
    DM_RECORD(botType, scoreChangePercentageRange);

    using Qor_BaseBot::InitializeBot;
    void InitializeBot(const Qor_ZivevozorEdoruBotInitializationData& data) {
        Qor_BaseBot::InitializeBot(data.scoreIncreasePerMinute, data.randomSeedVal);
    }
    Qor_ZivevozorEdoruBotInitializationData InitializationData() const { return {Pace(), Seed()}; }
    int GetBotScore(int passedMinutes) const;
};

namespace Qor_GameUtilities {
inline bool IsDataEqual(
    const Qor_ZivevozorEdoruBotInitializationData& a, const Qor_ZivevozorEdoruBotInitializationData& b) {
    return a.scoreIncreasePerMinute == b.scoreIncreasePerMinute && a.randomSeedVal == b.randomSeedVal;
}
}  // namespace Qor_GameUtilities

/// Scores at the end of each level.
struct Qor_LikeFeverBot : Qor_BaseBot {
    Vec2 scoreChangePercentageRange{}, avgTimeTakenPerLevel{}, extraGameSurfTime{};
    DM_RECORD(botType, scoreChangePercentageRange, avgTimeTakenPerLevel, extraGameSurfTime);

    int GetBotScore(int passedMinutes) const;
};

/// The same, in fives.
struct Qor_SpringSeasonBot : Qor_LikeFeverBot {
    int GetBotScore(int passedMinutes) const;
};

/// The game's bots, by kind, weakest first.
struct Qor_BotManager {
    std::vector<Qor_CarRaceBot> carRace;
    std::vector<Qor_EliteLeagueBot> eliteLeague;
    std::vector<Qor_ZivevozorEdoruBot> duel;
    std::vector<Qor_LikeFeverBot> likeFever;
    std::vector<Qor_SpringSeasonBot> springSeason;
    DM_RECORD(carRace, eliteLeague, duel, likeFever, springSeason);

    /// Read from its asset at the first use.
    static const Qor_BotManager& Instance();

    template <class T>
    const std::vector<T>& GetBotsOfType() const {
        return std::get<const std::vector<T>&>(RecordFields());
    }
    template <class T>
    std::optional<T> GetBotOfType(int index) const {
        const auto& bots = GetBotsOfType<T>();
        return index >= 0 && index < std::ssize(bots) ? std::optional(bots[index]) : std::nullopt;
    }
};

/// Chooses the index of an opponent for a player of that score.
struct BaseBotSelectorCriteria {
    virtual ~BaseBotSelectorCriteria() = default;
    virtual int SelectBot(float /*score*/) { return Random().Range(0, 4); }
};

}  // namespace dm
