#pragma once

#include <string>

#include "base/action.hpp"
#include "engine/view.hpp"

namespace dm {

class Qor_TeamPopup;

/// What a member may do with the team, each with one button wherever it shows.
enum class TeamAction { Edit, ClearChat, Leave };
/// Named `name`, which the driver taps.
View TeamActionButton(TeamAction action, std::string name, Action onClick);

/// The own-team tab.
View TeamViewLayout(Qor_TeamPopup& view);
View AboutLeaveTeamLayout();
View LeaveTeamLayout();
View ChangeTeamLayout();

}  // namespace dm
