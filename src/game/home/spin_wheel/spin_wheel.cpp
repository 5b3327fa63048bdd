/*
 * Decides which spin is due, runs the countdown to the next free one, and settles the cost and
 * reward of a spin. The stored spin count, last date and ad mark are the state; Init derives
 * availability from the first two, so the methods that change them call it afterwards. Changes go
 * out through onChanged, onTimerChange and onSpinWheelUsed.
 */
#include "game/home/spin_wheel/spin_wheel.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Manager = Qor_SpinWheelManager;
using namespace Qor_DBKeys;
using Qor_GameUtilities::Now;

constexpr auto CONGRATULATION_COUNT_KEY = "CongratulationCountKey",
               LAST_CONGRATULATE_TIME_KEY = "LastCongratulateTimeKey";
// Clicks are taken while 0 to 4 are stored, so a free spin has to cost five congratulations or
// fewer to be reachable.
constexpr int MostCongratulations = 4;

/// A new player has one.
int FreeSpinCount() {
    return std::max(SPrefs::GetInt(FREE_SPIN_COUNT_KEY, 1), 0);
}

}  // namespace

void Manager::Start() {
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Manager::Init);
    Init();
}

// The wait is as many hours as the day has left.
DateTime Manager::NextFreeSpinTime() {
    // At least one hour: at 23:30 no whole hour is left, so a spin just taken comes back at 00:30.
    const int hours = std::max(Qor_GameUtilities::RemainingTimeInDay().Hours(), 1);
    return SPrefs::GetDate(LAST_FREE_SPIN_TIME_KEY).value_or(DateTime()).AddHours(hours);
}

void Manager::Init() {
    // The old countdown stops first, so two never run side by side.
    _timerRoutine.Stop();
    SetFreeSpinAvailable(FreeSpinCount() > 0 || Now() >= NextFreeSpinTime());
    if (!isFreeSpinAvailable) _timerRoutine = StartRoutine(StartTimerRoutine(NextFreeSpinTime()));
}

void Manager::SetFreeSpinAvailable(bool available) {
    isFreeSpinAvailable = available;
    // A free spin also brings back the ad spin that follows it.
    if (available) Qor_MyDB::SETDATA(SpinWatchAd, 0);
    ApplyWheelChoice();
    onChanged();
}

void Manager::ApplyWheelChoice() {
    using enum SpinWheelType;
    // These three stand in for one another, whichever is due; a different selected wheel stays.
    if (currentSelectedSpinType == FREE || currentSelectedSpinType == WATCHAD || currentSelectedSpinType == PREMIUM)
        currentSelectedSpinType = DueSpinType();
}

void Manager::SetAndInitSpin(SpinWheelType type) {
    if (type == currentSelectedSpinType || !spinWheelDataSO.HasSpinWheelSO(type)) return;
    currentSelectedSpinType = type;
    ApplyWheelChoice();
    onChanged();
}

Routine Manager::StartTimerRoutine(DateTime due) {
    while (Now() < due) {
        const TimeSpan left = due - Now();
        onTimerChange(
            Format("{0}h : {1}m : {2}s", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
        co_await Seconds(1);
    }
    // The free spin that comes back is shown at once, over any wheel.
    currentSelectedSpinType = SpinWheelType::FREE;
    SetFreeSpinAvailable(true);
}

// The order is free, then one ad spin, then paid ones until a free spin returns.
SpinWheelType Manager::DueSpinType() const {
    using enum SpinWheelType;
    return isFreeSpinAvailable ? FREE : Qor_MyDB::GetIntData(SpinWatchAd) == 0 ? WATCHAD : PREMIUM;
}

bool Manager::CanAffordSpin() const {
    const Qor_SpinWheelSO& wheel = CurrentWheel();
    return wheel.spinWheelType == SpinWheelType::FREE || Qor_MyDB::GetRewardData(RewardTypes::Coin) >= wheel.price;
}

// Settles the cost before the reward, and calls Init afterwards because it reads what was just
// stored. When the last free spin is used, the count goes from 1 to 0, Init starts the countdown
// and the ad spin is due.
void Manager::OnSpinEnd(const Qor_SpinWheelSO& wheel, int index) {
    const bool free = wheel.spinWheelType == SpinWheelType::FREE;
    if (free) {
        SPrefs::SetDate(LAST_FREE_SPIN_TIME_KEY, Now());
        SPrefs::SetInt(FREE_SPIN_COUNT_KEY, std::max(FreeSpinCount() - 1, 0));
    } else if (wheel.spinWheelType == SpinWheelType::WATCHAD) {
        Qor_MyDB::SETDATA(SpinWatchAd, 1);
    } else {
        Qor_MyDB::AddReward(RewardTypes::Coin, -wheel.price);
    }
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, {wheel.items.at(index).Reward()},
        "Take Your Reward!", Qor_GameDelegates::Raise_OnCoinUpdate, free);
    Init();
    onSpinWheelUsed();
}

bool Manager::CanEnableCongratulateButton() const {
    const TimeSpan since = Now() - SPrefs::GetDate(LAST_CONGRATULATE_TIME_KEY).value_or(DateTime());
    return SPrefs::GetInt(CONGRATULATION_COUNT_KEY) <= MostCongratulations &&
           since.TotalHours() >= spinWheelDataSO.congralulationClickBufferTimeInHours;
}

void Manager::Congratulate() {
    if (!CanEnableCongratulateButton()) return;
    const int count = SPrefs::GetInt(CONGRATULATION_COUNT_KEY) + 1;
    // With three needed, the first two are stored as 1 and 2; the third stores 0 and adds a free
    // spin, which Init makes available at once.
    const bool won = count >= spinWheelDataSO.congratulationCountForFreeSpin;
    SPrefs::SetDate(LAST_CONGRATULATE_TIME_KEY, Now());
    SPrefs::SetInt(CONGRATULATION_COUNT_KEY, won ? 0 : count);
    if (won) SPrefs::SetInt(FREE_SPIN_COUNT_KEY, FreeSpinCount() + 1);
    Qor_ToastMessageController::ShowToastMessage(won ? "You Won Free Spin" : "Wishes Sent :) Come Back Tommorrow !!");
    Init();
}

void Manager::_removeTimerKey() {
    // Without the date the wait runs from the default DateTime, so Init finds the free spin due.
    SPrefs::DeleteKey(LAST_FREE_SPIN_TIME_KEY);
    LogInfo("Removed Key");
    Init();
}

}  // namespace dm
