#pragma once

#include "base/log.hpp"
#include "engine/view.hpp"
#include "services/device/device.hpp"

namespace dm {

namespace Qor_IOS_Transparency {
/// No service of the game follows the player into other apps, so iOS has nothing to ask either.
inline void RequestAuthorizationTracking() {
    if (!Device::Get().IsIos()) LogWarning("The tracking dialog was requested on a platform other than iOS");
}
}  // namespace Qor_IOS_Transparency

/// A word about tracking, which removes itself after a second.
class Qor_IOSApptrackingRequester : public Component {
public:
    Ref<Node> screen;

    void OnButtonClick_Continue() { RequestAuthorization(); }
    void RequestAuthorization() {
        screen->SetActive(false);
        DestroyUI();
    }
    void DestroyUI() { GetNode().Destroy(1); }

    void Start() override { DestroyUI(); }
};

}  // namespace dm
