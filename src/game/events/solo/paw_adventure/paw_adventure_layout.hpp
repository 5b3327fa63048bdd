#pragma once

#include "engine/view.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {

class Qor_PawAdventureController;
struct Qor_PawAdventureData;

/// Each wires itself to the controller.
namespace paw_adventure {

constexpr kit::Tone Palette = kit::Tone::Pink;

View HomeButton(Qor_PawAdventureController& controller);
View Card(Qor_PawAdventureController& controller, const Qor_PawAdventureData& data);
View InfoPopup(Qor_PawAdventureController& controller, const Qor_PawAdventureData& data);
View Matchmaking(Qor_PawAdventureController& controller, const Qor_PawAdventureData& data);
/// With its tutorial and its hint.
View Track(Qor_PawAdventureController& controller, const Qor_PawAdventureData& data);
View Result(Qor_PawAdventureController& controller);

/// A heap of coins over the amount.
View GrandPrize(const Qor_PawAdventureData& data, float size);

}  // namespace paw_adventure
}  // namespace dm
