/*
 * Keeps staff tools from players by asking CheckStaff_STORE, with components that destroy their
 * node, switch it off or toggle a separate object. The hidden tap target raises a delegate event,
 * and Qor_TestModuleForStaff listens for that same event to show its tools.
 */
#include "game/platform/tester/tester_gates.hpp"

#include "engine/scene/node.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"
#include "services/ads/ad_network.hpp"

namespace dm {

bool Qor_RemoveIFReleseBuild::CheckDeviceForTestAD() {
    return CheckStaff_STORE::StaffStoreFolderExists();
}

void Qor_RemoveIFReleseBuild::Start() {
    if (!CheckDeviceForTestAD()) GetNode().Destroy();
}

void Qor_TurnOffIfNotTester::Start() {
    SetActive(CheckStaff_STORE::IsUserFromPelloriSoft());
}

void Qor_TestModuleForStaff::OnEnable() {
    ChangeObjectState(CheckStaff_STORE::IsTester());
    Qor_GameDelegates::onCheatModuleActive.Add(*this, &Qor_TestModuleForStaff::ChangeObjectState);
}

void Qor_TestModuleForStaff::OnDisable() {
    Qor_GameDelegates::onCheatModuleActive.RemoveAll(*this);
}

void Qor_TestModuleForStaff::ChangeObjectState(bool active) {
    TestModuleObject->SetActive(active);
}

void Qor_TestModuleForStaff::OnTestModuleOnButtonClick() {
    // The staff check comes first, so other taps are not even counted. With the limit at 10, the
    // eleventh tap is the first to raise the event, and as the count is not reset, each later tap
    // raises it again.
    if (CheckStaff_STORE::IsUserFromPelloriSoft() && ++CurrentTap > NumberOfTapToOnCheatModule)
        Qor_GameDelegates::Raise_OnCheatModuleActive(true);
}

void Qor_TestModuleForStaff::OnButtonClick() {
    AdNetwork::Get().OpenInspector();
}

void Qor_EnableDisableCheats::OnButtonClick_Tap() {
    for (const Ref<Node>& button : cheatButtons) button->SetActive(!button->IsActiveInHierarchy());
}

}  // namespace dm
