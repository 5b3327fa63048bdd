/*
 * Shows one panel in two modes: an invitation that opens the store link, or a claim that pays the
 * update reward. OpenPanel sets the mode and the button's handler branches on it. A claim stores
 * the app version, closes the panel, plays the chest and then runs the caller's continuation.
 */
#include "game/home/panels/update_panel.hpp"

#include "engine/text/text.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "services/device/device.hpp"
#include "services/device/system_ui.hpp"
#include "services/settings.hpp"

namespace dm {

void Qor_UpdatePanel::OpenPanel(bool claim, Action endCall) {
    isUpdateClaimPanel = claim;
    animationEndCall = std::move(endCall);
    infoTxt->SetTerm(claim ? "New Version of this App is Upgraded Successfully!"
                           : "Great news! A new update is live. Update the game from the store to unlock improvements "
                             "and grab your reward!");
    buttonTxt->SetTerm(claim ? "Claim Now" : "Update Now");
    detetor->SetActive(true);
}

void Qor_UpdatePanel::OnClickUpdateBtn() {
    if (isUpdateClaimPanel)
        GiveReward();
    else
        SystemUi::OpenUrl(Setting("AndroidStoreLink"));
}

void Qor_UpdatePanel::ClosePanel() {
    detetor->SetActive(false);
}

void Qor_UpdatePanel::GiveReward() {
    // Nothing here clears the flag, so a second tap cannot start a second chest.
    if (std::exchange(clickedOnClaimBtn, true)) return;
    // Stored before the chest plays, so a run that ends during the animation still leaves the
    // version recorded.
    Qor_MyDB::SETDATA(Qor_DBKeys::lastGameVersion, Device::Get().AppVersion());
    ClosePanel();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, rewardData, "Upgrade Reward!", Call(*this, &Qor_UpdatePanel::OnRewardCollected), true);
}

void Qor_UpdatePanel::OnRewardCollected() {
    Qor_MyDB::SETDATA(Qor_DBKeys::lastGameVersion, Device::Get().AppVersion());
    if (!Attempt("Qor_UpdatePanel continuation: ", [&] { CallIfSet(animationEndCall); })) animationEndCall = {};
}

}  // namespace dm
