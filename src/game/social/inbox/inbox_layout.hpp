/*
 * Declares the function that builds the inbox's view around its panel controller.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_InboxPanelController;

View InboxLayout(Qor_InboxPanelController& panel);

}  // namespace dm
