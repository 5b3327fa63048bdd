#pragma once

#include "engine/scene/component.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

/// Shows an app-open ad over the loading screen, if one arrives in time.
class Qor_AppOpenShowOnStart : public Component {
public:
    static inline Ref<Qor_AppOpenShowOnStart> Instance;

    /// Whether the ad is still awaited or on screen.
    static bool CanWaitLoadingScreen() { return Instance && Instance->waitForAppOpen; }

    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(GameStartAppOpenLoad()); }

private:
    Routine GameStartAppOpenLoad();

    bool waitForAppOpen = true;
};

/// Shows an app-open ad when the player comes back after the home button.
class Qor_AppOpenAdShow : public Component {
public:
    /// Answered by the shop: a player who comes back from the store gets no ad.
    static inline Condition PurchaseProcessOn;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine WaitAndShowAppOpen();

    bool canShowAd = false;
    RoutineHandle pending_;
};

}  // namespace dm
