#pragma once

#include <functional>

#include "engine/view.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// Holds a download back until the device has room for it. Sizes are in megabytes.
class Qor_DeviceSpaceFullDetector : public Component {
public:
    static inline Ref<Qor_DeviceSpaceFullDetector> Instance;

    /// For testers: above 0, it replaces the measured free space.
    double TestAvailibleSpace = 0;
    double TestDownloadSpace = 100;
    double CurrentAvailableFreeSpaceInMB = 0;

    /// Calls `onSpaceAvailable` at once, or asks the player to make room and calls it when they have.
    void CheckDeviceSpaceFull(double downloadSpaceNeededInMB, Action onSpaceAvailable);
    /// Decides again for the last download, and tells `actionToCallOnCheckOver` first whether the storage is full.
    void ReCheckDeviceSpaceFull(const std::function<void(bool)>& actionToCallOnCheckOver);
    void FetchFreeSpace();
    void CheckTest() { CheckDeviceSpaceFull(TestDownloadSpace, {}); }

    void Awake() override { Instance = this; }

private:
    double DownloadSpaceNeededInMB = 0;
    Action actionToCallOnFinalResultOver;
};

class Qor_DeviceSpaceFullPopupUI : public Component {
public:
    static inline Ref<Qor_DeviceSpaceFullPopupUI> Instance;

    Ref<Qor_PopOnOffHelper> popUpDetector;

    void OnOpenPopup();
    void OnClosePopUp();
    /// Measures again; the popup comes back while the storage is still full.
    void OnButtonClick_Ok();

    void Awake() override { Instance = this; }
};

}  // namespace dm
