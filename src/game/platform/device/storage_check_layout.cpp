/*
 * Builds the full-storage popup: detector and popup component sit on the root, while the popup's
 * reference points to the overlay below it, so opening and closing toggles that child and not the
 * node that carries the components.
 */
#include "game/platform/device/storage_check.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View StorageCheckLayout() {
    using Popup = Qor_DeviceSpaceFullPopupUI;
    View root = View("Storage Check").Stretch().With<Qor_DeviceSpaceFullDetector>();
    Popup& popup = root.Add<Popup>();
    const Action close = Call(popup, &Popup::OnClosePopUp);
    return root.Children(kit::Overlay("Storage Full", {.onBack = close, .sorting = kit::AlertSorting},
        kit::Dialog("Storage Full", {.onClose = close, .picture = "noto/floppy-disk"},
            kit::Label("There is no room for the download. Free some space on your device, then tap OK."),
            kit::Button("OK", {.onClick = Call(popup, &Popup::OnButtonClick_Ok)})))
            .Into(popup.popUpDetector));
}

}  // namespace dm
