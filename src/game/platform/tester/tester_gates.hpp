#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

/// Destroys its node unless the in-house store is on the device.
class Qor_RemoveIFReleseBuild : public Component {
public:
    static bool CheckDeviceForTestAD();

    void Start() override;
};

/// Leaves its node active only for staff and in the editor.
class Qor_TurnOffIfNotTester : public Component {
public:
    void Start() override;
};

/// Tools that a tester's device shows, and that a run of taps reveals in the editor. A player's taps do nothing.
class Qor_TestModuleForStaff : public Component {
public:
    static constexpr int NumberOfTapToOnCheatModule = 10;

    Ref<Node> TestModuleObject;

    void ChangeObjectState(bool active);
    /// The hidden tap target.
    void OnTestModuleOnButtonClick();
    /// Opens the ad inspector.
    void OnButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    int CurrentTap = 0;
};

class Qor_EnableDisableCheats : public Component {
public:
    std::vector<Ref<Node>> cheatButtons;

    /// Hides those that show, and shows the others.
    void OnButtonClick_Tap();
};

}  // namespace dm
