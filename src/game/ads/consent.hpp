#pragma once

#include "base/task.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Asks for consent once an installation on Android, then starts the ads, and passes the answer on to analytics.
class Qor_GoogleMobileAdsConsentController : public Component {
public:
    static inline Ref<Qor_GoogleMobileAdsConsentController> instance;

    /// Whether the settings should offer `ShowPrivacyOptionsForm`.
    static bool ArePrivacyOptionsRequired();
    /// Lets the player change the answer. The task never fails.
    Task<> ShowPrivacyOptionsForm();
    static void ResetConsentInformation();

    void Awake() override;
    void Start() override { StartRoutine(StartFlow()); }

private:
    Routine StartFlow();
    Task<> GatherConsent();
    void Init();
    void FirebaseConsentGather();

    bool ConsentIsGiven = false, FirebaseInitialize = false;
};

}  // namespace dm
