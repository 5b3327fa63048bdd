/*
 * Opens and closes the calendar and fills the tab that is selected. Selections reach ShowTab
 * through the tab strip's `onSelected`, which Awake hooks up, so Awake has to come before ShowUI.
 */
#include "game/events/framework/page/calendar_panel.hpp"

#include <algorithm>

#include "game/core/game_clock.hpp"
#include "game/events/framework/page/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

constexpr int WeeklyTab = 0;

}  // namespace

void Qor_EventCalenderUI::Awake() {
    Instance = this;
    tabs->onSelected.Add(*this, &Qor_EventCalenderUI::ShowTab);
}

void Qor_EventCalenderUI::ShowUI() {
    // Events are added in the order of their installation; here they are put by unlock level, and
    // the stable sort keeps that order among equal levels.
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.schedule.UnlockedAt < b.schedule.UnlockedAt; });
    tabs->Select(WeeklyTab);
    detector->SetActive(true);
}

void Qor_EventCalenderUI::HideUI() {
    detector->SetActive(false);
}

// Built as it is shown, since it depends on the date.
void Qor_EventCalenderUI::ShowTab(int index) {
    const bool weekly = index == WeeklyTab;
    // Without the time of day, since the sheets find today by comparing dates for equality.
    const DateTime today = Qor_GameUtilities::Now().Date();
    weeklyTabObject->SetActive(weekly);
    monthlyTabObject->SetActive(!weekly);
    Node& tab = weekly ? *weeklyTabObject : *monthlyTabObject;
    // Without this, the new sheet would be added beside the one from the last visit.
    tab.DestroyChildren();
    tab.Add(weekly ? WeekSheet(entries, today) : MonthSheet(entries, today));
}

}  // namespace dm
