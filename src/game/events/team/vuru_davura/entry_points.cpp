/*
 * Links the home screen and the Events page to the duel. The schedule's interval is copied into
 * the event, whose own timer then counts it down, while the schedule asks back through the
 * condition methods, which answer from the event store and the event. Taps end in the result
 * popup, the duel popup or a toast, depending on the duel's state and on whether the duel window
 * is offered. The schedule reference must be set before a tap or a level check, since those use it
 * without a test.
 */
#include "game/events/team/vuru_davura/entry_points.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/teams/data/records/event_records.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using enum EventState;
constexpr auto Key = Qor_MeowBattleController::EventKey;

}  // namespace

// Runs on enable and again when the schedule initializes. The first run can come before timeScript
// is assigned and then changes nothing, so the later one is what delivers the interval.
void Qor_MeowBattleStartCheck::SaveStartAndEndTime() {
    const auto event = Qor_MeowBattleEvent::Get();
    if (!event || !timeScript) return;
    event->eventStartDateTime = timeScript->GetEventStartDateTime();
    event->eventEndDateTime = timeScript->GetEventEndDateTime();
    // The event counts this window down, in the texts that followed the last.
    event->InitOnlineEventTimer(
        *timeScript, event->onlineEventTimer ? event->onlineEventTimer->Texts() : std::vector<Ref<Text>>());
}

// An empty Offered() means there is no duel to show, so the player gets a toast instead. Any timer
// type other than Weekly gets the monthly wording.
void Qor_MeowBattleStartCheck::UnlockedBtnClick() {
    if (const auto popup = Qor_MeowBattle_PlayerAreaPopup::Offered()) return popup->OpenPlayerAreaPopup();
    const bool weekly = timeScript->timerType == TimerType::Weekly;
    Qor_ToastMessageController::ShowToastMessage(
        Translate(timeScript->title) + Translate(weekly ? "  has been finished, Please wait for next week"
                                                        : " has been finished, Please wait for next month."));
}

// The bound is inclusive: with UnlockedAt at 20, reaching level 20 is enough.
bool Qor_MeowBattleStartCheck::CheckIsUnlockedAt() const {
    return Qor_MyDB::ReachedLevel() >= timeScript->UnlockedAt;
}

bool Qor_MeowBattleEventConditions::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

// One of three signs is enough: a claimed reward, a stored record or a match that was going on.
// The record counts by its presence, so a stored but empty list of users still answers true.
bool Qor_MeowBattleEventConditions::UnlockedEventCondition() {
    const auto event = Qor_MeowBattleEvent::Get();
    return CheckIsClaimedReward() || GetRecord() || (event && event->WasMatchOnGoing());
}

std::string Qor_MeowBattleEventConditions::GetEventNameKey() {
    return Key;
}

Ref<Qor_EventResourceLoader> Qor_MeowBattleEventConditions::GetEventResourceLoader() {
    const auto event = Qor_MeowBattleEvent::Get();
    return event ? event->eventResourceLoader : Ref<Qor_EventResourceLoader>();
}

// A claim needs both the value 1 and a stored record. If either claim date passes the store's time
// check, the claim is held back while the event is active: a claimed reward then gives false on an
// active day and true once the event is inactive. If neither date passes, the claim counts as it
// stands.
bool Qor_MeowBattleEventConditions::CheckIsClaimedReward() {
    const bool claimed = EventStore::GetClaimedValue(Key, 0) == 1 && EventStore::HasRecord(Key);
    const bool claimedNow = EventStore::CheckEvent_LastupdateTime(Key, EventStore::GetClaimDate(Key, 0, 2)) ||
                            EventStore::CheckEvent_LastupdateTime(Key, EventStore::GetClaimDate(Key, 0, 1));
    return claimedNow ? claimed && !EventStore::IsEventUnlockedAndActive(Key) : claimed;
}

std::optional<std::vector<EventGrpUser>> Qor_MeowBattleEventConditions::GetRecord() {
    if (!EventStore::HasRecord(Key)) return std::nullopt;
    return EventStore::GetRecord<std::vector<EventGrpUser>>(Key);
}

