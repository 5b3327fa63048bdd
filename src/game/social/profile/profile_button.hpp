#pragma once

#include <string>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// A button that opens the player's own profile, once the friends it shows are known; a signed-out player is told to
/// sign in first.
class Qor_ProfileBtnClickScript : public Component {
public:
    std::string toastMessage = "Login To Edit Your Profile !";

    void OnClick();

private:
    Routine loadAndOpen();

    /// Running while the friends load; a screen left meanwhile ends it.
    RoutineHandle opening_;
};

}  // namespace dm
