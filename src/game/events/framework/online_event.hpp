#pragma once

#include <memory>

#include "game/events/framework/basic_event.hpp"
#include "game/events/framework/timers/online_event_timer.hpp"

namespace dm {

/// An event whose remaining time comes from a schedule.
class Qor_OnlineEvent : public Qor_IBasicEvent {
public:
    /// Null until it is first set up.
    std::unique_ptr<Qor_OnlineEventTimer> onlineEventTimer;

    /// Turns off the ticker that ran before.
    void InitOnlineEventTimer(const EventSchedule& schedule, const std::vector<Ref<Text>>& TimerTextArr) {
        onlineEventTimer = std::make_unique<Qor_OnlineEventTimer>(*this, schedule, TimerTextArr);
    }
};

}  // namespace dm
