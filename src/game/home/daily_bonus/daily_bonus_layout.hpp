/*
 * Declares the builders of the daily reward popup and its button.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_DailyBonusRewardController;

View DailyBonusPopup(Qor_DailyBonusRewardController& panel);
View DailyBonusButton(Qor_DailyBonusRewardController& panel);

}  // namespace dm
