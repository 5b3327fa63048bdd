#pragma once

#include "game/events/framework/schedule/event_timer.hpp"

namespace dm {

/// What the league's schedule asks of it.
class Qor_SquadLeagueConditions : public Component, public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions {
public:
    static inline Ref<Qor_SquadLeagueConditions> instance;

    bool UnlockedAndActiveEventCondition() override;
    bool UnlockedEventCondition() override { return UnlockedAndActiveEventCondition(); }
    std::string GetEventNameKey() override;

    void Awake() override { instance = this; }
};

/// Holds the league's schedule for its screens, and answers its button.
class Qor_SquadLeagueStartCheck : public Component {
public:
    static inline Ref<Qor_SquadLeagueStartCheck> instance;

    Ref<Qor_WeekMonthlyEventTimer> timeScript;

    void UnlockedBtnClick();
    bool CheckIsUnlockedAt() const { return true; }

    void Awake() override { instance = this; }
};

/// The league's schedule, when the home scene has one.
Ref<Qor_WeekMonthlyEventTimer> SquadLeagueTimer();
/// Whether the league's schedule says that it runs.
bool SquadLeagueRuns();

}  // namespace dm
