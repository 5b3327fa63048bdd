/*
 * Declares the two views, which need an existing panel to bind to.
 */
#pragma once

#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Qor_FreeCoinsPanel;

View FreeCoinsPopup(Qor_FreeCoinsPanel& panel, const Rewards& rewards);
View FreeCoinsButton(Qor_FreeCoinsPanel& panel);

}  // namespace dm
