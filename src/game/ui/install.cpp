#include "game/ui/install.hpp"

#include "game/ui/layouts.hpp"
#include "game/ui/popups/back_key.hpp"

namespace dm {

void InstallSharedUi(Node& parent) {
    parent.Add(ToastLayout());
    parent.Add(View("BackKey").With<Qor_BackButtonEventEmitter>());
}

}  // namespace dm
