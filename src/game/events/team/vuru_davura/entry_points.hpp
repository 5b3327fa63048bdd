#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "game/core/event_info.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/team/vuru_davura/duel_data.hpp"

namespace dm {

class Button;
class Qor_MeowBattleEvent;
class Text;
struct EventGrpUser;

/// Vuru Davura's way in on the home screen: it hands the schedule's interval to the event, and opens the duel.
class Qor_MeowBattleStartCheck : public Component {
public:
    static inline Ref<Qor_MeowBattleStartCheck> instance;

    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    /// The event's card on the Events page.
    Ref<Button> uiButton;

    explicit Qor_MeowBattleStartCheck(const Qor_MeowBattle_Scriptable& data) : _zivevozorEdoru_Scriptable(data) {}
    const Qor_MeowBattle_Scriptable& _zivevozorEdoru_Scriptable;

    void SaveStartAndEndTime();
    void UnlockedBtnClick();
    bool CheckIsUnlockedAt() const;

    void Awake() override { instance = this; }
    void OnEnable() override { SaveStartAndEndTime(); }
};

/// What the schedule asks of Vuru Davura.
class Qor_MeowBattleEventConditions : public Component,
                                      public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions,
                                      public Qor_WeekMonthlyEventTimer::IGetEventResourceLoader {
public:
    static inline Ref<Qor_MeowBattleEventConditions> instance;

    /// The state card of the event.
    EventInfo thisEvent;
    Ref<Qor_WeekMonthlyEventTimer> eventBtn;

    bool UnlockedAndActiveEventCondition() override;
    bool UnlockedEventCondition() override;
    std::string GetEventNameKey() override;
    Ref<Qor_EventResourceLoader> GetEventResourceLoader() override;

    static bool CheckIsClaimedReward();
    /// None without a stored record, and for one that cannot be read, which is deleted.
    static std::optional<std::vector<EventGrpUser>> GetRecord();
    /// Brings the duel up to date while the event runs; a finished match makes the card open the event.
    void SetStatus();
    void RiseInfoEventCanCollect(int rank = 0);
    void RiseInfoEventCollected() {}
    void OnCardBtnClick();

    void Awake() override { instance = this; }
};

/// The duel's card on the Events page. While the event runs its time counts down with the event's own timer, which
/// the card's schedule keeps writing where that timer has no window to count; otherwise the card shows its padlock.
class Qor_MeowBattleEventButtonUI : public Component {
public:
    Ref<Text> timerText;
    Ref<Qor_MeowBattleEvent> zivevozorEdoruEvent;
    /// The card's schedule.
    Ref<Qor_WeekMonthlyEventTimer> weekMonthlyEventTimer;

    void SetUI();
    /// The duel popup, or why there is none.
    void OnButtonClick_Event();
    /// The duel while the card is open; else what the schedule says of the event.
    void OnCardTap();

    void Start() override;

private:
    void FollowEventTimer();

    Tween setUp_;
};

/// The home screen's button: the result of a finished duel, else the duel popup.
class Qor_MeowBattleHomeButton : public Component {
public:
    void CheckForPanelOpen();
};

}  // namespace dm
