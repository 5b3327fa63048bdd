#pragma once

#include "game/events/framework/basic_event.hpp"

namespace dm {

/// Booster Rush: each level won in a row raises the player's hat a step, and a loss or a quit takes it away. It has
/// no schedule and pays nothing.
class Qor_BoosterRushEvent : public Qor_IBasicEvent,
                             public Qor_ILevelWinDependentEvent,
                             public ILevelLoseDependentEvent,
                             public ILevelQuitDependentEvent,
                             public ILevelProgressFetcher {
public:
    static constexpr int TopStep = 3;

    /// From a win that raised the step until the home scene has shown that.
    bool isIncreasedStep = false;

    static bool IsUnlocked();
    /// From 0 to `TopStep`; 0 while locked.
    static int Step();
    /// Step 0 has the first hat too.
    static Sprite HatOf(int step);
    /// For developers.
    static void SetLevel(int cheat_step);

    void InitializeBasicEvent() override {}
    Qor_EventsNames GetMyName() const override { return Qor_EventsNames::santaHatRush; }
    void CollectEventRewards() override;
    bool IsEventRunning() override { return IsUnlocked(); }
    bool CanCollectProgress() override { return true; }
    std::optional<EventStateData> GetEventStateData(int addedProgress) override;

    void OnLevelWin() override;
    void OnLevelLose() override { ResetHatRush(); }
    void OnLevelQuit() override { ResetHatRush(); }
    /// The whole step, since that is what a loss would cost.
    int FetchEventProgress() override { return Step(); }

private:
    void ResetHatRush();
};

}  // namespace dm
