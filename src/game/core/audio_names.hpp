#pragma once

#include "base/enum_names.hpp"

namespace dm {

/// What a repeat does. It gets a voice of its own, or within the clip's length (`Single`) or the same `Frame`
/// restarts one shared voice instead of stacking.
enum class MyAudioPlayType { Multiple, Single, Frame };

enum class Qor_MusicName { MainTheme, GameMusic, WinnigSound };

DM_ENUM(Qor_PlayAreaAudioName, None, WellDoneSpk, TimeFreezeBoosterUse, HintBoosterUse, MagicWandBoosterUse, ObjectFind,
    WrongTap, LastSecondTimer, LevelStartPanel, TorchModeSound, FindAll);

DM_ENUM(Qor_AudioName, None, UiClose, UiGoalComplete, UiCoinCollect, GiftBagReach, BellReach, UiPopupOpen, UiPopupClose,
    TabSwipeLeft, TabSwipeRight, StarReachUpperBar, ChestApperClip, PowerGoInButton, PowerTrail, ButtonTap,
    UiHeartCollect, StarSpkMainScreen, CoinAppear, CoinCollect, xmassPassRightTick, xmassPassHelpButton,
    xmassPassRewardButtonTap, xmassPassSparkle, event_hatRush_hatSprakle, event_hatRush_hatChange,
    event_collection_progressBarLoop, event_DailyRewardNewDay, SecretBoxScroll, SecretBoxRewardTravel,
    SecretBoxRewardCollectInBottom, SecretBoxGloves, SecretBoxOpenSparkle, SecretBoxClose, SecretBoxOpen, SecretBoxIn,
    SecretBoxOut, RemoveSound, PlaceSound, AreaComplete, SelectItemSound, Great, Awesome, Excellent, Nice, Super,
    Perfect, Fantastic, levelSwap, UnlockLevel);

/// Through the audio controller; silent when there is none.
void PlaySound(Qor_AudioName name, MyAudioPlayType mode = MyAudioPlayType::Multiple);
void PlaySound(Qor_PlayAreaAudioName name, MyAudioPlayType mode = MyAudioPlayType::Multiple);

}  // namespace dm
