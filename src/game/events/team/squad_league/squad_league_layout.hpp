#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_SquadLeague_InfoPopupController;
class Qor_SquadLeague_PlayAreaPopupController;

/// Each wires itself to its component.
namespace squad_league {

EventLook Look();
/// With the hint that its question mark opens, which goes to `feature`.
View Board(Qor_SquadLeague_PlayAreaPopupController& board, Node& feature);
View InfoPopup(Qor_SquadLeague_InfoPopupController& info);
/// For the league's home button.
View RankBadge(Qor_SquadLeague_PlayAreaPopupController& board);

}  // namespace squad_league
}  // namespace dm
