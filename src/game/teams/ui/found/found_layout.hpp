#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_CreateTeamPanel;

/// The create tab's form.
View CreateTeamLayout(Qor_CreateTeamPanel& panel);
/// The leader's form, as a popup.
View EditTeamLayout();
/// One badge of the picker, which fills it.
View TeamBadgeCell();
View TeamBadgePickerLayout();
/// The older popup that founds a team.
View CreateTeamPopupLayout();

}  // namespace dm
