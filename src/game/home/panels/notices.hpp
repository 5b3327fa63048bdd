#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;

class Qor_InternetConnectionPopUpUI : public Component {
public:
    static inline Ref<Qor_InternetConnectionPopUpUI> Instance;

    Ref<Qor_PopOnOffHelper> popUpDetector;

    void OnOpenPopup();
    void OnClosePopUp();

    void Awake() override;
};

/// Shows the low-memory panel, once, when the device runs short.
class Qor_LowRamHandler : public Component {
public:
    void OnLowMemoryAction();

    void Start() override;

private:
    bool isShowedOnce = false;
};

/// Tells the player when the saved game was found damaged, or cannot be written.
class SaveTroubleNotice : public Component {
public:
    Ref<Qor_PopOnOffHelper> damagedPopup;

    void Start() override;
};

}  // namespace dm
