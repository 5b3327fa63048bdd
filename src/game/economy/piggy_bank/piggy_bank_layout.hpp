#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_ChefsSavingsController;
class Qor_UITutorial_ChefsSavingsUnlock;

/// What the piggy bank is for; its hint goes into `feature`.
View PiggyBankInfoButton(Node& feature);
/// The bank, how full it is, and the way to break it open.
View PiggyBankPopup(Qor_ChefsSavingsController& panel, View&& info);
/// The side button, with a badge while the bank is full. The tutorial points at it.
View PiggyBankButton(Qor_ChefsSavingsController& panel, Qor_UITutorial_ChefsSavingsUnlock& tutorial);

}  // namespace dm
