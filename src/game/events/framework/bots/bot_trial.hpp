#pragma once

#include <climits>
#include <concepts>

#include "base/format.hpp"
#include "game/core/debug_file.hpp"
#include "game/events/framework/bots/bots.hpp"

namespace dm {

/// For tuning a bot: plays a copy of it with a fresh seed, and logs how it did.
struct BotTrial {
    /// As for `InitializeBot`.
    float pace = 1;
    int _TstMinutes = 0;

    template <class Bot>
    int GetScore(Bot bot) const {
        constexpr int RaceLevels = 15;
        bot.InitializeBot(pace, Random().Range(0, INT_MAX));
        const int score = bot.GetBotScore(_TstMinutes);
        Qor_DebugFile::DebugNormalMsg(Format("Score : {0}", score));
        if constexpr (std::same_as<Bot, Qor_CarRaceBot>)
            Qor_DebugFile::DebugNormalMsg(Format("Reach At Minutes : {0}", bot.GetMinutesTakenToReachGoal(RaceLevels)));
        return score;
    }
};

}  // namespace dm
