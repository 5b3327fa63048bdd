#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.hpp"
#include "base/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/db_keys.hpp"

namespace dm {

class Text;

/// A countdown to a stored time, shown every frame. A stored time that cannot be read, or that lies more than 50 days
/// ahead, counts as over. It follows the save store when that extends its timer.
class Qor_EventButtonTimer : public Component {
public:
    explicit Qor_EventButtonTimer(TimerKeys storageID) : storageID(storageID) {}

    TimerKeys storageID;
    /// Optional.
    Ref<Text> clockText;
    Action ActionToDoOnTimerRun, ActionToDoOnComplete, ActionToDoOnTimerUpdate;
    /// Every frame. This and the update action are dropped once they have thrown.
    std::function<void(DateTime now, DateTime target)> ActionToDoOnTick;
    bool deleteTimerOnComplete = true;

    /// The first of these that is set gives the style; with none, two units are shown with their indicators.
    bool showHMS = false, showMS = false, hideIndicators = false;
    std::string leadingZeroString = "00", SeperatorSign = ":";
    std::string dayIndicator = "d ", hourIndicator = "h ", minuteIndicator = "m ", secondsIndicator = "s";

    bool runTimer = false;
    DateTime targetedTime;
    std::string displayTimeString;

    /// Sets the duration that `SetTimer` uses.
    void ArmTimer(float seconds, float minutes, float hours, float days);
    /// Stores a new target, and stops the countdown.
    void SetTimer();
    /// Extends a timer that still runs, or else counts from now.
    void AddInExistingTimer(float seconds, float minutes, float hours, float days);
    /// Counts down to the stored target, or completes at once.
    void RunTimer();
    void StopTimer() { runTimer = false; }
    /// Deletes the stored target.
    void ResetTimer();
    void TimerCompleted();

    bool IsTimerNull() { return !StoredTarget(); }
    bool IsTimerExpired();
    /// "12 Mins", or "-".
    std::string GetRemainingTimeString() const;
    std::string GetFormatedDisplayString(TimeSpan timeBefore);
    /// The stored target as it is written, or "".
    std::string GetFromPlayerPrefab() const;
    void SaveInPlayerPrefab(const std::string& text) const;
    /// The two largest units, as "01:02".
    static std::string FormatDuration(TimeSpan span);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string Key() const { return NameOf(storageID); }
    /// Deletes one that cannot be read.
    std::optional<DateTime> StoredTarget();
    void UpdateTargetDate(const std::string& key);
    void ShowClock(std::string text);

    TimeSpan duration_;
};

}  // namespace dm
