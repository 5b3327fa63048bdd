#pragma once

#include <string>
#include <vector>

namespace dm {

namespace Qor_GameUtilities {
/// The player's pace, in seconds a level: the mean of their fastest and their slowest.
int BotScoreIncreaseBaseTimer();
}  // namespace Qor_GameUtilities

/// What it takes of a row in an event's record to hold a bot.
template <class Row>
concept Qor_IBotData = requires(Row row) {
    row.UserID = row.DisplayName = std::string();
    row.Avtar = row.Frame = row.StartScore = row.ReachScore() = row.LevelTime = 0;
};

namespace Qor_BotHandler {

/// Seconds a level, for that many bots. Every eleven in a row differ.
std::vector<int> GetBotTimers(int TotalTimers, int minRange, int maxRange);
/// The same around `Range`. Above a `MinSecond` of 20, fast and slow bots take turns.
std::vector<int> GetBotTimersNew(int TotalTimers, int Range, int MinSecond);
/// The levels that a bot has finished; it stops after `maxSpendTime` seconds.
int GetBotScore(double TotalSpendTime, int LevelTime, int maxSpendTime);

struct BotIdentity {
    std::string id, name;
    int avatar, frame;
};
BotIdentity RandomIdentity();
/// `name`, or another drawn in its place when one of `taken` has it, while the list of names has one to give.
std::string UnusedName(std::string name, const std::vector<std::string>& taken);

template <Qor_IBotData Row>
Row GenerateBotData(Row botData, int botTimer, int startScore, int reachScore) {
    const BotIdentity identity = RandomIdentity();
    botData.UserID = identity.id;
    botData.DisplayName = identity.name;
    botData.Avtar = identity.avatar;
    botData.Frame = identity.frame;
    botData.StartScore = startScore;
    botData.ReachScore() = reachScore;
    botData.LevelTime = botTimer;
    return botData;
}

}  // namespace Qor_BotHandler
}  // namespace dm
