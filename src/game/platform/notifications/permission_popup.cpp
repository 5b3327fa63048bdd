/*
 * Asks for permission to notify and pays a chest once it is given. TurnOnClick sends the player to
 * the system's dialog or settings; the answer is read when the application's focus changes, and a
 * granted permission leads to RewardGranted after a short delay. Two stored keys carry the state
 * between runs: one that the popup has been dealt with, one that the reward has been paid.
 */
#include "game/platform/notifications/permission_popup.hpp"

#include "base/parse.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/core/waits.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "services/device/device.hpp"
#include "services/device/notifications.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

using Popup = Qor_NotificationAllowPopup;

constexpr auto HandledKey = "GetNotificationOpenKey", RewardKey = "GetNotificationRewardKey";
constexpr int FirstApiLevelWithPermission = 33;
constexpr float RewardDelay = 0.2f;

int ApiLevel() {
    const std::string description = Device::Get().SystemDescription();
    // Reads the two characters after the first hyphen: "API-33" gives 33. Without a hyphen find
    // returns npos, which wraps to 0 after the addition, so the first two characters are tried and
    // text there gives 0.
    return ParseInt(description.substr(description.find('-') + 1, 2)).value_or(0);
}

}  // namespace

bool Popup::IsRewardGranted() {
    return SPrefs::HasKey(RewardKey);
}
bool Popup::IsPopupOpen() {
    return SPrefs::GetBool(HandledKey);
}
bool Popup::CheckNotificationAllowed() {
    return Device::Get().IsAndroid() && Notifications::Get().IsPermitted();
}

void Popup::Start() {
    textWithReward->SetActive(!IsRewardGranted());
}

void Popup::NotificationPopupOPen(Action action) {
    // While the popup is open a second call is ignored, so it cannot replace the first caller's
    // action.
    if (detector->IsActiveSelf()) return;
    action1 = std::move(action);
    detector->SetActive(true);
}

void Popup::TurnOnClick() {
    if (!Device::Get().IsAndroid()) return;
    SPrefs::SetBool(HandledKey, true);
    isClick = true;
    // Android has a runtime permission for notifications only from API level 33; below that they
    // are switched in the app's settings.
    if (ApiLevel() >= FirstApiLevelWithPermission)
        Notifications::Get().RequestPermission();
    else
        SystemUi::OpenSettings(SystemUi::SettingsPage::AppDetails);
}

void Popup::OnApplicationFocus(bool) {
    // Focus also changes for reasons that have nothing to do with the popup, so nothing happens
    // until Turn On has been pressed.
    if (!isClick) return;
    if (CheckNotificationAllowed())
        StartRoutine(Qor_GameUtilities::WaitAndCallAction(RewardDelay, Call(*this, &Popup::RewardGranted)));
    ClosePopup();
}

void Popup::ClosePopup() {
    SPrefs::SetBool(HandledKey, true);
    // The action is emptied before it runs, because ClosePopup is called again after the chest and
    // must not run it twice.
    CallIfSet(std::exchange(action1, {}));
    detector->SetActive(false);
}

void Popup::RewardGranted() {
    // Several focus changes within the delay each start a routine. The first pays, and the later
    // ones end here.
    if (SPrefs::GetInt(RewardKey) == 1) return ClosePopup();
    isClick = false;
    Qor_UICanvasController::BlockInput(false);
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, m_packData.giveRewards, "Take Your Reward!", Call(*this, &Popup::ClosePopup), true);
    SPrefs::SetInt(RewardKey, 1);
}

bool Qor_NotificattionPopUp::CheckForAnimationPlay() {
    return Qor_SceneController::instance->isWonLastLevel &&
           Qor_MyDB::ReachedLevel() >= Globalvariables::notificationShow && !Popup::IsPopupOpen();
}

void Qor_NotificattionPopUp::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    // The sequence has to be told that this step is over, or it would wait for a popup that is not
    // shown.
    if (Device::Get().IsIos()) return OnAnimationOver();
    Qor_UICanvasController::BlockInput(false);
    Popup::inst->NotificationPopupOPen(Call(*this, &Qor_NotificattionPopUp::OnAnimationOver));
}

}  // namespace dm
