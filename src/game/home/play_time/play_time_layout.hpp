/*
 * Builds the play-time popup and its home button around one panel.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_PlayTimeRewardController;

View PlayTimePopup(Qor_PlayTimeRewardController& panel);
View PlayTimeButton(Qor_PlayTimeRewardController& panel);

}  // namespace dm
