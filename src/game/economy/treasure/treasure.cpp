/*
 * Holds the rules of the treasure event without any views: which offer comes next in each chain,
 * and whether a run or a rest is on. Progress is a count that Offer turns into a place in the
 * chain and Advance moves on. The phases go from None to Running to Finished and back, and a new
 * run resets the progress.
 */
#include "game/economy/treasure/treasure.hpp"

#include "base/run_end.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/treasure/global_timer.hpp"

namespace dm {
namespace {

constexpr auto StateKey = "DuruEndlessTreasureEventStatus", TimerKey = "DuruEndlessTreasureEventTimerKey",
               OpenedKey = "DuruEndlessTreasureEventUnlockedKey";
constexpr int PhaseMinutes = 720;

std::map<SidePanels, int> unstoredProgress;
/// The side panels' offers start again at their first in every run.
const bool forgets = RunEnd::Forget([] { unstoredProgress.clear(); });

int ProgressOf(SidePanels panel) {
    if (panel != SidePanels::MainPanel) return unstoredProgress[panel];
    return std::max(0, Qor_MyDB::GetIntData(Qor_DBKeys::totalSaleOfferCollectedRewardCount));
}

}  // namespace

// The chain wraps round, so it must not be empty. With 5 offers, progress 5 and ahead 2, the index
// is (5 % 5 + 2) % 5 = 2. The offer is a copy, so a bundle's rewards can be filled in without
// changing the table.
Qor_InfinityTreasureDataByIndex TreasureData::Offer(SidePanels panel, int ahead) const {
    const auto& chain = panels.at(static_cast<int>(panel));
    auto offer = chain[(ProgressOf(panel) % chain.size() + ahead) % chain.size()];
    if (offer.offerType == SaleOfferCardType::InAppPurchase) offer.giveRewards = bundles.at(offer.bundleName);
    return offer;
}

void TreasureData::Advance(SidePanels panel) const {
    // Stays between 1 and the chain's length: with 5 offers, 4 becomes 5 and 5 becomes 1.
    const int progress = ProgressOf(panel) % static_cast<int>(panels.at(static_cast<int>(panel)).size()) + 1;
    if (panel == SidePanels::MainPanel)
        Qor_MyDB::SETDATA(Qor_DBKeys::totalSaleOfferCollectedRewardCount, progress);
    else
        unstoredProgress[panel] = progress;
}

namespace StaticEndlessTreasureEventTimer {
namespace {

void Enter(State state) {
    SPrefs::SetString(StateKey, NameOf(state));
    Qor_GlobalTimerScript::SetTimer(TimerKey, PhaseMinutes);
    SPrefs::SetString(Qor_DBKeys::IsCurretlyRunningEndlessTreasureEvent, state == State::Running ? "Yes" : "No");
}

void ResetSaleOfferData() {
    Qor_MyDB::SETDATA(Qor_DBKeys::totalSaleOfferCollectedRewardCount, 0);
    unstoredProgress.clear();
    SPrefs::DeleteKey(OpenedKey);
}

}  // namespace

State GetCurrentState() {
    return ParseEnum<State>(SPrefs::GetString(StateKey)).value_or(State::None);
}

TimeSpan TimeLeft() {
    return Qor_GlobalTimerScript::GetTimer(TimerKey).left;
}

// Moves one phase at most per call. The next phase is timed from this moment, not from the old
// end, so a long absence does not use up the rest.
void EndPhaseIfDue() {
    const State state = GetCurrentState();
    if (state != State::None && TimeLeft() <= TimeSpan())
        Enter(state == State::Running ? State::Finished : State::None);
}

bool CheckEventStatus(int unlockedAt) {
    if (unlockedAt >= Qor_MyDB::ReachedLevel()) return false;
    EndPhaseIfDue();
    // Comes after EndPhaseIfDue, so a rest that has just ended gives way to a new run in the same
    // call.
    if (GetCurrentState() == State::None) {
        Enter(State::Running);
        ResetSaleOfferData();
    }
    return GetCurrentState() == State::Running;
}

bool IsEventFreshUnlocked() {
    return !SPrefs::HasKey(OpenedKey);
}

void EventOpenOnce() {
    SPrefs::SetBool(OpenedKey, true);
}

}  // namespace StaticEndlessTreasureEventTimer
}  // namespace dm
