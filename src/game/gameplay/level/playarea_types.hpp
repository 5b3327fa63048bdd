#pragma once

#include "game/core/game_session.hpp"

namespace dm {

DM_ENUM(Qor_OverlayEffectType, Win, OutOfLife, OutOfChance, TimeOver, ComputerLost);

enum class PlayareaBoosterType { Hint, TimeFreeze, MagicWand };
/// What ran out: lives, time, or the chances of `TimerMode`.
enum class PlayareaFailPopupType { Heart, Time, Rapid };
enum class PlayareaContinueSource { CoinRetry, AdRetry };

}  // namespace dm
