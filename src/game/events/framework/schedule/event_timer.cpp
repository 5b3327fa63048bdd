/*
 * Stores an event's schedule, judges from the store whether the event is active and unlocked, and
 * runs the countdown to the end of its window. Init keeps that order, because the judging reads
 * what was just stored. CheckEventIsActiveNew can run again later: it replaces the countdown,
 * switches the buttons, starts the resource load and refreshes the texts. The judging and the
 * countdown both write through SetTimerString, so the linked texts share one TimerString. When
 * time runs out, the countdown clears IsEventIsActive and raises OnEventFinishedCallBack. A loaded
 * resource may supply the click action that UnlockedBtnClick runs.
 */
#include "game/events/framework/schedule/event_timer.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/week.hpp"
#include "game/events/framework/basic_event.hpp"
#include "game/events/framework/event_resources.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/home/panels/notices.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr auto Finished = "Finished";

// UnlockedBtnClick translates the term and puts the event's translated title in place of {0}.
const char* FinishedTerm(TimerType type) {
    switch (type) {
        case TimerType::Specific: return "{0} has been finished, Please wait for next activate";
        case TimerType::Monthly: return "{0} has been finished, Please wait for next month";
        case TimerType::Weekly: return "{0} has been finished, Please wait for next week";
        default: return "{0} has been finished";
    }
}

/// A day that this month lacks stands for its last.
DateTime DayOfThisMonth(int day) {
    const DateTime now = Qor_GameUtilities::Now();
    // In a month of 30 days, 31 gives the 30th; 0 gives the 1st.
    return DateTime::From(now.Year(), now.Month(), std::clamp(day, 1, DateTime::DaysInMonth(now.Year(), now.Month())));
}

}  // namespace

// Shows the two largest units that matter: 1 day, 3 hours and 20 minutes reads "01d 03h". Under a
// minute only seconds are left, down to "02s"; at one second there is no text, which is what ends
// the loop in ActivateTimer.
std::optional<std::string> CountdownText(TimeSpan left) {
    if (left.Days() > 0) return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return Format("{0:00}h {1:00}m", left.Hours(), left.Minutes());
    if (left.Minutes() > 0) return Format("{0:00}m {1:00}s", left.Minutes(), left.Seconds());
    if (left.Seconds() > 1) return Format("{0:00}s", left.Seconds());
    return std::nullopt;
}

Ref<Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions> Qor_WeekMonthlyEventTimer::EventConditions() const {
    return Target<IGetUnlockEventConditions>();
}

std::string Qor_WeekMonthlyEventTimer::EventName() const {
    return EventConditions() ? EventConditions()->GetEventNameKey() : eventName;
}

void Qor_WeekMonthlyEventTimer::Init() {
    if (eventLevelGroup) eventLevelGroup->InitializeLevelGroup(UnlockedAt);
    // Must come before the judging below, which asks EventStore about this same key.
    SetDBKeysValues();
    if (UnlockAtText) UnlockAtText->SetTerm("Level {0}", {UnlockedAt});
    CheckEventIsActiveNew();
    OnEventInitializeCallBack();
}

void Qor_WeekMonthlyEventTimer::SetDBKeysValues() {
    const std::string key = EventName();
    EventStore::SetUnlockedAt(key, UnlockedAt);
    EventStore::SetUnlockedType(key, unlockedType);
    EventStore::SetTimerType(key, timerType);
    EventStore::SetResetType(key, IsResetInCurrentInterval);
    StoreDays(key);
    // Told last, so that the dependent finds the whole schedule in the store.
    if (auto* dependent = Target<IDBKeysDependentEvent>()) dependent->OnDbKeysSet();
}

void Qor_WeekMonthlyEventTimer::StoreDays(const std::string& key) {
    const int today = GetTimeNow().Day();
    // Writes the window to the store and to this timer's own StartDate and EndDate, which LastDay
    // and the window bounds read afterwards.
    const auto takeWindow = [&](DayRange window) {
        EventStore::SetStartDate(key, StartDate = window.first);
        EventStore::SetEndDate(key, EndDate = window.last);
    };
    switch (timerType) {
        case TimerType::Weekly:
            EventStore::SetStartWeekDay(key, StartDay);
            EventStore::SetEndWeekDay(key, EndDay);
            // Both ends count: Monday to Sunday is 6 days apart, so the interval is 7.
            return EventStore::SetEventInterval(key, DaysFromTo(StartDay, EndDay) + 1);
        case TimerType::Monthly: {
            const DayRange window = MonthlyWindow(GetTimeNow());
            // Has to be compared before takeWindow overwrites StartDate.
            const bool movedOn = window.first != StartDate;
            takeWindow(window);
            if (movedOn)
                Qor_DebugFile::DebugMsgWithColor(
                    Format("New StartDate: {0}==>{1},{2}", key, StartDate, EndDate), "red");
            return EventStore::SetEventInterval(key, std::abs(EndDate - StartDate) + 1);
        }
        case TimerType::Specific: return EventStore::SetSpecificDays(key, SpecificDays);
        case TimerType::SingleDay: {
            auto days = SingleDays(CurrentMonthType);
            // Only today's date is kept, so the stored list is empty on a day when the event does
            // not run.
            std::erase_if(days, [&](int day) { return day != today; });
            return EventStore::SetSpecificSingleDates(key, days);
        }
        case TimerType::MoreThanOneDay: {
            auto ranges = DayRanges(CurrentMonthType);
            std::erase_if(ranges, [&](DayRange range) { return !range.Contains(today); });
            // If several ranges hold today, the first gives the window; if none does, StartDate
            // and EndDate stay as they were.
            if (!ranges.empty()) takeWindow(ranges.front());
            return EventStore::SetSpecificMoreThanOneDates(key, ranges);
        }
        case TimerType::None: return;
    }
}

