/*
 * Watches for trouble with the connection, memory and the saved game, and shows the matching popup
 * or toast.
 */
#include "game/home/panels/notices.hpp"

#include "engine/view.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/panels/notices.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr float MemoryCheckPeriod = 10;
// The shift gives 100 * 1,048,576 = 104,857,600, or 100 MiB when counted in bytes.
constexpr int64_t LowMemory = 100 << 20;

}  // namespace

void Qor_InternetConnectionPopUpUI::Awake() {
    // The first component to wake stays the shared instance; a later one removes its own node.
    if (Instance)
        GetNode().Destroy();
    else
        Instance = this;
}

void Qor_InternetConnectionPopUpUI::OnOpenPopup() {
    popUpDetector->SetActive(true);
}
void Qor_InternetConnectionPopUpUI::OnClosePopUp() {
    popUpDetector->SetActive(false);
}

void Qor_LowRamHandler::Start() {
    InvokeRepeating(1, MemoryCheckPeriod, [this] {
        if (Device::Get().AvailableMemory() <= LowMemory) OnLowMemoryAction();
    });
}

void Qor_LowRamHandler::OnLowMemoryAction() {
    // The exchange returns the old flag while setting it, so only the first call opens the panel.
    // The repeating check goes on, but has no further effect.
    if (!std::exchange(isShowedOnce, true))
        GetNode().Add(Qor_LowRamPanel::Layout()).GetInChildren<Qor_LowRamPanel>()->OpenPanel();
}

void SaveTroubleNotice::Start() {
    KeyValueStore& store = KeyValueStore::Get();
    store.commitFailed.Add(*this,
        [] { Qor_ToastMessageController::ShowToastMessage("Your progress cannot be saved. Is the disk full?"); });
    if (!store.SetAsideFile().empty()) damagedPopup->SetActive(true);
}

}  // namespace dm
