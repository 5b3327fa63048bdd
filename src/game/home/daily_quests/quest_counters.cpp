/*
 * Turns game events into quest progress by two routes. Goals reached and levels won raise static
 * counters, which CounterOf hands out by quest kind; coin spending, ads, area tasks and heart help
 * go straight to Qor_DailyQuests through Advance. Awake makes the subscriptions for both.
 */
#include "base/run_end.hpp"
#include "engine/scene/node.hpp"
#include "game/core/game_delegates.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/home/daily_quests/daily_quests.hpp"

namespace dm {
namespace {

using enum QuestID;

constexpr int WinsInASequence = 5;

// The counters are static and so outlive the component; one left out of this list would keep its
// value past the end of a run.
const bool forgets = RunEnd::Forget([] {
    for (int* counter :
        {&Qor_DailyQuest::UseCommonObject, &Qor_DailyQuest::UseMixBooster, &Qor_DailyQuest::UseTimeFreeze,
            &Qor_DailyQuest::UseMagicWand, &Qor_DailyQuest::UseHint, &Qor_DailyQuest::completeLevelsWithoutFail,
            &Qor_DailyQuest::CompleteLevels, &Qor_DailyQuest::levelWinInSequnce})
        *counter = 0;
});

}  // namespace

int* Qor_DailyQuest::CounterOf(QuestID id) {
    switch (id) {
        case CommonObjectCollect: return &UseCommonObject;
        case useMixBooster: return &UseMixBooster;
        case useTimeFreeze: return &UseTimeFreeze;
        case useMagicWand: return &UseMagicWand;
        case useHint: return &UseHint;
        case completeLevels: return &CompleteLevels;
        // Qualified because inside the class the bare name finds the static counter, not the
        // enumerator.
        case QuestID::completeLevelsWithoutFail: return &completeLevelsWithoutFail;
        // Kinds without a counter, such as spendCoin, give null, so a caller has to test the
        // pointer.
        default: return nullptr;
    }
}

void Qor_DailyQuest::IncreaseScore(Qor_InGameEventGoal dropItemType) {
    switch (dropItemType) {
        case Qor_InGameEventGoal::MagicWand: ++UseMagicWand; break;
        case Qor_InGameEventGoal::Hint: ++UseHint; break;
        case Qor_InGameEventGoal::TimeFreeze: ++UseTimeFreeze; break;
        case Qor_InGameEventGoal::MixBooster: ++UseMixBooster; break;
        case Qor_InGameEventGoal::CommonObject: ++UseCommonObject; break;
    }
}

void Qor_DailyQuest::IncreaseScore(bool isWinStreakContined) {
    // A false call starts the sequence at 1, so four true calls after it complete the five; from 0
    // it takes five true calls. Completing it goes back to 0, and CompleteLevels rises either way.
    if (!isWinStreakContined) {
        levelWinInSequnce = 1;
    } else if (++levelWinInSequnce == WinsInASequence) {
        levelWinInSequnce = 0;
        ++completeLevelsWithoutFail;
    }
    ++CompleteLevels;
}

void Qor_DailyQuest::Awake() {
    using namespace Qor_GameDelegates;
    const std::pair<Event<>*, QuestID> steps[] = {{&onAreaTaskDone, completeAreaTask}, {&onWatchedAd, watchAdTask},
        {&onSendHeartHelp, sentHelp}, {&onRequestHeartHelp, requestHelp}};
    for (const auto& [event, id] : steps) event->Add(*this, [this, id] { Advance(id); });
    onCoinSpend.Add(*this, [this](int amount) { Advance(spendCoin, amount); });
    Qor_InGameEventsHandler::goalReached.Add(*this, [](Qor_InGameEventGoal goal) { IncreaseScore(goal); });
    Qor_InGameEventsHandler::wonOnFirstTry.Add(*this, [](bool firstTry) { IncreaseScore(firstTry); });
}

void Qor_DailyQuest::Advance(QuestID id, int amount) const {
    GetNode().Get<Qor_DailyQuests>()->CollectedTarget(id, amount);
}

}  // namespace dm
