/*
 * Shows the Events page as locked or open by the player's level, and keeps count of what is
 * waiting there. Changes to a notification go through SetNotification, which updates the set and
 * the badge and then sends the new total to the icon on the tab, so that the icon needs no
 * reference to the page.
 */
#include "game/events/framework/page/events_page.hpp"

#include "engine/text/text.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

Qor_EventsMainTabUI& Qor_EventsMainTabUI::In(const Node& scene) {
    // The result is dereferenced unchecked, so the page must already have been added to the scene.
    return *scene.GetInChildren<Qor_EventsMainTabUI>();
}

void Qor_EventsMainTabUI::Start() {
    const int level = Qor_MyDB::ReachedLevel();
    lockView->SetActive(level < Globalvariables::EventsTabOpenLevel);
    unlockView->SetActive(level >= Globalvariables::EventsTabOpenLevel);
    // This limit is exclusive and the one above is not: if both were 10, the page would open at
    // level 10 and the inbox at 11.
    inboxTab->SetActive(level > Globalvariables::ShowInboxButtonAfterLevel);
}

void Qor_EventsMainTabUI::SetNotification(EventsTab id, bool on) {
    Qor_DebugFile::DebugNormalMsg((on ? "notification show for " : "notification hide for ") + NameOf(id));
    // Repeated calls end here. Otherwise showing an id twice and hiding it once would leave a
    // count of 1 with nothing waiting.
    if (on == IsIconOn(id)) return;
    // Looking up an id without a badge adds an empty reference to the map, which tests false, so
    // only the count changes.
    if (allIcons[id]) allIcons[id]->SetActive(on);
    if (on) {
        waiting_.insert(id);
        IncreseNotificationCount();
    } else {
        waiting_.erase(id);
        DecreseNotificationCount();
    }
}

void Qor_EventsMainTabUI::OpenDailyRewardPanel() {
    ui_hooks::dailyRewardWanted();
}
void Qor_EventsMainTabUI::OnButtonClick_Inbox() {
    ui_hooks::Want(ui_hooks::inboxWanted);
}

void Qor_EventTabNotificationIcon::OnEnable() {
    Qor_EventsMainTabUI::OnNotificationCountChange.Add(*this, &Qor_EventTabNotificationIcon::OnStatusChange);
}
void Qor_EventTabNotificationIcon::OnDisable() {
    Qor_EventsMainTabUI::OnNotificationCountChange.RemoveAll(*this);
}

void Qor_EventTabNotificationIcon::OnStatusChange(int count) {
    notificationIcon->SetActive(count > 0);
    countText->SetNumber(count);
}

}  // namespace dm
