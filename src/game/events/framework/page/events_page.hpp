#pragma once

#include <map>
#include <set>

#include "base/enum_names.hpp"
#include "base/event.hpp"
#include "engine/view.hpp"

namespace dm {

class Text;

DM_ENUM(EventsTab, dailyQuest1, dailyQuest2, dailyQuest3, luckySpinWheel, dailyReward, playtimeReward);

/// The Events page: a row of shortcuts over a list of cards, and the count of what is waiting there.
class Qor_EventsMainTabUI : public Component {
public:
    static inline Ref<Qor_EventsMainTabUI> instance;
    static inline Event<int> OnNotificationCountChange;

    /// The page below `scene`, which need not be awake yet.
    static Qor_EventsMainTabUI& In(const Node& scene);

    /// A row for `kit::SideButton`s, a column for the cards of daily features, and one for those of scheduled events.
    Ref<Node> shortcuts, dailyCards, eventCards;
    Ref<Node> unlockView, lockView, inboxTab;
    /// The badge of each thing that can be waiting. It is counted whether or not it has one.
    std::map<EventsTab, Ref<Node>> allIcons;

    void ShowNotification(EventsTab id) { SetNotification(id, true); }
    void HideNotification(EventsTab id) { SetNotification(id, false); }
    bool IsIconOn(EventsTab id) const { return waiting_.contains(id); }
    void IncreseNotificationCount() { OnNotificationCountChange(++totalNotificationActive); }
    void DecreseNotificationCount() { OnNotificationCountChange(--totalNotificationActive); }

    void OpenDailyRewardPanel();
    void OnButtonClick_Inbox();

    void Awake() override { instance = this; }
    void Start() override;

private:
    void SetNotification(EventsTab id, bool on);

    std::set<EventsTab> waiting_;
    int totalNotificationActive = 0;
};

/// The count on the page's tab.
class Qor_EventTabNotificationIcon : public Component {
public:
    Ref<Node> notificationIcon;
    Ref<Text> countText;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusChange(int count);
};

}  // namespace dm
