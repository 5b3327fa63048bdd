#pragma once

#include "engine/view.hpp"

namespace dm {

class Node;
class Qor_OutOfMovePopUp;
class Qor_WeeklyMenuProgressLossUIPanel;

/// A badge that rises from a find with the picture and the amount that an event counted.
View ProgressBadge();
/// The progress that leaving loses, above the dialog's last row, which holds its buttons.
Qor_WeeklyMenuProgressLossUIPanel& AddLossWarning(Node& dialog);
/// A last chance to keep what the warning lists: for coins, and for an ad while one is ready.
void AddPlayOn(Qor_WeeklyMenuProgressLossUIPanel& panel, Qor_OutOfMovePopUp& popup);

}  // namespace dm
