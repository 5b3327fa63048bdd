/*
 * Holds two steps of the start sequence, one offering the reward for an update and one flying a
 * gift to the counters. Each must see that onOver is called, or handed on, when it is done.
 */
#include "game/home/map/start_steps.hpp"

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/core/my_db.hpp"
#include "game/home/panels/update_panel.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

/// Set once the update reward has been offered in this run; the next run looks again.
bool IsCollectedOnce = false;
const bool forgets = RunEnd::Forget([] { IsCollectedOnce = false; });

}  // namespace

bool Qor_UpdateRewardAnimation::CheckForAnimationPlay() {
    const std::string& version = Device::Get().AppVersion();
    // Storing the running version makes the comparison below false, for a new player or after the
    // offer. With 1.2 stored and 1.3 running, the 1.2 stays until the offer, so the step asks to
    // play.
    if (SPrefs::GetString(Qor_DBKeys::lastGameVersion).empty() || IsCollectedOnce)
        SPrefs::SetString(Qor_DBKeys::lastGameVersion, version);
    return version != SPrefs::GetString(Qor_DBKeys::lastGameVersion);
}

void Qor_UpdateRewardAnimation::OnPlayAnimation(Action onOver) {
    LogInfo("UpdateRewardAnimation OnPlayAnimation: {}", IsCollectedOnce);
    IsCollectedOnce = true;
    const auto panel = Qor_UpdatePanel::instance;
    // Without a panel the step ends at once.
    if (!panel) return CallIfSet(onOver);
    panel->OpenPanel(true, std::move(onOver));
}

void Qor_FirstTimeLoginRewardAnimation::OnPlayAnimation(Action onOver) {
    Qor_UICanvasController::BlockInput(true);
    StartRoutine(Qor_ItemMover::instance->RewardSetUp(RewardToGiveOnLogin, std::move(onOver)));
}

}  // namespace dm
