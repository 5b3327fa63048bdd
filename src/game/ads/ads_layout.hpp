#pragma once

#include "game/ui/kit/controls.hpp"

namespace dm {

/// A button for a rewarded ad, whose picture turns while none is ready. The style's icon is not used.
View WatchAdButton(std::string term, kit::ButtonStyle style);

View BubblesLayout();
View CountdownLayout();
View FreeRewardLayout();
View AdCheckerLayout();

}  // namespace dm
