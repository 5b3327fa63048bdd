#pragma once

#include "engine/view.hpp"
#include "game/events/framework/event_look.hpp"

namespace dm {

class Qor_MeowBattle_PlayerAreaPopup;
class Qor_MeowBattle_WinPopup;
struct Qor_MeowBattle_Scriptable;

/// Each wires itself to its component.
namespace vuru_davura {

EventLook Look();
View DuelPopup(Qor_MeowBattle_PlayerAreaPopup& popup, const Qor_MeowBattle_Scriptable& data);
View ResultPopup(Qor_MeowBattle_WinPopup& popup);
/// For the level's win screen; holds a `Qor_MeowBattleLevelSidePanel`.
View SidePanel();
/// Over the level's screens; holds a `Qor_MeowBattle_GamePlayStartPanel`.
View LevelIntro();

}  // namespace vuru_davura
}  // namespace dm
