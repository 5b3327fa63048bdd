#include "game/events/team/vuru_davura/entry_points.hpp"

#include "engine/text/translation.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_event.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/teams/data/records/event_records.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using enum EventState;
constexpr auto Key = Qor_MeowBattleController::EventKey;

}  // namespace

void Qor_MeowBattleStartCheck::SaveStartAndEndTime() {
    const auto event = Qor_MeowBattleEvent::Get();
    if (!event || !timeScript) return;
    event->eventStartDateTime = timeScript->GetEventStartDateTime();
    event->eventEndDateTime = timeScript->GetEventEndDateTime();
}

void Qor_MeowBattleStartCheck::UnlockedBtnClick() {
    if (const auto popup = Qor_MeowBattle_PlayerAreaPopup::Offered()) return popup->OpenPlayerAreaPopup();
    const bool weekly = timeScript->timerType == TimerType::Weekly;
    Qor_ToastMessageController::ShowToastMessage(
        Translate(timeScript->EventName()) + Translate(weekly ? "  has been finished, Please wait for next week"
                                                              : " has been finished, Please wait for next month."));
}

bool Qor_MeowBattleStartCheck::CheckIsUnlockedAt() const {
    return Qor_MyDB::ReachedLevel() >= timeScript->UnlockedAt;
}

bool Qor_MeowBattleEventConditions::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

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
    if (const auto duel = Qor_MeowBattleController::instance) duel->UpdateScore();
    const auto event = Qor_MeowBattleEvent::Get();
    if (event && event->zivevozorEdoruEventMatchState == ZivevozorEdoruEventMatchState::MATCH_COMPLETED)
        RiseInfoEventCanCollect();
}

void Qor_MeowBattleEventConditions::RiseInfoEventCanCollect(int /*rank*/) {
    thisEvent.eventAction = Call(*this, &Qor_MeowBattleEventConditions::OnCardBtnClick);
}

void Qor_MeowBattleEventConditions::OnCardBtnClick() {
    eventBtn->UnlockedBtnClick();
}

void Qor_MeowBattleHomeButton::CheckForPanelOpen() {
    if (const auto duel = Qor_MeowBattleController::instance) {
        const bool won = duel->HasDataKey() && duel->eventState == Win;
        if (won || duel->eventState == Loss) {
            if (const auto result = Qor_MeowBattle_WinPopup::Instance) return result->OpenPopUp();
        }
    }
    if (const auto popup = Qor_MeowBattle_PlayerAreaPopup::Offered()) return popup->OpenPlayerAreaPopup();
    Qor_ToastMessageController::ShowToastMessage(Qor_MeowBattleController::OverToast);
}

}  // namespace dm