void Qor_WeekMonthlyEventTimer::CheckEventIsActiveNew() {
    const std::string key = EventName();
    IsEventIsActive = EventStore::IsEventActive(key);
    IsEventIsUnlocked = EventStore::IsEventUnlocked(key);
    // Stops the countdown of an earlier judging, or two routines would write to the same texts.
    countdown_.Stop();
    if (IsEventActiveAndUnlocked()) {
        TimerString.clear();
        // Counts to the start of the day after the last, so that the last day runs in full. An
        // event with no timer gets no countdown, and its empty TimerString makes the texts show
        // the title.
        if (timerType != TimerType::None) countdown_ = StartRoutine(ActivateTimer(LastDay().AddDays(1)));
        if (!EventStore::CheckIsOpenOnce(key)) IsOpenOnce = false;
    } else {
        // An event that is unlocked but outside its window reads as finished; the level lock takes
        // precedence over the dates.
        TimerString = IsEventIsUnlocked ? Finished : "Locked";
        if (!IsEventIsUnlocked) EventStore::DeleteEventKeys(key, true, true);
    }
    ShowUnlocked(IsEventActiveAndUnlocked());
    // Comes after ShowUnlocked, because it does nothing unless the unlocked button is switched on.
    CheckForEventResourceLoad();
    SetTimerString(TimerString);
    CheckNewKeyWordOn(false);
    IsSet = true;
}

void Qor_WeekMonthlyEventTimer::ShowUnlocked(bool unlocked) {
    if (UnlockedButton) UnlockedButton->SetActive(unlocked);
    if (LockedButton) LockedButton->SetActive(!unlocked);
}

// For a weekly event that closes on Sunday, a Thursday gives (0 - 4 + 7) % 7 = 3 days ahead. Types
// other than weekly, monthly and day ranges end today.
DateTime Qor_WeekMonthlyEventTimer::LastDay() const {
    const DateTime today = GetTimeNow().Date();
    if (timerType == TimerType::Weekly) return today.AddDays(DaysFromTo(today.Weekday(), EndDay));
    return timerType == TimerType::Monthly || timerType == TimerType::MoreThanOneDay ? DayOfThisMonth(EndDate) : today;
}

Routine Qor_WeekMonthlyEventTimer::ActivateTimer(DateTime endDate) {
    StartDateTime = GetTimeNow();
    EndDateTime = endDate;
    // The time left is taken from the clock on each pass, so late wake-ups do not add up.
    while (const auto text = CountdownText(diff = endDate - GetTimeNow())) {
        SetTimerString(*text);
        // From an hour upwards the text shows no seconds, so a look once a minute is enough; below
        // that it changes every second.
        co_await RealSeconds(diff.TotalHours() >= 1 ? 60 : 1);
        // Tested only after a wait. A routine that stops here skips the steps below, so the event
        // is not marked as finished and no callback is raised.
        if (isStop) co_return;
    }
    diff = {};
    // Cleared before the callback, so that its listeners already see the event as over.
    IsEventIsActive = false;
    Qor_DebugFile::DebugNormalMsg(EventName() + ": " + Finished);
    SetTimerString(Finished);
    OnEventFinishedCallBack();
}

// Takes its text by value because callers pass TimerString itself, which is then assigned to. An
// empty string shows the title instead, and null texts are skipped.
void Qor_WeekMonthlyEventTimer::SetTimerString(std::string str) {
    TimerString = std::move(str);
    for (const auto& text : TimerTextAr) {
        if (text) text->SetTerm(TimerString.empty() ? title : TimerString);
    }
}

void Qor_WeekMonthlyEventTimer::AddTimerText(Ref<Text> text) {
    // Removing it first keeps a text that is added twice from being listed twice.
    RemoveTimerText(text);
    TimerTextAr.push_back(text);
    SetTimerString(TimerString);
}

void Qor_WeekMonthlyEventTimer::RemoveTimerText(Ref<Text> text) {
    std::erase(TimerTextAr, text);
}

