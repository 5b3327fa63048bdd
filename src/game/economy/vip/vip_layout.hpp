#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_VIPPassUIPanel;

/// The three passes on their tabs, each with what it gives at once and every day.
View VipPassPopup(Qor_VIPPassUIPanel& panel);
/// The side button, with a badge while a daily reward waits.
View VipPassButton(Qor_VIPPassUIPanel& panel);

}  // namespace dm
