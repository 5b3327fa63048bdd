#pragma once

// Everything that a layout is made of.

#include "game/ui/kit/basics.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/effects.hpp"
#include "game/ui/kit/frames.hpp"
#include "game/ui/kit/popups.hpp"
#include "game/ui/kit/theme.hpp"