DateTime Qor_WeekMonthlyEventTimer::GetEventStartDateTime() const {
    switch (timerType) {
        case TimerType::Weekly:
        case TimerType::SingleDay:
        case TimerType::Specific: return Qor_DateTimeExtensions::StartOfWeek(GetTimeNow(), StartDay);
        case TimerType::Monthly: return DayOfThisMonth(StartDate);
        default: return GetTimeNow();
    }
}

// The end is the last second of the window for weekly and monthly events: an EndDate of 20 gives
// 23:59:59 on the 20th. The countdown does not use this; it runs to the midnight after.
DateTime Qor_WeekMonthlyEventTimer::GetEventEndDateTime() const {
    switch (timerType) {
        case TimerType::Weekly:
        case TimerType::SingleDay:
            return GetEventStartDateTime().AddDays(DaysFromTo(StartDay, EndDay) + 1).AddSeconds(-1);
        case TimerType::Monthly: return DayOfThisMonth(EndDate).AddDays(1).AddSeconds(-1);
        case TimerType::Specific: return GetEventStartDateTime().AddDays(1);
        default: return GetTimeNow().Date();
    }
}

void Qor_WeekMonthlyEventTimer::CheckForEventResourceLoad() {
    if (!UnlockedButton || !UnlockedButton->IsActiveSelf()) return;
    // The loader is asked for once and then kept for later judgings.
    if (auto* source = Target<IGetEventResourceLoader>(); source && !eventResourceLoader)
        eventResourceLoader = source->GetEventResourceLoader();
    if (!eventResourceLoader) return;
    if (eventResourceLoader->AreResourcesLoaded())
        OnLoadEventOver(*eventResourceLoader->GetResourceGameObject());
    else
        eventResourceLoader->StartRoutine(
            eventResourceLoader->LoadThisEvent(Call(*this, &Qor_WeekMonthlyEventTimer::OnLoadEventOver)));
}

void Qor_WeekMonthlyEventTimer::OnLoadEventOver(Node& eventGameObject) {
    const auto resource = eventResourceLoader->loadedEventResource;
    // The resource's action replaces the timer's own, unless the resource is flagged to leave it
    // alone.
    if (resource && !resource->IsUnlockButtonNotOverride) UnlockButtonClickEvent = resource->UnlockButtonClickEvent;
    if (const auto event = eventGameObject.GetInChildren<Qor_IReourceLoadableEvent>())
        event->OnLoadEventComplete(*this);
}

// The first test that fails answers the tap: level, then connection, then sign-in.
// DirectActionCalled skips them all.
void Qor_WeekMonthlyEventTimer::UnlockedBtnClick() {
    const auto toast = Qor_ToastMessageController::ShowToastMessage;
    if (DirectActionCalled) return CallIfSet(UnlockButtonClickEvent);
    if (!IsEventIsUnlocked) return toast(Translate("{0} will be unloked at Level-{1}!", Translate(title), UnlockedAt));
    if (isNetRequire && Qor_InternetConnection::IsInternetOff())
        return Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
    if (isRequiredLogiIn && !Qor_GameUtilities::IsLoggedIn()) return ui_hooks::signInWanted();
    // With no click action set, the tap is answered as if the event were over, in words that suit
    // its timer type.
    if (!UnlockButtonClickEvent) return toast(Translate(FinishedTerm(timerType), Translate(title)));
    CheckNewKeyWordOn(false);
    CallIfSet(UnlockButtonClickEvent);
}

void Qor_WeekMonthlyEventTimer::IsOpenOnceCalled() {
    EventStore::SetIsOpenOnce(EventName());
}

void Qor_WeekMonthlyEventTimer::CheckNewKeyWordOn(bool value) {
    if (eventButtonNewIndicator) eventButtonNewIndicator->SetActive(value);
}

void Qor_WeekMonthlyEventTimer::PrintTime() const {
    Qor_DebugFile::DebugNormalMsg(EventName() + " StartDateTime: " + StartDateTime.ToString());
    Qor_DebugFile::DebugNormalMsg(EventName() + " EndDateTime: " + EndDateTime.ToString());
    Qor_DebugFile::DebugNormalMsg(EventName() + " diff: " + CountdownText(diff).value_or(Finished));
    // diff dates from the countdown's last pass, so with an hour or more left this can be up to
    // about a minute late.
    Qor_DebugFile::DebugNormalMsg(EventName() + " diff EndTime: " + (GetTimeNow() + diff).ToString());
}

bool StoredEventConditions::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(key_);
}
bool StoredEventConditions::UnlockedEventCondition() {
    return EventStore::IsEventUnlocked(key_);
}

void Qor_TimerInstanceContainer::Awake() {
    if (!Instance) Instance = this;
}

Ref<Qor_WeekMonthlyEventTimer> Qor_TimerInstanceContainer::GetTimerInstance(const std::string& EventName) {
    // The contains test keeps operator[] from adding an empty entry for an unknown name.
    return Instance && Instance->Timers.contains(EventName) ? Instance->Timers[EventName] : nullptr;
}

}  // namespace dm
