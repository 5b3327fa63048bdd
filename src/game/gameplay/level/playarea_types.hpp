#pragma once

#include "base/enum_names.hpp"

namespace dm {

DM_ENUM(PlayareaMode, NormalMode = 5000, TimerMode = 5001, ComputerMode = 5003, LightMode = 5004, FlipMode = 5006);
DM_ENUM(OverlayEffectType, Win, OutOfLife, OutOfChance, TimeOver, ComputerLost);

enum class PlayareaBoosterType { Hint, TimeFreeze, MagicWand };
/// What ran out: lives, time, or the chances of `TimerMode`.
enum class PlayareaFailPopupType { Heart, Time, Rapid };
enum class PlayareaContinueSource { CoinRetry, AdRetry };

}  // namespace dm
