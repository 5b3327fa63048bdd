#pragma once

#include "engine/view.hpp"

namespace dm {

struct Qor_RewardDataScriptable;

// Each holds its component, and `install.cpp` puts it in its scene.

// What lasts for the whole run

View StorageCheckLayout();
/// The frame rate, for staff and in the editor.
View FpsOverlayLayout();
View TrackingPromptLayout();

// The settings, and the panels behind them

View SettingsPanelLayout();
View LanguagePanelLayout();
View DataDeletionLayout();
View FaqLayout();
View RateUsLayout();
View NotificationPopupLayout(const Qor_RewardDataScriptable& reward);
View MoreAppsLayout();
View MoreAppsSideButton();
/// For testers, and in the editor.
View CheatPanelLayout();
View CloudAdminLayout();
View TestLabLayout();

// What the panels make as they fill

View FaqTopicLayout();
View FaqQuestionLayout(Action onClick);
View MoreAppsSectionLayout();
View MoreAppsItemLayout();

}  // namespace dm
