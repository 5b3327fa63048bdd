/*
 * Shows and hides the loading overlay, with a countdown of 20 seconds, measured in fixed steps,
 * that hides it if it is still up.
 */
#include "game/ui/rewards/common_ui.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

constexpr int LoadingTimeOutFrames = static_cast<int>(20 / Time::FixedStep);

Routine HideLater(Ref<Node> overlay) {
    co_await Frames(LoadingTimeOutFrames);
    overlay->SetActive(false);
}

}  // namespace

void Qor_CommonLevelSceneUIManager::Awake() {
    if (!Instance) Instance = this;
}

void Qor_CommonLevelSceneUIManager::SetLoading(bool state) {
    loadingObject->SetActive(state);
    // Drops the earlier countdown, which could otherwise hide a newer loading too soon.
    timer.Stop();
    if (state) timer = StartRoutine(HideLater(loadingObject));
}

}  // namespace dm