void Qor_MeowBattleEventConditions::SetStatus() {
    if (!EventStore::IsEventUnlockedAndActive(Key)) return;
    // The score is refreshed before the match state is read, so that the state tested below is the
    // one after the refresh.
    if (const auto duel = Qor_MeowBattleController::instance) duel->UpdateScore();
    const auto event = Qor_MeowBattleEvent::Get();
    if (event && event->zivevozorEdoruEventMatchState == ZivevozorEdoruEventMatchState::MATCH_COMPLETED)
        RiseInfoEventCanCollect();
}

// The rank plays no part. The action leads to the schedule's own click handler, so eventBtn must
// be set before the card is tapped.
void Qor_MeowBattleEventConditions::RiseInfoEventCanCollect(int /*rank*/) {
    thisEvent.eventAction = Call(*this, &Qor_MeowBattleEventConditions::OnCardBtnClick);
}

void Qor_MeowBattleEventConditions::OnCardBtnClick() {
    eventBtn->UnlockedBtnClick();
}

void Qor_MeowBattleEventButtonUI::Start() {
    // SetUI looks at the schedule's unlocked button once, so that button should have its state by
    // the end of this half second.
    setUp_ = Sequence(*this).Pause(0.5f).Then(Call(*this, &Qor_MeowBattleEventButtonUI::SetUI));
}

void Qor_MeowBattleEventButtonUI::SetUI() {
    const auto check = Qor_MeowBattleStartCheck::instance;
    // Without a check, a schedule or an unlocked button the card counts as locked. The button must
    // also be active through all its parents.
    const Ref<Node> open = check && check->timeScript ? check->timeScript->UnlockedButton : Ref<Node>();
    if (open && open->IsActiveInHierarchy()) return FollowEventTimer();
    if (weekMonthlyEventTimer) {
        if (const auto locked = weekMonthlyEventTimer->LockedButton) locked->SetActive(true);
        if (const auto unlocked = weekMonthlyEventTimer->UnlockedButton) unlocked->SetActive(false);
    }
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
}

void Qor_MeowBattleEventButtonUI::FollowEventTimer() {
    if (!zivevozorEdoruEvent || !zivevozorEdoruEvent->onlineEventTimer || !timerText) return;
    Qor_OnlineEventTimer& timer = *zivevozorEdoruEvent->onlineEventTimer;
    // The text joins even while the timer stands still, because SaveStartAndEndTime hands the
    // timer's texts on when it starts the next window. Until then the schedule goes on writing it.
    timer.AddText(timerText);
    if (!timer.IsTicking()) return;
    // One clock writes the card.
    if (weekMonthlyEventTimer) weekMonthlyEventTimer->RemoveTimerText(timerText);
    // Writes the current time at once instead of leaving the old text until the timer's next
    // write.
    if (!timer.TimerString.empty()) timerText->SetTerm(timer.TimerString);
}

void Qor_MeowBattleEventButtonUI::OnButtonClick_Event() {
    if (const auto duel = Qor_MeowBattleController::instance) return duel->CheckForPanelOpen();
    Qor_ToastMessageController::ShowToastMessage(Qor_MeowBattleController::OverToast);
}

void Qor_MeowBattleEventButtonUI::OnCardTap() {
    const auto schedule = weekMonthlyEventTimer;
    // Tests the padlock's own flag, not its parents', so a locked card is recognized by what SetUI
    // or the schedule set on it.
    if (schedule && schedule->LockedButton && schedule->LockedButton->IsActiveSelf())
        return schedule->UnlockedBtnClick();
    OnButtonClick_Event();
}

void Qor_MeowBattleHomeButton::CheckForPanelOpen() {
    if (const auto duel = Qor_MeowBattleController::instance) {
        // A win needs stored duel data as well as the state, while a loss goes by the state alone.
        // If the result popup does not exist, the tap falls through to the duel popup.
        const bool won = duel->HasDataKey() && duel->eventState == Win;
        if (won || duel->eventState == Loss) {
            if (const auto result = Qor_MeowBattle_WinPopup::Instance) return result->OpenPopUp();
        }
    }
    if (const auto popup = Qor_MeowBattle_PlayerAreaPopup::Offered()) return popup->OpenPlayerAreaPopup();
    Qor_ToastMessageController::ShowToastMessage(Qor_MeowBattleController::OverToast);
}

}  // namespace dm
