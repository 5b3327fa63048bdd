/*
 * Declares the builders of the quests' popup and home button, which fill the given panel's
 * references.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_DailyQuestViewController;

View DailyQuestsPopup(Qor_DailyQuestViewController& panel);
View DailyQuestsButton(Qor_DailyQuestViewController& panel);

}  // namespace dm
