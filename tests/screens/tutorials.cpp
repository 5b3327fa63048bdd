/*
 * Stores the tutorials as already shown, then registers screens whose setup takes part of that
 * back, so that one tutorial has its turn.
 */
#include "driver/screens.hpp"
#include "game/core/game_session.hpp"
#include "game/core/my_db.hpp"
#include "game/home/tutorials/event_unlock.hpp"
#include "game/ui/tutorial/tutorial_status.hpp"

namespace dm::driver {
namespace {

const Seed pastTheTutorials([] {
    Qor_UITutorialsStatus{.isShowedDailyRewardHint = true,
        .isShowedPiggyBankUnlockHint = true,
        .isShowedZivevozorEdoruHint = true,
        .isShowedGameplayFirstMoveHint = true}
        .Save();
    Qor_UIT_OnEventUnlocks::TuronOffNew();
});

const Screen firstMove("tutorial_first_move", Scene::Level, {}, [] {
    Qor_UITutorialsStatus().Save();
    Qor_GameSession::Select(1, PlayareaMode::NormalMode);
});

void BeNewAt(int level) {
    // A default status replaces the one with the four flags set. The stored level then tells the
    // two home screens apart: 49 for the piggy bank, 0 for the daily reward.
    Qor_UITutorialsStatus().Save();
    SPrefs::SetInt(Qor_DBKeys::Level, level);
}

const Screen piggyBank("tutorial_piggy_bank", Scene::Home, {}, [] { BeNewAt(49); });
const Screen dailyReward("tutorial_daily_reward", Scene::Home, {}, [] { BeNewAt(0); });
const Screen eventsAreNew(
    "tutorial_events_tab", Scene::Home, {}, [] { SPrefs::DeleteKey(Qor_UIT_OnEventUnlocks::ShownKey); });

}  // namespace
}  // namespace dm::driver
