/*
 * Gates a download on free space. A check stores the needed size and the continuation, then
 * measures: with room the continuation runs, otherwise it stays stored while the popup is up, and
 * OK measures again for the same size. A new check replaces both, so at most one download waits.
 */
#include "game/platform/device/storage_check.hpp"

#include "game/core/debug_file.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

void OnDeviceSpaceFullResult(bool full) {
    if (const auto popup = Qor_DeviceSpaceFullPopupUI::Instance; popup && full) popup->OnOpenPopup();
}

}  // namespace

void Qor_DeviceSpaceFullDetector::CheckDeviceSpaceFull(double downloadSpaceNeededInMB, Action onSpaceAvailable) {
    DownloadSpaceNeededInMB = downloadSpaceNeededInMB;
    actionToCallOnFinalResultOver = std::move(onSpaceAvailable);
    ReCheckDeviceSpaceFull(OnDeviceSpaceFullResult);
}

void Qor_DeviceSpaceFullDetector::ReCheckDeviceSpaceFull(const std::function<void(bool)>& actionToCallOnCheckOver) {
    FetchFreeSpace();
    // Equality counts as full: with 100 needed, 100 free is refused and 101 passes.
    const bool full = CurrentAvailableFreeSpaceInMB <= DownloadSpaceNeededInMB;
    Qor_DebugFile::DebugNormalMsg(
        Format("OP 1 : {0} OP 2 : {1}", CurrentAvailableFreeSpaceInMB, DownloadSpaceNeededInMB));
    Qor_DebugFile::DebugNormalMsg(Format("Result : {0}", full));
    CallIfSet(actionToCallOnCheckOver, full);
    // Taken out before it runs, so that a continuation that starts another check does not lose the
    // new one.
    if (!full) CallIfSet(std::exchange(actionToCallOnFinalResultOver, {}));
}

void Qor_DeviceSpaceFullDetector::FetchFreeSpace() {
    CurrentAvailableFreeSpaceInMB =
        TestAvailibleSpace > 0 ? TestAvailibleSpace : static_cast<double>(Device::Get().FreeDiskMegabytes());
}

void Qor_DeviceSpaceFullPopupUI::OnOpenPopup() {
    popUpDetector->SetActive(true);
}
void Qor_DeviceSpaceFullPopupUI::OnClosePopUp() {
    popUpDetector->SetActive(false);
}

void Qor_DeviceSpaceFullPopupUI::OnButtonClick_Ok() {
    // Closing comes first, since the check may open the popup again within this call.
    OnClosePopUp();
    Qor_DeviceSpaceFullDetector::Instance->ReCheckDeviceSpaceFull(OnDeviceSpaceFullResult);
}

}  // namespace dm
