#pragma once

#include "base/action.hpp"
#include "engine/view.hpp"

namespace dm {

class Qor_FindTeamPanel;
class Qor_FindTeamScroller;
class Qor_RandomTeamFinder;
class Qor_TeamsPanel;

View AboutJoinTeamLayout();
View FindTeamPopupLayout();
/// The join tab: the search bar, the teams found, and the random and all-teams buttons.
View JoinTabLayout(Qor_FindTeamPanel& bar, Qor_FindTeamScroller& browser, Qor_RandomTeamFinder& random);
/// The button that draws a random team to join, here and on the team events' first screens.
View RandomTeamButton(Action onClick);
/// The gate's locked and offline views, over the create and join tabs.
View TeamGateLayout(Qor_TeamsPanel& gate);

}  // namespace dm
