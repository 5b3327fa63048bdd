#pragma once

#include "engine/view.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {

class Qor_MeowMysteryController;
class Qor_MeowMysteryView;
struct SlotRows;

constexpr kit::Tone SecretBoxTone = kit::Tone::Purple;

View SecretBoxButton(Qor_MeowMysteryController& controller);
View SecretBoxEntry(Qor_MeowMysteryController& controller);
View SecretBoxHint();

/// Holds a `Qor_MeowMysteryView`. Throws when the steps cannot be loaded.
View SecretBoxGame();

// The parts of the game screen

/// Holds a `Qor_MeowMysteryStand`.
View SecretBoxGift(Qor_MeowMysteryView& game, int index);
/// A closed can that does nothing.
View SecretBoxCan(int stage);
/// Holds a `Qor_BoardItem`.
View SecretBoxItem();
/// The rows of `rows`, filled with what `slot` makes.
View SecretBoxSlots(SlotRows& rows, const Template& slot);
/// Holds a `Qor_MeowMysteryGameOverPanel`.
View SecretBoxGameOver(Qor_MeowMysteryView& game);
View SecretBoxExit(Qor_MeowMysteryView& game);

}  // namespace dm
