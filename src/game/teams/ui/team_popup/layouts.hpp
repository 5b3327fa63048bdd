#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_TeamPopup;

/// The own-team tab.
View TeamViewLayout(Qor_TeamPopup& view);
View AboutLeaveTeamLayout();
View LeaveTeamLayout();
View ChangeTeamLayout();

}  // namespace dm
