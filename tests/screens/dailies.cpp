/*
 * Shows the daily bonus, the spin wheel, the daily quests and the play time reward in several
 * states. Most states are made by writing saved values through a separate action, kept apart from
 * the one that opens the panel, so one opener serves several screens. Play time is the exception:
 * it is reached by letting the game run.
 */
#include "driver/screens.hpp"
#include "engine/input/input.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/home/daily_bonus/daily_bonus_panel.hpp"
#include "game/home/daily_quests/daily_quests_panel.hpp"
#include "game/home/play_time/play_time.hpp"
#include "game/home/play_time/play_time_panel.hpp"
#include "game/home/spin_wheel/spin_wheel_panel.hpp"

namespace dm::driver {
namespace {

using Qor_GameUtilities::Now;

/// A screen point where a tap does nothing.
constexpr Vec2 Sky{240, 700};

// The best streak is kept one behind the step: BonusDay(4, 1) saves index 4 and streak 3, then
// runs to midnight with one day to the deadline.
Action BonusDay(int step, int daysToDeadline) {
    return [=] {
        SPrefs::SetInt(Qor_DBKeys::dailyRewardIndexNew, step);
        SPrefs::SetInt(Qor_DBKeys::bestDailyRewardStreak, step - 1);
        DailyBonus::RunToMidnight(daysToDeadline);
    };
}

// Leaves no free spin and dates the last one now, by the game's clock. The flag is saved as a
// number, 1 when the ad spin is gone too and 0 when it is not.
Action SpinsUsed(bool adSpinToo) {
    return [=] {
        SPrefs::SetInt(Qor_DBKeys::FREE_SPIN_COUNT_KEY, 0);
        SPrefs::SetDate(Qor_DBKeys::LAST_FREE_SPIN_TIME_KEY, Now());
        SPrefs::SetInt(Qor_DBKeys::SpinWatchAd, adSpinToo);
    };
}

void OpenBonus() {
    Find<Qor_DailyBonusRewardController>().OpenPanel();
}
void OpenWheel() {
    Find<Qor_SpinWheelView>().ShowMenu();
}

const Screen bonus("daily_bonus", Scene::Home, OpenBonus, BonusDay(4, 1));
const Screen bonusWaiting("daily_bonus_waiting", Scene::Home, OpenBonus, BonusDay(10, 2));
const Screen bonusChest("daily_bonus_chest", Scene::Home, OpenBonus, BonusDay(7, 1));

const Screen wheel("spin_wheel", Scene::Home, OpenWheel);
const Screen adWheel("spin_wheel_ad", Scene::Home, OpenWheel, SpinsUsed(false));
const Screen premiumWheel("spin_wheel_premium", Scene::Home, OpenWheel, SpinsUsed(true));
const Screen boosterWheel("spin_wheel_booster", Scene::Home, [] {
    OpenWheel();
    Find<Qor_SpinWheelView>().SetSpinTypeAndInit(SpinWheelType::BOOSTER);
});
const Screen chances("spin_wheel_chances", Scene::Home, [] {
    OpenWheel();
    Find<Qor_SpinWheelView>().OnInfoButtonClick(true);
});

const Screen quests(
    "daily_quests", Scene::Home, [] { Find<Qor_DailyQuestViewController>().OpenPanel(); },
    [] {
        // Only the last of the three quests carries the true flag. The data is stamped with the
        // present time, so it belongs to the current day.
        const DailyQuestData day{
            {{QuestID::useHint, 3}, {QuestID::CommonObjectCollect, 12}, {QuestID::completeLevels, 5, true}},
            Now().ToString()};
        SPrefs::SetString(Qor_DBKeys::dailyQuestData, ToJson(day));
    });

const Screen playTime("play_time", Scene::Home, [] {
    // Runs the game in stretches of 50 seconds, each after a tap, and checks the step between
    // them. The panel opens once the timer has left step 0, however many stretches that takes.
    while (Find<Qor_PlayTimeRewardTimer>().GetUserCurrentStep() == 0) {
        Input::Get().Press(0, Sky);
        Input::Get().Release(0, Sky);
        Run(50);
    }
    Find<Qor_PlayTimeRewardController>().OpenPanel();
});

}  // namespace
}  // namespace dm::driver
