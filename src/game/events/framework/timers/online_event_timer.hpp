#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Text;
struct EventSchedule;

/// Writes what is left of a weekly or monthly window into some texts, every second of real time, until it is over.
class Qor_OnlineEventTimer {
public:
    Qor_OnlineEventTimer(Component& host, const EventSchedule& schedule, const std::vector<Ref<Text>>& TimerTextArr);
    Qor_OnlineEventTimer(const Qor_OnlineEventTimer&) = delete;
    ~Qor_OnlineEventTimer() { TurnOffTimer(); }

    std::string TimerString;

    void AddText(Ref<Text> text);
    void AddTexts(const std::vector<Ref<Text>>& texts);
    void TurnOffTimer() { ticker_.Stop(); }
    /// Whether it still counts down; a schedule of neither weeks nor months gives it nothing to count.
    bool IsTicking() const { return ticker_.IsRunning(); }
    /// Those of its texts that are still there.
    std::vector<Ref<Text>> Texts() const;

private:
    /// It has its own copy of the schedule, whose component goes with the home scene.
    Routine Tick(EventSchedule schedule);
    void Show(std::string text);

    std::vector<Ref<Text>> TimerTextAr;
    RoutineHandle ticker_;
};

}  // namespace dm
