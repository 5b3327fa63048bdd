#include "engine/scene/node.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/home/daily_quests/daily_quests.hpp"

namespace dm {
namespace {

using enum QuestID;

constexpr int WinsInASequence = 5;

QuestID QuestFor(Qor_InGameEventGoal goal) {
    switch (goal) {
        case Qor_InGameEventGoal::MagicWand: return useMagicWand;
        case Qor_InGameEventGoal::Hint: return useHint;
        case Qor_InGameEventGoal::TimeFreeze: return useTimeFreeze;
        case Qor_InGameEventGoal::MixBooster: return useMixBooster;
        default: return CommonObjectCollect;
    }
}

}  // namespace

void Qor_DailyQuest::Awake() {
    using namespace Qor_GameDelegates;
    const std::pair<Event<>*, QuestID> steps[] = {{&onAreaTaskDone, completeAreaTask}, {&onWatchedAd, watchAdTask},
        {&onSendHeartHelp, sentHelp}, {&onRequestHeartHelp, requestHelp}};
    for (const auto& [event, id] : steps) event->Add(*this, [this, id] { Advance(id); });
    onCoinSpend.Add(*this, [this](int amount) { Advance(spendCoin, amount); });
    Qor_InGameEventsHandler::goalReached.Add(*this, [this](Qor_InGameEventGoal goal) { Advance(QuestFor(goal)); });
    Qor_InGameEventsHandler::wonOnFirstTry.Add(*this, &Qor_DailyQuest::IncreaseScore);
    InvokeRepeating(60, 60, [this] { Advance(stayActive); });
}

void Qor_DailyQuest::Advance(QuestID id, int amount) const {
    GetNode().Get<Qor_DailyQuests>()->CollectedTarget(id, amount);
}

void Qor_DailyQuest::IncreaseScore(bool isWinStreakContined) {
    levelWinInSequnce = isWinStreakContined ? (levelWinInSequnce + 1) % WinsInASequence : 1;
    if (levelWinInSequnce == 0) Advance(completeLevelsWithoutFail);
    Advance(completeLevels);
}

}  // namespace dm
