#pragma once

#include <string>

#include "game/ui/kit/theme.hpp"

namespace dm {

/// How an event shows on its card, its home button and the calendar. The texts are terms.
struct EventLook {
    std::string title, blurb;
    Sprite icon;
    kit::Tone tone = kit::Tone::Orange;
};

}  // namespace dm
