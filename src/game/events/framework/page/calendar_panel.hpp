#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/schedule/schedule.hpp"

namespace dm {

class Qor_PopOnOffHelper;
namespace kit {
class TabStrip;
}

/// Shows on which days of this week, or of this month, each event runs.
class Qor_EventCalenderUI : public Component {
public:
    struct Entry {
        EventLook look;
        EventSchedule schedule;
    };

    static inline Ref<Qor_EventCalenderUI> Instance;

    std::vector<Entry> entries;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::TabStrip> tabs;
    Ref<Node> weeklyTabObject, monthlyTabObject;

    /// Always on the weekly tab.
    void ShowUI();
    void HideUI();

    void Awake() override;

private:
    void ShowTab(int index);
};

}  // namespace dm
